#pragma once
// Tables and charts out of the window: a grid's cells as text for the clipboard or as a CSV file a
// Russian spreadsheet opens directly, a chart as a picture (PNG or SVG), and the context menus that
// offer them.

#include <QByteArray>
#include <QImage>
#include <QModelIndexList>
#include <QString>
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QChartView;
class QMenu;
class QWidget;
class MessageService;
class TspSkinSaveDialog;

namespace tableexport {

/// The cells of `selection` as tab-separated text: the titles of their columns first, then one line
/// per row in row order, columns in column order, the texts as the grid shows them (DisplayRole, so
/// numbers in the locale). A cell inside the rows and columns taken but not itself selected stays
/// empty. An empty selection takes the whole table. A text holding a tab or a line break, or opening
/// with a quote, is quoted, its quotes doubled, as spreadsheets read a paste. With `view` (a table
/// view showing `model`), the rows and columns it hides are left out, so the text is what it shows.
QString tableText(const QAbstractItemModel& model, const QModelIndexList& selection = {},
                  const QAbstractItemView* view = nullptr);

/// The field separator of a CSV file in the window's language: ';' where numbers are written with a
/// decimal comma (Russian), ',' where with a decimal point (English).
QChar csvSeparator();

/// The whole table as CSV the way a spreadsheet in the window's language opens it without
/// questions: UTF-8 with a byte-order mark, csvSeparator() between fields, CRLF line ends, a field
/// with the separator, '"' or a line break quoted with its quotes doubled. Titles first, texts as
/// shown; with `view`, the rows and columns it hides left out.
QByteArray tableCsv(const QAbstractItemModel& model, const QAbstractItemView* view = nullptr);

/// The chart as it shows, at `scale` times its size in pixels (1 or 2); a white background.
QImage chartImage(QChartView* view, int scale = 1);
/// The chart drawn as SVG at its size; empty when it cannot be drawn.
QByteArray chartSvg(QChartView* view);

/// Where the export menus save and report: the shared save dialog (answered by tests), the window's
/// message service and the window the dialog belongs to.
struct Context {
    TspSkinSaveDialog* dialog = nullptr;
    std::function<MessageService&()> messages;
    QWidget* window = nullptr;
    /// The data set the tabs show (empty: none), for the names the save dialogs offer.
    std::function<QString()> setName;
};

/// Gives `view` a context menu "Копировать" / "Сохранить в CSV…" (objectName: the view's name +
/// "_МенюЭкспорта") and Ctrl+C copying its selection. Replaces any context menu the view had. The
/// save dialog offers the set's name and the view's accessible name (what the view shows).
QMenu* installTableMenu(QAbstractItemView* view, const Context& context);
/// Gives `view` a context menu "Копировать изображение" / "Сохранить изображение…" /
/// "Сохранить изображение (2×)…" (objectName: the view's name + "_МенюЭкспорта").
QMenu* installChartMenu(QChartView* view, const Context& context);

/// The folder the export dialog opens in: the last one used while it exists, else the documents.
QString exportFolder();
/// A file name (without extension) for what a save writes: "Грузовик тяжёлый — скорости", or only
/// `what` when no set is loaded; a character no file name may hold becomes '_' and leading points go.
QString offeredFileName(const QString& setName, const QString& what);
/// The user's documents folder, or the home folder where there is none.
QString documentsFolder();

} // namespace tableexport
