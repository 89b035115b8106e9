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
}

void ValueMarks::setVisible(bool visible)
{
    m_visible = visible;
    update();
}

void ValueMarks::update()
{
    const QList<QPointF> points = m_visible ? m_series->points() : QList<QPointF>{};
    while (m_items.size() > points.size())
        delete m_items.takeLast();
    QFont font;
    font.setPixelSize(11);
    while (m_items.size() < points.size()) {
        auto* item = new QGraphicsSimpleTextItem(m_chart);
        item->setFont(font);
        item->setZValue(10);
        m_items.append(item);
    }
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsSimpleTextItem* item = m_items[i];
        item->setBrush(m_series->color().darker(130));
        item->setText(fmtGeneral(points[i].y(), m_precision));
        const QPointF at = m_chart->mapToPosition(points[i], m_series);
        item->setPos(at.x() - item->boundingRect().width() / 2, at.y() - item->boundingRect().height() - 4);
        item->setVisible(m_chart->plotArea().adjusted(-2, -2, 2, 2).contains(at));
    }
}

QStringList ValueMarks::texts() const
{
    QStringList out;
    for (const auto* item : m_items)
        out.append(item->text());
    return out;
}

namespace {
void setRange(QValueAxis* axis, double lo, double hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        axis->setRange(0, 1);
        return;
    }
    const double pad = lo == hi ? (lo == 0 ? 1 : std::abs(lo) * 0.05) : (hi - lo) * 0.05;
    // The margin never carries an axis across zero: speeds and angles that are never negative
    // keep an axis that starts at 0.
    const double newLo = lo >= 0 ? std::max(0.0, lo - pad) : lo - pad;
    const double newHi = hi <= 0 ? std::min(0.0, hi + pad) : hi + pad;
    axis->setRange(newLo, newHi);
    axis->applyNiceNumbers();
}
} // namespace

void fitAxes(QChart* chart)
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
            setRange(v, xlo, xhi);
    for (auto* axis : chart->axes(Qt::Vertical))
        if (auto* v = qobject_cast<QValueAxis*>(axis))
            setRange(v, ylo, yhi);
}
