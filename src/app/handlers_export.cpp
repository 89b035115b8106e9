// Copying and saving the grids and charts of every tab, and printing the tab shown.
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableWidget>

#include "UnitGlavn.h"
#include "dbcontrols.h"
#include "glsceneviewer.h"
#include "printing.h"
#include "savedialog.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabinput.h"
#include "tableexport.h"

void TFormGlavn::wireExportMenus()
{
    m_exportDialog = new TspSkinSaveDialog(this);
    m_exportDialog->setObjectName(QStringLiteral("SaveDialogExport"));
    tableexport::Context context;
    context.dialog = m_exportDialog;
    context.messages = [this]() -> MessageService& { return Message_Glav(); };
    context.window = this;
    context.setName = [this] { return m_tabs.input->modelName(); };
    // Every grid and chart of the tabs, found rather than listed, so a new one gets its menu too.
    for (TDBGrid* grid : m_mainPanel->findChildren<TDBGrid*>())
        tableexport::installTableMenu(grid, context);
    tableexport::installTableMenu(m_tabs.analysis->table(), context);
    for (QChartView* chart : m_mainPanel->findChildren<QChartView*>())
        tableexport::installChartMenu(chart, context);
}

QImage TFormGlavn::currentTabPicture()
{
    // The 3D joint is taken from its viewer; any other tab as the client area shows it.
    if (m_tabs.main->currentWidget() == m_tabs.var1 && m_tabs.inner->currentWidget() == m_tabs.joint) {
        // An off-screen window shows no tab, so its show event is run here as showing it would.
        if (!m_tabs.joint->isVisible())
            ЗDмодельShow();
        return m_tabs.joint->viewer().CreateSnapShotImage();
    }
    return clientArea()->grab().toImage();
}

QImage TFormGlavn::tabPicture(int page)
{
    m_tabs.inner->setCurrentIndex(page);
    const QImage picture = currentTabPicture().convertToFormat(QImage::Format_RGB888);
    QGuiApplication::clipboard()->setImage(picture);
    return picture;
}

void TFormGlavn::ПечатьClick()
{
    const QImage picture = currentTabPicture();
    QPrinter printer(QPrinter::HighResolution);
    printing::setUpPage(printer);
    const auto paint = [&picture](QPrinter* p) { printing::printPicture(*p, picture); };
    if (m_printPreview) {
        m_printPreview(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Печать"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}
