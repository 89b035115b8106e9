// Copying and saving the grids and charts of every tab, and printing the tab shown.
#include <QChartView>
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
#include "tableexport.h"

void TFormGlavn::wireExportMenus()
{
    SaveDialogExport = new TspSkinSaveDialog(this);
    SaveDialogExport->setObjectName(QStringLiteral("SaveDialogExport"));
    tableexport::Context context;
    context.dialog = SaveDialogExport;
    context.messages = [this]() -> MessageService& { return Message_Glav(); };
    context.window = this;
    // Every grid and chart of the tabs, found rather than listed, so a new one gets its menu too.
    for (TDBGrid* grid : ПанельГлавная->findChildren<TDBGrid*>())
        tableexport::installTableMenu(grid, context);
    tableexport::installTableMenu(АнализПередачи->ТаблицаАнализа, context);
    for (QChartView* chart : ПанельГлавная->findChildren<QChartView*>())
        tableexport::installChartMenu(chart, context);
}

QImage TFormGlavn::currentTabPicture()
{
    // The 3D joint is taken from its viewer, as the report takes it; any other tab as the client
    // area shows it.
    if (ЗакладкиГлавные->currentWidget() == Вар1 && ЗакладкиВар1->currentWidget() == ЗDмодель) {
        if (!ЗDмодель->isVisible())
            ЗDмодельShow();
        return ЗDмодель->GLSceneViewer1->CreateSnapShotImage();
    }
    return clientArea()->grab().toImage();
}

void TFormGlavn::ПечатьClick()
{
    const QImage picture = currentTabPicture();
    QPrinter printer(QPrinter::HighResolution);
    printing::setUpPage(printer);
    const auto paint = [&picture](QPrinter* p) { printing::printPicture(*p, picture); };
    if (printPreview) {
        printPreview(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}
