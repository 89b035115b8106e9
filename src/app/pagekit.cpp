#include "pagekit.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chartbinding.h"
#include "numericedit.h"
#include "widgets.h"

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

} // namespace

QLabel* makePageLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r, bool bold,
                      bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(pixelFont(13, bold));
    label->setGeometry(r);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

UnitField makeUnitField(QWidget* parent, const QString& name, const QString& caption, const QString& unit,
                        const QRect& row, int captionWidth, int fieldWidth, int decimals, double start)
{
    UnitField f;
    f.caption = makePageLabel(parent, name + QStringLiteral("_Подпись"), caption,
                              QRect(row.x(), row.y(), captionWidth - 4, row.height()));
    f.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.field = makeNumeric(parent, name, row.x() + captionWidth, row.y(), fieldWidth, row.height(), decimals);
    f.field->setAlignment(Qt::AlignCenter);
    f.field->setValue(start);
    const int unitX = row.x() + captionWidth + fieldWidth + 4;
    f.unit = makePageLabel(parent, name + QStringLiteral("_Единица"), unit,
                           QRect(unitX, row.y(), std::max(row.right() - unitX, 0), row.height()));
    return f;
}

QTableWidget* makeFiguresTable(QWidget* parent, const QString& name, const QRect& r, const QStringList& heads,
                               int rows)
{
    auto* t = new QTableWidget(rows, int(heads.size()), parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setFont(pixelFont(12, false));
    t->horizontalHeader()->setFont(pixelFont(12, true));
    t->setHorizontalHeaderLabels(heads);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < rows; ++row)
        t->setRowHeight(row, 20);
    return t;
}

void setCellText(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(column == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
}

void setVerdictCell(QTableWidget* table, int row, int column, bool ok)
{
    setCellText(table, row, column, ok ? QStringLiteral("OK") : QStringLiteral("NO"));
    QTableWidgetItem* item = table->item(row, column);
    item->setForeground(ok ? kGreen : kRed);
    QFont bold = table->font();
    bold.setBold(true);
    item->setFont(bold);
}

QChartView* makeValueChart(QWidget* parent, const QString& name, const QRect& r, const QString& title,
                           const QString& xTitle, const QString& yTitle)
{
    auto* chart = new QChart;
    chart->setObjectName(name);
    chart->setTitle(title);
    chart->setTitleFont(pixelFont(14, false));
    chart->setTitleBrush(Qt::black);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setMargins(QMargins(4, 2, 8, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(pixelFont(12, false));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto axis = [&](Qt::Alignment side, const QString& text) {
        auto* a = new QValueAxis;
        a->setTitleText(text);
        a->setTitleFont(pixelFont(13, false));
        a->setTitleBrush(Qt::black);
        a->setLabelsFont(pixelFont(12, false));
        chart->addAxis(a, side);
    };
    axis(Qt::AlignBottom, xTitle);
    axis(Qt::AlignLeft, yTitle);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(r);
    return view;
}

QLineSeries* addChartLine(QChartView* view, const QString& name, const QString& legend, const QColor& color,
                          int width, Qt::PenStyle style)
{
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(legend);
    QPen pen(color);
    pen.setWidth(width);
    pen.setStyle(style);
    series->setPen(pen);
    view->chart()->addSeries(series);
    for (auto* axis : view->chart()->axes())
        series->attachAxis(axis);
    return series;
}

void fitChart(QChartView* view)
{
    fitAxes(view->chart());
    // The horizontal axis spans the data exactly (the whole travel, the whole line), its ticks at the
    // round steps the fitted scale chose.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s); xy && xy->isVisible())
            for (const QPointF& p : xy->points())
                if (std::isfinite(p.x())) {
                    lo = std::min(lo, p.x());
                    hi = std::max(hi, p.x());
                }
    if (!(lo < hi))
        return;
    const AxisScale scale = niceScale(lo, hi);
    for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal))
        if (auto* v = qobject_cast<QValueAxis*>(axis)) {
            v->setRange(lo, hi);
            v->setTickType(QValueAxis::TicksDynamic);
            v->setTickAnchor(0);
            v->setTickInterval((scale.max - scale.min) / std::max(scale.ticks - 1, 1));
            v->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
        }
}

bool PageRunState::isStale() const
{
    return m_ran && (m_edited || (m_alsoStale && m_alsoStale()));
}

void PageRunState::ran(const std::function<void()>& show)
{
    m_ran = true;
    m_edited = false;
    show();
    refreshMark();
    m_changed();
}

void PageRunState::edited()
{
    m_edited = true;
    if (!m_ran)
        return;
    refreshMark();
    m_changed();
}

void PageRunState::refreshMark()
{
    if (m_mark)
        m_mark->setVisible(isStale());
}
