#include "tabanalysis.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>

#include "numericedit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// A chart over the input shaft's angle: black 14-pixel titles, the locale's numbers on the axes.
QChartView* makeChart(QWidget* parent, const QString& name, const QRect& place, const QString& title,
                      const QString& leftTitle)
{
    const QFont titleFont = pixelFont(14, false);
    auto* chart = new QChart;
    chart->setObjectName(name);
    chart->setTitle(title);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(Qt::black);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setFont(pixelFont(13, false));
    auto axis = [&](Qt::Alignment side, const QString& text) {
        auto* a = new QValueAxis;
        a->setTitleText(text);
        a->setTitleFont(titleFont);
        a->setTitleBrush(Qt::black);
        chart->addAxis(a, side);
    };
    axis(Qt::AlignBottom, QStringLiteral("Угол поворота входного вала, град"));
    axis(Qt::AlignLeft, leftTitle);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(place);
    return view;
}

QLineSeries* addSeries(QChartView* view, const QString& name, const QString& legend, const QColor& color,
                       int width)
{
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(legend);
    QPen pen(color);
    pen.setWidth(width);
    series->setPen(pen);
    view->chart()->addSeries(series);
    for (auto* axis : view->chart()->axes())
        series->attachAxis(axis);
    return series;
}

} // namespace

TabAnalysis::TabAnalysis(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("АнализПередачи"));

    // ---- inputs ----
    ИсходныеДанные = new QGroupBox(QStringLiteral("Исходные данные"), this);
    ИсходныеДанные->setObjectName(QStringLiteral("ИсходныеДанные"));
    ИсходныеДанные->setFont(pixelFont(16));
    ИсходныеДанные->setGeometry(6, 4, 452, 318);
    const QFont captionFont = pixelFont(14);
    struct FieldRow {
        TbsSkinNumericEdit** field;
        const char* name;
        const char* caption;
        int decimals;
        const char* hint;
    };
    const FieldRow rows[] = {
        {&NE_B1v, "NE_B1v", "Шарнир 1, вертикальная плоскость B1v, град", 2,
         "Угол между входным и промежуточным валом на виде сбоку"},
        {&NE_B1h, "NE_B1h", "Шарнир 1, горизонтальная плоскость B1h, град", 2,
         "Угол между входным и промежуточным валом на виде сверху"},
        {&NE_B2v, "NE_B2v", "Шарнир 2, вертикальная плоскость B2v, град", 2,
         "Угол между промежуточным и выходным валом на виде сбоку; положительный — выходной вал "
         "возвращается к направлению входного (схема Z), отрицательный — схема W"},
        {&NE_B2h, "NE_B2h", "Шарнир 2, горизонтальная плоскость B2h, град", 2,
         "Угол между промежуточным и выходным валом на виде сверху, знак — как у B2v"},
        {&NE_n, "NE_n", "Частота вращения входного вала n, об/мин", 0, "Берётся из поля nMax вкладки ввода"},
        {&NE_Фаза, "NE_Фаза", "Фаза вилок промежуточного вала, град", 2,
         "0 — вилки на концах промежуточного вала лежат в одной плоскости"},
        {&NE_ПределКрут, "NE_ПределКрут", "Предел крутильного возбуждения, рад/с²", 0,
         "Допустимое угловое ускорение выходного вала; хранится в настройках"},
        {&NE_ПределИнерц, "NE_ПределИнерц", "Предел инерционного возбуждения, рад/с²", 0,
         "Допустимое угловое ускорение промежуточного вала; хранится в настройках"},
    };
    int y = 30;
    for (const FieldRow& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        makeLabel(ИсходныеДанные, QStringLiteral("Подпись_") + name, QString::fromUtf8(row.caption), 10,
                  y + 3, captionFont);
        *row.field = makeNumeric(ИсходныеДанные, name, 362, y, 80, 23, row.decimals);
        (*row.field)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*row.field)->setToolTip(QString::fromUtf8(row.hint));
        y += 32;
    }
    ИсточникУглов = makeLabel(ИсходныеДанные, QStringLiteral("ИсточникУглов"),
                              QStringLiteral("Углы введены вручную"), 10, y + 4, pixelFont(13, false));

    const QFont buttonFont = pixelFont(16);
    РассчитатьАнализ = makeButton(this, QStringLiteral("РассчитатьАнализ"), QStringLiteral("Рассчитать"), 6,
                                  328, 222, 40, buttonFont);
    РассчитатьАнализ->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    РассчитатьАнализ->setIconSize(QSize(24, 24));
    ОптимальнаяФаза = makeButton(this, QStringLiteral("ОптимальнаяФаза"), QStringLiteral("Оптимальная фаза"),
                                 236, 328, 222, 40, buttonFont);
    ОптимальнаяФаза->setToolTip(
        QStringLiteral("Повернуть вилку шарнира 2 на фазу с наименьшей неравномерностью и пересчитать"));

    // ---- what the figures are ----
    Пояснение = new QLabel(this);
    Пояснение->setObjectName(QStringLiteral("Пояснение"));
    Пояснение->setGeometry(468, 10, 168, 356);
    Пояснение->setWordWrap(true);
    Пояснение->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Пояснение->setFont(pixelFont(12, false));
    Пояснение->setText(QStringLiteral(
        "«Точно» — пространственная кинематика двух крестовых шарниров при заданной фазе, без упрощений.\n\n"
        "«Плоская оценка» — формулы малых углов: βE = √|β1² − β2²|, крутильное ≈ ω²·βE², "
        "инерционное ≈ ω²·β1² и ω²·β2².\n\n"
        "Крутильное возбуждение — наибольшее угловое ускорение выходного вала. Инерционное — наибольшее "
        "ускорение промежуточного вала от шарнира 1 (ведущий конец) и от шарнира 2 (ведомый конец).\n\n"
        "Неравномерность — (ωmax − ωmin)/ω1 выходного вала."));

    // ---- figures ----
    ТаблицаАнализа = new QTableWidget(RowCount, ColumnCount, this);
    ТаблицаАнализа->setObjectName(QStringLiteral("ТаблицаАнализа"));
    ТаблицаАнализа->setGeometry(6, 376, 630, 310);
    ТаблицаАнализа->setFont(pixelFont(13, false));
    ТаблицаАнализа->horizontalHeader()->setFont(pixelFont(13));
    ТаблицаАнализа->setHorizontalHeaderLabels({QStringLiteral("Показатель"), QStringLiteral("Точно"),
                                               QStringLiteral("Плоская оценка"), QStringLiteral("Предел"),
                                               QStringLiteral("Вывод")});
    ТаблицаАнализа->verticalHeader()->hide();
    ТаблицаАнализа->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ТаблицаАнализа->setSelectionMode(QAbstractItemView::NoSelection);
    ТаблицаАнализа->setFocusPolicy(Qt::NoFocus);
    ТаблицаАнализа->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ТаблицаАнализа->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* names[RowCount] = {
        "Рабочий угол шарнира 1 β1, град",
        "Рабочий угол шарнира 2 β2, град",
        "Плоскости изгиба 1 / 2 от вертикали, град",
        "Эквивалентный угол, град",
        "Неравномерность (ωmax − ωmin)/ω1",
        "Крутильное возбуждение, рад/с²",
        "Инерционное, ведущий конец, рад/с²",
        "Инерционное, ведомый конец, рад/с²",
        "Оптимальная фаза, град",
        "Неравномерность при оптимальной фазе",
    };
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(c == ColName ? QString::fromUtf8(names[r]) : QString());
            item->setTextAlignment(c == ColName ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
            ТаблицаАнализа->setItem(r, c, item);
        }
        ТаблицаАнализа->setRowHeight(r, 28);
    }
    ТаблицаАнализа->setColumnWidth(ColName, 268);
    ТаблицаАнализа->setColumnWidth(ColExact, 86);
    ТаблицаАнализа->setColumnWidth(ColPlanar, 112);
    ТаблицаАнализа->setColumnWidth(ColLimit, 64);
    ТаблицаАнализа->horizontalHeader()->setStretchLastSection(true);

    РезультатыУстарели =
        makeLabel(this, QStringLiteral("РезультатыУстарели"),
                  QStringLiteral("Исходные данные изменены после расчёта: нажмите «Рассчитать»."), 8, 690,
                  pixelFont(13));
    QPalette stale = РезультатыУстарели->palette();
    stale.setColor(QPalette::WindowText, Qt::red);
    РезультатыУстарели->setPalette(stale);
    РезультатыУстарели->hide();

    // ---- charts ----
    ГрафикСкоростей = makeChart(this, QStringLiteral("ГрафикСкоростей"), QRect(644, 4, 592, 360),
                                QStringLiteral("Угловые скорости валов за оборот"),
                                QStringLiteral("Угловая скорость, рад/с"));
    SeriesW1 = addSeries(ГрафикСкоростей, QStringLiteral("SeriesW1"), QStringLiteral("входной вал"),
                         QColor(Qt::darkGray), 2);
    SeriesW2 = addSeries(ГрафикСкоростей, QStringLiteral("SeriesW2"), QStringLiteral("промежуточный вал"),
                         QColor(Qt::blue), 2);
    SeriesW3 = addSeries(ГрафикСкоростей, QStringLiteral("SeriesW3"), QStringLiteral("выходной вал"),
                         QColor(Qt::red), 3);
    ГрафикСкоростей->chart()->legend()->setAlignment(Qt::AlignBottom);

    ГрафикУскорения = makeChart(this, QStringLiteral("ГрафикУскорения"), QRect(644, 370, 592, 324),
                                QStringLiteral("Угловое ускорение выходного вала (крутильное возбуждение)"),
                                QStringLiteral("Угловое ускорение, рад/с²"));
    SeriesE3 = addSeries(ГрафикУскорения, QStringLiteral("SeriesE3"), QStringLiteral("выходной вал"),
                         QColor(Qt::red), 3);
    ГрафикУскорения->chart()->legend()->hide();
}
