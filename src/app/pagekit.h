#pragma once
// What the pages of the drive line over its duty build alike: a caption, its field and its unit in one
// row of fixed widths (a caption too long for its room shows as cut, not under the field), tables of
// figures with verdicts, and charts against a value axis with limits drawn as lines.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QChartView;
class QLabel;
class QLineSeries;
class QTableWidget;
class QWidget;
class TbsSkinNumericEdit;

/// What a page with a calculation of its own keeps about its run: whether it has run, whether its
/// inputs changed since, and its mark that says the figures shown are out of date. The page tells it
/// of each run and each edit; `changed` (the window's) hears of every change of what the page offers
/// once it has run (its stale state, its report part).
class PageRunState {
public:
    explicit PageRunState(std::function<void()> changed) : m_changed(std::move(changed)) {}
    /// The page's "results out of date" note, shown while the figures are stale.
    void setMark(QLabel* mark) { m_mark = mark; }
    /// A cause of staleness outside the page's own inputs (another page's run it depends on).
    void setAlsoStale(std::function<bool()> alsoStale) { m_alsoStale = std::move(alsoStale); }

    bool hasRun() const { return m_ran; }
    /// It has run, and an input changed since (or the outside cause holds).
    bool isStale() const;
    /// A run succeeded: the figures are the inputs' again; `show` puts them on the page (it sees the
    /// page as run) before the mark and the window follow.
    void ran(const std::function<void()>& show);
    /// An input changed.
    void edited();
    /// The mark follows isStale() (after the outside cause may have changed).
    void refreshMark();

private:
    std::function<void()> m_changed;
    std::function<bool()> m_alsoStale;
    QLabel* m_mark = nullptr;
    bool m_ran = false;
    bool m_edited = false;
};

/// A row of the inputs: the caption right-aligned in `captionWidth` from (x, y), the field `fieldWidth`
/// wide after it (objectName `name`, `decimals` as makeNumeric, the start value `start`), the unit after
/// the field. The caption's and the unit's objectNames are `name` + "_Подпись" and "_Единица".
struct UnitField {
    QLabel* caption = nullptr;
    TbsSkinNumericEdit* field = nullptr;
    QLabel* unit = nullptr;
};
UnitField makeUnitField(QWidget* parent, const QString& name, const QString& caption, const QString& unit,
                        const QRect& row, int captionWidth, int fieldWidth, int decimals, double start);

/// A fixed label of the pages' 13-pixel font at `r`; `wrap` lets it run over several lines.
QLabel* makePageLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r,
                      bool bold = false, bool wrap = false);

/// A read-only table of figures at `r` with `rows` rows of empty cells and the column titles `heads`
/// (the first column left-aligned, the others centred); rows 20 pixels high.
QTableWidget* makeFiguresTable(QWidget* parent, const QString& name, const QRect& r, const QStringList& heads,
                               int rows);
/// Writes a cell's text (the cell made when missing).
void setCellText(QTableWidget* table, int row, int column, const QString& text);
/// "OK" in green or "NO" in red, bold, in the cell.
void setVerdictCell(QTableWidget* table, int row, int column, bool ok);

/// A chart at `r` over a value axis along the bottom (`xTitle`) and one at the left (`yTitle`), titled
/// `title`, numbers in the window's locale, the legend at the bottom.
QChartView* makeValueChart(QWidget* parent, const QString& name, const QRect& r, const QString& title,
                           const QString& xTitle, const QString& yTitle);
/// A line series on the chart's axes, named `legend`, drawn in `color` `width` pixels wide.
QLineSeries* addChartLine(QChartView* view, const QString& name, const QString& legend, const QColor& color,
                          int width, Qt::PenStyle style = Qt::SolidLine);
/// Fits both axes to what the chart's visible series hold (chartbinding's niceScale()).
void fitChart(QChartView* view);
