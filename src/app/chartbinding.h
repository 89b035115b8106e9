#pragma once
// Charts over record sets: a line series that follows a record set's rows, value marks written
// in the user's locale, and axes that fit what the series hold.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include "recordset.h"

class QChart;
class QGraphicsSimpleTextItem;
class QXYSeries;

/// Keeps `series` at one point per row of `rs` (X and Y from the named columns, empty cells 0),
/// X ascending. Follows every change of the record set unless suspended.
class SeriesBinding : public QObject {
    Q_OBJECT
public:
    SeriesBinding(QXYSeries* series, RecordSet* rs, QString xField, QString yField,
                  QObject* parent = nullptr);

    /// While suspended the series is left alone; resuming refreshes it once.
    void setSuspended(bool suspended);
    void refresh();

signals:
    void refreshed();

private:
    QXYSeries* m_series;
    QPointer<RecordSet> m_rs; // a record set that goes first leaves the series as it is
    QString m_x;
    QString m_y;
    bool m_suspended = false;
};

/// Each point's Y written centred just above its marker, in the user's locale (the chart's own labels
/// ignore the locale). Follows the points, the ranges of the series' axes and the plot area, so the
/// marks stay on their points after a run, a grid edit or a change of the window.
class ValueMarks : public QObject {
    Q_OBJECT
public:
    ValueMarks(QChart* chart, QXYSeries* series, int precision = 15, QObject* parent = nullptr);
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void update();
    /// The texts shown, in point order (empty while hidden).
    QStringList texts() const;
    /// Where the mark of each point stands: the bottom centre of its text, in the chart's
    /// coordinates (those of QChart::mapToPosition); empty while hidden.
    QList<QPointF> anchors() const;

private:
    void followAxes();
    QChart* m_chart;
    QXYSeries* m_series;
    int m_precision;
    bool m_visible = false;
    QList<QGraphicsSimpleTextItem*> m_items;
    QList<QObject*> m_followedAxes;
};

/// A value axis's range and ticks: round steps (1, 2, 2.5 or 5 times a power of ten), four to
/// eight ticks, `decimals` digits to show a tick's value whole.
struct AxisScale {
    double min = 0;
    double max = 1;
    int ticks = 6;
    int decimals = 1;
};

/// The scale for data from `lo` to `hi`, with a margin that never carries the axis across zero (data
/// that is never negative keeps an axis starting at 0 or above). Non-finite data gives 0 to 1.
/// Data spread less than 1e-9 of its size, or of `reference` (the size such quantities have, e.g.
/// the input speed for shaft speeds), is a constant (values that small are 0).
AxisScale niceScale(double lo, double hi, double reference = 0);

/// Sets the chart's value axes to the niceScale() of every point of its series (`reference` for the
/// vertical axis, as for niceScale()).
void fitAxes(QChart* chart, double reference = 0);
