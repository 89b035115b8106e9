// Copying and saving the grids and charts of every tab, and printing the tab shown.
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "UnitGlavn.h"
#include "Unit_o_prilojenii.h"
#include "dbcontrols.h"
#include "glsceneviewer.h"
#include "localefmt.h"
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
    // Every grid, table and chart the pages offer.
    for (const WindowPage* page : m_tabs.pages) {
        for (QAbstractItemView* table : page->tables())
            tableexport::installTableMenu(table, context);
        for (QChartView* chart : page->charts())
            tableexport::installChartMenu(chart, context);
    }
}

QImage TFormGlavn::jointPicture()
{
    // An off-screen window shows no tab, so its show event is run here as showing it would.
    if (!m_tabs.joint->isVisible())
        ЗDмодельShow();
    return m_tabs.joint->viewer().CreateSnapShotImage();
}

bool TFormGlavn::jointTabShown() const
{
    return m_tabs.main->currentWidget() == m_tabs.var1 && m_tabs.inner->currentWidget() == m_tabs.joint;
}

QImage TFormGlavn::currentTabPicture()
{
    // The 3D joint is taken from its viewer; any other tab as the client area shows it.
    if (jointTabShown())
        return jointPicture();
    // The tab bars at their own places, as the window shows them unscrolled.
    m_placeTabBars(0);
    const QImage picture = m_client->grab().toImage();
    m_placeTabBars(m_clientScroll->verticalScrollBar()->value());
    return picture;
}

QImage TFormGlavn::currentPagePicture()
{
    if (jointTabShown())
        return jointPicture();
    // Before connecting the client area holds the connect button alone: that is what is shown.
    if (m_mainPanel->isHidden())
        return m_client->grab().toImage();
    QWidget* page = m_tabs.main->currentWidget() == m_tabs.var1 ? m_tabs.inner->currentWidget()
                                                                : m_tabs.main->currentWidget();
    return page->grab().toImage();
}

printing::PageHeader TFormGlavn::printHeader() const
{
    const QString name = m_tabs.input->modelName().trimmed();
    return {name.isEmpty() ? tr("Набор исходных данных без названия")
                           : tr("Набор исходных данных «%1»").arg(name),
            tr("%1    Версия программы %2")
                .arg(fmtDate(QDate::currentDate()), TForm_o_prilojenii::programVersion())};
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
    const QImage picture = currentPagePicture();
    const printing::PageHeader header = printHeader();
    QPrinter printer(QPrinter::HighResolution);
    printing::setUpPage(printer);
    const auto paint = [&picture, &header](QPrinter* p) { printing::printPage(*p, header, picture); };
    if (m_printPreview) {
        m_printPreview(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Печать"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}
