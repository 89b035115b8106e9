#include "chartbinding.h"

#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <limits>

#include "database.h"
#include "localefmt.h"
#include "recordset.h"

SeriesBinding::SeriesBinding(QXYSeries* series, RecordSet* rs, QString xField, QString yField,
                             QObject* parent)
    : QObject(parent), m_series(series), m_rs(rs), m_x(std::move(xField)), m_y(std::move(yField))
{
    for (auto signal : {&RecordSet::opened, &RecordSet::closed, &RecordSet::stateChanged})
        connect(rs, signal, this, &SeriesBinding::refresh);
    for (auto signal : {&RecordSet::rowInserted, &RecordSet::rowRemoved, &RecordSet::rowChanged})
        connect(rs, signal, this, &SeriesBinding::refresh);
}

void SeriesBinding::setSuspended(bool suspended)
{
    m_suspended = suspended;
    if (!suspended)
        refresh();
}

void SeriesBinding::refresh()
{
    if (m_suspended || !m_rs)
        return;
    QList<QPointF> points;
    if (m_rs->isActive()) {
        const int xi = m_rs->fieldIndex(m_x);
        const int yi = m_rs->fieldIndex(m_y);
        if (xi >= 0 && yi >= 0) {
            points.reserve(m_rs->RecordCount());
            for (int r = 0; r < m_rs->RecordCount(); ++r)
                points.append(QPointF(m_rs->value(r, xi).toDouble(), m_rs->value(r, yi).toDouble()));
        }
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    m_series->replace(points);
    emit refreshed();
}

ValueMarks::ValueMarks(QChart* chart, QXYSeries* series, int precision, QObject* parent)
    : QObject(parent), m_chart(chart), m_series(series), m_precision(precision)
{
    connect(chart, &QChart::plotAreaChanged, this, &ValueMarks::update);
    connect(series, &QXYSeries::pointsReplaced, this, &ValueMarks::update);
    connect(series, &QXYSeries::pointAdded, this, &ValueMarks::update);
    connect(series, &QXYSeries::pointRemoved, this, &ValueMarks::update);
    connect(series, &QXYSeries::pointReplaced, this, &ValueMarks::update);
    followAxes();
}

void ValueMarks::followAxes()
{
    // The axes are fitted after the points change: a mark placed on the old ranges would stand
    // where the point was on the old scale. Each new range places the marks again.
    for (QAbstractAxis* axis : m_series->attachedAxes()) {
        if (m_followedAxes.contains(axis))
            continue;
        m_followedAxes.append(axis);
        if (auto* value = qobject_cast<QValueAxis*>(axis))
            connect(value, &QValueAxis::rangeChanged, this, &ValueMarks::update);
        connect(axis, &QObject::destroyed, this, [this, axis] { m_followedAxes.removeAll(axis); });
    }
}

void ValueMarks::setVisible(bool visible)
{
    m_visible = visible;
    update();
}

void ValueMarks::update()
{
    followAxes();
    const QList<QPointF> points = m_visible ? m_series->points() : QList<QPointF>{};
    while (m_items.size() > points.size())
        delete m_items.takeLast();
    QFont font;
    font.setPixelSize(11);
    while (m_items.size() < points.size()) {
        // Children of the chart: their positions are in the chart's coordinates, the same as
        // mapToPosition's, wherever the chart stands in its view.
        auto* item = new QGraphicsSimpleTextItem(m_chart);
        item->setFont(font);
        item->setZValue(10);
        m_items.append(item);
    }
    // The text's bottom stands a pixel above the marker's top edge.
    const qreal lift = (m_series->pointsVisible() ? m_series->markerSize() / 2 : 2) + 1;
    const QRectF plot = m_chart->plotArea().adjusted(-2, -2, 2, 2);
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsSimpleTextItem* item = m_items[i];
        item->setBrush(m_series->color().darker(130));
        item->setText(fmtGeneral(points[i].y(), m_precision));
        const QPointF at = m_chart->mapToPosition(points[i], m_series);
        const QRectF box = item->boundingRect();
        item->setPos(at.x() - box.width() / 2, at.y() - lift - box.height());
        item->setVisible(plot.contains(at));
    }
}

QStringList ValueMarks::texts() const
{
    QStringList out;
    for (const auto* item : m_items)
        out.append(item->text());
    return out;
}

QList<QPointF> ValueMarks::anchors() const
{
    QList<QPointF> out;
    for (const auto* item : m_items) {
        const QRectF box = item->boundingRect();
        out.append(item->pos() + QPointF(box.width() / 2, box.height()));
    }
    return out;
}

AxisScale niceScale(double lo, double hi, double reference)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        return {};
    // A constant that the arithmetic left a few last bits apart (a uniform output shaft's speed,
    // its acceleration of rounding noise about zero) is a constant: the noise is not blown up to
    // the whole axis.
    const double magnitude = std::max({std::abs(lo), std::abs(hi), std::abs(reference)});
    if (hi - lo <= 1e-9 * magnitude) {
        const double mid = (lo + hi) / 2;
        // Noise about zero that dips below it: zero in the middle of the axis, not on its edge.
        if (std::abs(mid) <= 1e-9 * magnitude && lo < 0)
            return {-1, 1, 5, 1};
        lo = hi = std::abs(mid) <= 1e-9 * magnitude ? 0.0 : mid;
    }
    const double pad = lo == hi ? (lo == 0 ? 1 : std::abs(lo) * 0.05) : (hi - lo) * 0.05;
    // The margin never carries an axis across zero: speeds and angles that are never negative
    // keep an axis that starts at 0 or above.
    const double padLo = lo >= 0 ? std::max(0.0, lo - pad) : lo - pad;
    // Only zeros: the axis runs upwards from 0, as for any data that is never negative.
    const double padHi = hi < 0 || (hi == 0 && lo < 0) ? std::min(0.0, hi + pad) : hi + pad;
    const double span = padHi - padLo;
    // The smallest round step that needs at most seven intervals; the one before it needed more
    // than seven, and no step is more than 2.5 times the one before, so at least three remain.
    const double base = std::pow(10.0, std::floor(std::log10(span / 7)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
        const double step = m * base;
        const double first = std::floor(padLo / step + 1e-9);
        const double last = std::ceil(padHi / step - 1e-9);
        if (last - first > 7)
            continue;
        AxisScale scale;
        scale.min = first * step;
        scale.max = last * step;
        scale.ticks = int(last - first) + 1;
        // Digits after the separator that show a multiple of the step whole (2.5 -> 1, 0.25 -> 2).
        scale.decimals = 0;
        while (scale.decimals < 12) {
            const double scaled = step * std::pow(10.0, scale.decimals);
            if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled)
                break;
            ++scale.decimals;
        }
        return scale;
    }
    return {padLo, padHi, 2, 1};
}

namespace {
void applyScale(QValueAxis* axis, double lo, double hi, double reference = 0)
{
    const AxisScale scale = niceScale(lo, hi, reference);
    axis->setRange(scale.min, scale.max);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(scale.ticks);
    axis->setMinorTickCount(0);
    // The chart writes the labels in its locale with this many decimals.
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
}
} // namespace

void fitAxes(QChart* chart, double reference)
{
    double xlo = std::numeric_limits<double>::infinity(), xhi = -xlo, ylo = xlo, yhi = -xlo;
    for (auto* s : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        if (!xy)
            continue;
        for (const QPointF& p : xy->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            xlo = std::min(xlo, p.x());
            xhi = std::max(xhi, p.x());
            ylo = std::min(ylo, p.y());
            yhi = std::max(yhi, p.y());
        }
    }
    for (auto* axis : chart->axes(Qt::Horizontal))
        if (auto* v = qobject_cast<QValueAxis*>(axis))
            applyScale(v, xlo, xhi);
    for (auto* axis : chart->axes(Qt::Vertical))
        if (auto* v = qobject_cast<QValueAxis*>(axis))
            applyScale(v, ylo, yhi, reference);
}
