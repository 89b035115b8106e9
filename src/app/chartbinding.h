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

/// Each point's Y written beside it with `decimals` in the user's locale (the chart's own labels
/// ignore the locale). Follows the series and the plot area.
class ValueMarks : public QObject {
    Q_OBJECT
public:
    ValueMarks(QChart* chart, QXYSeries* series, int precision = 15, QObject* parent = nullptr);
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void update();
    /// The texts shown, in point order (empty while hidden).
    QStringList texts() const;

private:
    QChart* m_chart;
    QXYSeries* m_series;
    int m_precision;
    bool m_visible = false;
    QList<QGraphicsSimpleTextItem*> m_items;
};

/// Sets the ranges of the chart's value axes to cover every point of its series, with a margin.
void fitAxes(QChart* chart);
