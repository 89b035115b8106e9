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
#include "windowpictures.h"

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

QImage TFormGlavn::currentTabPicture()
{
    return m_pictures->currentTab();
}

QImage TFormGlavn::currentPagePicture()
{
    return m_pictures->currentPage();
}

printing::PageHeader TFormGlavn::printHeader() const
{
    const QString name = m_tabs.input->modelName().trimmed();
    return {name.isEmpty() ? tr("Набор исходных данных без названия")
                           : tr("Набор исходных данных «%1»").arg(name),
            tr("%1    Версия программы %2")
                .arg(fmtDate(QDate::currentDate()), TForm_o_prilojenii::programVersion())};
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
