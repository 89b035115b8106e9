#include "tableexport.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTableView>
#include <algorithm>

#include "messageservice.h"
#include "programsettings.h"
#include "savedialog.h"

namespace tableexport {

namespace {

/// The rows and columns a selection covers, each ascending; all of them for an empty selection. Rows
/// and columns the view hides are left out: a copy holds what the table shows, never the rows of an
/// earlier, longer line kept hidden behind the shown ones.
void coveredCells(const QAbstractItemModel& model, const QAbstractItemView* view,
                  const QModelIndexList& selection, QList<int>& rows, QList<int>& columns)
{
    const auto* table = qobject_cast<const QTableView*>(view);
    const auto rowShown = [table](int r) { return !table || !table->isRowHidden(r); };
    const auto columnShown = [table](int c) { return !table || !table->isColumnHidden(c); };
    rows.clear();
    columns.clear();
    if (selection.isEmpty()) {
        for (int r = 0; r < model.rowCount(); ++r)
            if (rowShown(r))
                rows.append(r);
        for (int c = 0; c < model.columnCount(); ++c)
            if (columnShown(c))
                columns.append(c);
        return;
    }
    for (const QModelIndex& i : selection) {
        if (rowShown(i.row()))
            rows.append(i.row());
        if (columnShown(i.column()))
            columns.append(i.column());
    }
    for (QList<int>* l : {&rows, &columns}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
}

/// A field quoted when it holds one of `special` or opens with a quote (which a reader would take
/// for quoting), its quotes doubled.
QString quoted(QString text, const QString& special)
{
    if (!text.startsWith(QLatin1Char('"'))
        && std::none_of(special.begin(), special.end(), [&](QChar c) { return text.contains(c); }))
        return text;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

/// Titles and cells joined by `separator`, lines by `lineEnd`, fields holding `special` quoted.
QString joined(const QAbstractItemModel& model, const QAbstractItemView* view,
               const QModelIndexList& selection, QChar separator, const QString& lineEnd,
               const QString& special)
{
    QList<int> rows;
    QList<int> columns;
    coveredCells(model, view, selection, rows, columns);
    QSet<QPair<int, int>> chosen;
    for (const QModelIndex& i : selection)
        chosen.insert({i.row(), i.column()});

    QString out;
    QStringList fields;
    for (int c : columns)
        fields.append(quoted(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), special));
    out += fields.join(separator) + lineEnd;
    for (int r : rows) {
        fields.clear();
        for (int c : columns) {
            const bool taken = selection.isEmpty() || chosen.contains({r, c});
            fields.append(taken ? quoted(model.index(r, c).data(Qt::DisplayRole).toString(), special)
                                : QString());
        }
        out += fields.join(separator) + lineEnd;
    }
    return out;
}

/// Asks for a file through the shared dialog (the replacing of an existing file too) and writes
/// `bytes(suffix)` into it; false when the user cancelled or the file was not written (said).
bool saveThroughDialog(const Context& context, const QString& title, const QStringList& filters,
                       const QString& name, const std::function<QByteArray(const QString& suffix)>& bytes)
{
    TspSkinSaveDialog* dialog = context.dialog;
    if (!dialog)
        return false;
    dialog->Title = title;
    dialog->Filters = filters;
    dialog->FilterIndex = 1;
    dialog->FileName = name; // without an extension: the chosen filter gives it
    dialog->InitialDir = exportFolder();
    if (!dialog->Execute(context.window))
        return false;
    const QString file = dialog->FileName;
    MessageService& messages = context.messages();
    if (QFileInfo::exists(file)
        && !messages.confirm(
            QCoreApplication::translate("TableExport", "Файл \"%1\" уже существует.\rЗаменить его?")
                .arg(QDir::toNativeSeparators(file))))
        return false;
    const QByteArray data = bytes(QFileInfo(file).suffix().toLower());
    QSaveFile out(file);
    if (data.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(data) != data.size()
        || !out.commit()) {
        messages.show(QCoreApplication::translate("TableExport", "Файл %1 не записан.")
                          .arg(QDir::toNativeSeparators(file)),
                      MessageService::Type::Error, out.errorString());
        return false;
    }
    // The file is written; a folder the settings cannot keep is said, not hidden.
    if (const Outcome<void> kept =
            settings::write(settings::keys::ExportLastFolder, QFileInfo(file).absolutePath());
        !kept)
        messages.showFailure(
            kept.failure().told(QCoreApplication::translate(
                                    "TableExport", "Папка файла не запомнена: файл настроек %1 не записан.")
                                    .arg(QDir::toNativeSeparators(settings::fileName()))));
    return true;
}

/// The name a save dialog offers for `view`: which data set and what the view shows (its accessible
/// name).
QString offeredName(const Context& context, const QAbstractScrollArea* view)
{
    QString what = view->accessibleName();
    if (what.isEmpty())
        what = QCoreApplication::translate("TableExport", "таблица");
    return offeredFileName(context.setName ? context.setName() : QString(), what);
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// The menu of `view` shown where the user asked for it. The view's own policy takes the request,
/// so the window's menu (the 3D views) is not offered over it.
QMenu* attachMenu(QAbstractScrollArea* view)
{
    auto* menu = new QMenu(view);
    menu->setObjectName(view->objectName() + QStringLiteral("_МенюЭкспорта"));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport's coordinates.
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint& pos) { menu->popup(view->viewport()->mapToGlobal(pos)); });
    return menu;
}

QAction* addItem(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

/// Ctrl+C on a grid copies its selection (the view alone would copy only the current cell).
class CopyKeyFilter : public QObject {
public:
    CopyKeyFilter(QAbstractItemView* view, QAction* copy) : QObject(view), m_copy(copy) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
            m_copy->trigger();
            return true;
        }
        return false;
    }

private:
    QAction* m_copy;
};

} // namespace

QString offeredFileName(const QString& setName, const QString& what)
{
    const QString set = setName.trimmed();
    QString name = set.isEmpty() ? what : set + QStringLiteral(" — ") + what;
    // A set's name is the user's text: it never picks another folder or a hidden file.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString tableText(const QAbstractItemModel& model, const QModelIndexList& selection,
                  const QAbstractItemView* view)
{
    return joined(model, view, selection, QLatin1Char('\t'), QStringLiteral("\n"), QStringLiteral("\t\r\n"));
}

QChar csvSeparator()
{
    // A spreadsheet takes the list separator from the regional settings: ';' where the decimal
    // separator is the comma (it would split "12,5"), ',' where it is the point.
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray tableCsv(const QAbstractItemModel& model, const QAbstractItemView* view)
{
    const QChar separator = csvSeparator();
    return QByteArray("\xEF\xBB\xBF")
           + joined(model, view, {}, separator, QStringLiteral("\r\n"), separator + QStringLiteral("\r\n\""))
                 .toUtf8();
}

QImage chartImage(QChartView* view, int scale)
{
    QImage image(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // Drawn as a widget, so the picture is what the chart shows, marks and frame included.
    static_cast<QWidget*>(view)->render(&image);
    return image;
}

QByteArray chartSvg(QChartView* view)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view->size());
    svg.setViewBox(QRect(QPoint(0, 0), view->size()));
    svg.setTitle(view->chart() ? view->chart()->title() : QString());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    painter.fillRect(QRect(QPoint(0, 0), view->size()), Qt::white);
    // The scene as the view shows it, drawn as shapes and text (not pixels).
    view->render(&painter, QRectF(QPointF(0, 0), view->size()), view->viewport()->rect());
    painter.end();
    return bytes;
}

QString exportFolder()
{
    const QString last = settings::read(settings::keys::ExportLastFolder);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return documentsFolder();
}

QString documentsFolder()
{
    // A fresh account may have no documents folder yet; a dialog given a missing folder would open
    // in the program's own folder instead, so the home folder stands in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QMenu* installTableMenu(QAbstractItemView* view, const Context& context)
{
    QMenu* menu = attachMenu(view);
    QAction* copy =
        addItem(menu, QStringLiteral("Копировать"), QCoreApplication::translate("TableExport", "Копировать"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, view, [view] {
        if (!view->model())
            return;
        const QModelIndexList selected =
            view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
        QApplication::clipboard()->setText(tableText(*view->model(), selected, view));
    });
    QAction* save = addItem(menu, QStringLiteral("СохранитьCSV"),
                            QCoreApplication::translate("TableExport", "Сохранить в CSV…"));
    QObject::connect(save, &QAction::triggered, view, [view, context] {
        if (!view->model())
            return;
        saveThroughDialog(context, QCoreApplication::translate("TableExport", "Сохранить таблицу в CSV"),
                          {QStringLiteral("*.csv")}, offeredName(context, view),
                          [view](const QString&) { return tableCsv(*view->model(), view); });
    });
    view->installEventFilter(new CopyKeyFilter(view, copy));
    return menu;
}

QMenu* installChartMenu(QChartView* view, const Context& context)
{
    QMenu* menu = attachMenu(view);
    QAction* copy = addItem(menu, QStringLiteral("КопироватьИзображение"),
                            QCoreApplication::translate("TableExport", "Копировать изображение"));
    QObject::connect(copy, &QAction::triggered, view,
                     [view] { QApplication::clipboard()->setImage(chartImage(view)); });
    for (int scale : {1, 2}) {
        QAction* save = addItem(
            menu,
            scale == 1 ? QStringLiteral("СохранитьИзображение") : QStringLiteral("СохранитьИзображение2x"),
            scale == 1 ? QCoreApplication::translate("TableExport", "Сохранить изображение…")
                       : QCoreApplication::translate("TableExport", "Сохранить изображение (2×)…"));
        QObject::connect(save, &QAction::triggered, view, [view, context, scale] {
            saveThroughDialog(context,
                              QCoreApplication::translate("TableExport", "Сохранить изображение графика"),
                              {QStringLiteral("*.png"), QStringLiteral("*.svg")}, offeredName(context, view),
                              [view, scale](const QString& suffix) {
                                  return suffix == QLatin1String("svg") ? chartSvg(view)
                                                                        : pngBytes(chartImage(view, scale));
                              });
        });
    }
    return menu;
}

} // namespace tableexport
