/*
 * Builds a page with three line charts, a grid and result labels, and shows in them the outcome of
 * a velocity run that is calculated elsewhere. A click on the button only leaves as the signal
 * calculateRequested. The constructor creates the controls, and bind then ties the grid and the
 * chart series to one record set. Around the rewriting of that table, beginRun suspends the
 * series' bindings and endRun releases them, so the two calls belong together. The labels are not
 * bound to the table: showExtremes fills them from the run's own figures.
 */
#include "tabvelocity.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

#include "chartbinding.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "pictures.h"
#include "recordsetmodel.h"
#include "widgets.h"

namespace {

// What tells one chart from another. The titles are kept untranslated and looked up in makeChart
// under the context "TabVelocity", so callers must wrap them in QT_TRANSLATE_NOOP for the
// translation tools to find them. The name goes to both the chart and its view.
struct ChartDesign {
    const char* name;
    QRect place;
    const char* title;
    const char* leftTitle;
    const char* seriesName;
    QColor color;
};

// A two-dimensional chart of one line series over the driving angle: no legend, black 16-pixel
// titles, a 4-pixel line whose circular markers stay hidden until the check box asks for them.
QChartView* makeChart(QWidget* parent, const ChartDesign& design, QLineSeries*& series)
{
    const QFont titleFont = pixelFont(16, false);
    auto* chart = new QChart;
    chart->setObjectName(QString::fromUtf8(design.name));
    chart->setTitle(QCoreApplication::translate("TabVelocity", design.title));
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(Qt::black);
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    // Narrow margins: the long titles need the chart's whole width.
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);

    // Handed back through the reference parameter, so the caller's member is set once makeChart
    // returns. The chart owns the series from addSeries on, and the view in turn owns the chart.
    series = new QLineSeries;
    series->setObjectName(QString::fromUtf8(design.seriesName));
    QPen pen(design.color);
    pen.setWidth(4);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setMarkerSize(8);
    series->setPointLabelsVisible(false); // the locale-aware value marks stand in for these
    chart->addSeries(series);

    // An axis can be attached only when it and the series already belong to the same chart, which
    // is why addSeries stands above and addAxis comes before attachAxis.
    auto axis = [&](Qt::Alignment side, const char* title) {
        auto* a = new QValueAxis;
        a->setTitleText(QCoreApplication::translate("TabVelocity", title));
        a->setTitleFont(titleFont);
        a->setTitleBrush(Qt::black);
        chart->addAxis(a, side);
        series->attachAxis(a);
    };
    axis(Qt::AlignBottom, QT_TRANSLATE_NOOP("TabVelocity", "Угол ведущий，град"));
    axis(Qt::AlignLeft, design.leftTitle);

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromUtf8(design.name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(design.place);
    return view;
}

} // namespace

TabVelocity::TabVelocity(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Вар1РасчСкорУскор"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The panel fills what the button leaves; the area keeps the button at the bottom while the
    // panel is hidden.
    auto* area = new QWidget(this);
    layout->addWidget(area, 1);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    PanelСкорУскор = new QWidget(area);
    PanelСкорУскор->setObjectName(QStringLiteral("PanelСкорУскор"));
    areaLayout->addWidget(PanelСкорУскор);

    РасчитатьСкорУскВар1 = new QPushButton(tr("Расчитать"), this);
    РасчитатьСкорУскВар1->setObjectName(QStringLiteral("РасчитатьСкорУскВар1"));
    РасчитатьСкорУскВар1->setFont(pixelFont(19));
    РасчитатьСкорУскВар1->setFixedHeight(38);
    РасчитатьСкорУскВар1->setCursor(Qt::PointingHandCursor);
    РасчитатьСкорУскВар1->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 28)));
    РасчитатьСкорУскВар1->setIconSize(QSize(28, 28));
    layout->addWidget(РасчитатьСкорУскВар1);

    QWidget* panel = PanelСкорУскор;
    // The panel has no layout, so the places are fixed pixels. The first chart spans x 0 to 409
    // and the second starts at 404, so they overlap by 5 pixels and the one created later lies on
    // top; the second ends at 404 + 388 = 792, just where the third begins.
    DBChart2 = makeChart(panel,
                         {"DBChart2", QRect(0, 1, 409, 399),
                          QT_TRANSLATE_NOOP("TabVelocity", "Зависимость угловой скорости от угла поворота："),
                          QT_TRANSLATE_NOOP("TabVelocity", "Угловая скорость, рад /с"), "SeriesГрафикW",
                          QColor(Qt::blue)},
                         SeriesГрафикW);
    DBChart3 = makeChart(panel,
                         {"DBChart3", QRect(404, 1, 388, 399),
                          QT_TRANSLATE_NOOP("TabVelocity", "Зависимость углов ведущего и ведомого вала："),
                          QT_TRANSLATE_NOOP("TabVelocity", "Угол ведомый, град"), "SeriesГрафикAlfa2",
                          QColor(Qt::darkGreen)},
                         SeriesГрафикAlfa2);
    DBChart1 = makeChart(
        panel,
        {"DBChart1", QRect(792, 1, 428, 399),
         QT_TRANSLATE_NOOP("TabVelocity", "Зависимость углового ускорения от угла поворота："),
         QT_TRANSLATE_NOOP("TabVelocity", "Угловое ускорения, рад /с2"), "SeriesГрафикE", QColor(Qt::red)},
        SeriesГрафикE);
    DBChart2->setAccessibleName(tr("угловая скорость"));
    DBChart3->setAccessibleName(tr("угол ведомого вала"));
    DBChart1->setAccessibleName(tr("угловое ускорение"));
    // The marks take the chart and series pointers, so they can be created only after the
    // makeChart calls have set them.
    marksW = new ValueMarks(DBChart2->chart(), SeriesГрафикW, 15, this);
    marksAlfa2 = new ValueMarks(DBChart3->chart(), SeriesГрафикAlfa2, 15, this);
    marksE = new ValueMarks(DBChart1->chart(), SeriesГрафикE, 15, this);
    m_staleMark = makeStaleMark(panel, QRect(12, 470, 400, 44));
    marksW->setObjectName(QStringLiteral("marksW"));
    marksAlfa2->setObjectName(QStringLiteral("marksAlfa2"));
    marksE->setObjectName(QStringLiteral("marksE"));

    // The result labels first, so that the grid lies above their free width.
    const QFont labelFont = pixelFont(16);
    MaxW = makeLabel(panel, QStringLiteral("MaxW"), QStringLiteral("Max W="), 175, 406, labelFont);
    MinW = makeLabel(panel, QStringLiteral("MinW"), QStringLiteral("Min W="), 175, 435, labelFont);
    MaxE = makeLabel(panel, QStringLiteral("MaxE"), QStringLiteral("Max E="), 983, 406, labelFont);
    MinE = makeLabel(panel, QStringLiteral("MinE"), QStringLiteral("Min E="), 983, 432, labelFont);
    СтепНеравном = makeLabel(panel, QStringLiteral("СтепНеравном"), tr("Степень неравномерности U="), 12, 531,
                             labelFont);
    ПолныйЦикл = makeLabel(panel, QStringLiteral("ПолныйЦикл"), tr("Полный цикл ="), 811, 531, labelFont);

    DBGrid2 = new TDBGrid(panel);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setAccessibleName(tr("скорости"));
    DBGrid2->setGeometry(421, 406, 375, 243);
    DBGrid2->setFont(pixelFont(13));
    DBGrid2->horizontalHeader()->setFont(pixelFont(16));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The keys are the field names of the record set, the same ones bind uses to pick the values
    // for the charts.
    DBGrid2->setColumnHints({
        {QStringLiteral("Alfa"), tr("Угол ведущего вала, град")},
        {QStringLiteral("Alfa2"), tr("Угол ведомого вала, град")},
        {QStringLiteral("W"), tr("Угловая скорость ведомого вала, рад/с")},
        {QStringLiteral("E"), tr("Угловое ускорение ведомого вала, рад/с²")},
    });

    ВклВыклТочки = new QCheckBox(tr("Вкл/Выкл точки на графиках"), panel);
    ВклВыклТочки->setObjectName(QStringLiteral("ВклВыклТочки"));
    ВклВыклТочки->setGeometry(8, 584, 401, 25);
    ВклВыклТочки->setFont(pixelFont(16));
    ВклВыклТочки->setChecked(false);
    ВклВыклТочки->setCursor(Qt::PointingHandCursor);

    // Rows kept in Tab_WE from an earlier start are shown only after a run has replaced them.
    PanelСкорУскор->hide();

    connect(РасчитатьСкорУскВар1, &QPushButton::clicked, this, &TabVelocity::calculateRequested);
    // The signal clicked comes from the user's action and not from setChecked, so code that
    // changes the box itself must also call ВклВыклТочкиClick.
    connect(ВклВыклТочки, &QCheckBox::clicked, this, [this] { ВклВыклТочкиClick(); });
}

// Until this is called m_bindings is empty, and beginRun and endRun have no binding to suspend or
// release. Call it once: each call appends three more bindings to the same series and drops none
// of the earlier ones.
void TabVelocity::bind(RecordSet& table)
{
    DBGrid2->setRecordSet(&table, true);
    DBGrid2->recordModel()->setObjectName(QStringLiteral("DataSourceWE"));
    // Links one series to the table with Alfa as its X value and yField as its Y value. The inner
    // lambda captures view and marks by value because it runs long after this call has returned.
    auto bind = [this, &table](QLineSeries* series, const char* yField, QChartView* view, ValueMarks* marks) {
        auto* binding =
            new SeriesBinding(series, &table, QStringLiteral("Alfa"), QString::fromLatin1(yField), this);
        // The axes follow what the series holds; the marks are placed again on the new scales.
        connect(binding, &SeriesBinding::refreshed, this, [view, marks] {
            fitAxes(view->chart());
            marks->update();
        });
        m_bindings.append(binding);
    };
    bind(SeriesГрафикW, "W", DBChart2, marksW);
    bind(SeriesГрафикAlfa2, "Alfa2", DBChart3, marksAlfa2);
    bind(SeriesГрафикE, "E", DBChart1, marksE);
}

void TabVelocity::beginRun()
{
    PanelСкорУскор->show();
    // The charts are drawn once from the finished table, not once per written row.
    for (SeriesBinding* b : m_bindings)
        b->setSuspended(true);
    // Takes away the previous run's curves. The axes are not refitted here; that waits for a
    // binding's refreshed signal.
    for (QLineSeries* s : {SeriesГрафикW, SeriesГрафикE, SeriesГрафикAlfa2})
        s->clear();
}

// Needed after a failed run too, since otherwise the bindings would stay suspended and the charts
// would no longer follow the table.
void TabVelocity::endRun()
{
    for (SeriesBinding* b : m_bindings)
        b->setSuspended(false);
}

namespace {

// U is 0/0 when every W is 0 (no speed) or when no step was ever made, and infinite when the
// last-but-one W rounds to 0 (a joint at 90 degrees): say so instead of "NAN" or "INF".
QString nonUniformityText(double u)
{
    // One test covers both cases, as isfinite is false for NaN (0/0) and for infinity (a nonzero
    // value over 0). A free function has no tr(), so the context is named explicitly.
    return std::isfinite(u) ? fmtPattern("0.0000", u)
                            : QCoreApplication::translate("TabVelocity", "не определена");
}

// Text of an extreme as the aggregate returned it; a zero never shows a minus sign.
QString extremeText(double value)
{
    // The addition is not idle: -0.0 + 0.0 gives +0.0, while other values stay as they are.
    // Without it a negative zero could be written with its sign.
    return fmtGeneral(value + 0.0);
}

} // namespace

// setText replaces the whole text, so each caption from the constructor is repeated here and the
// two must be kept alike.
void TabVelocity::showExtremes(const VelocityRun& run)
{
    MaxW->setText(QStringLiteral("Max W=") + extremeText(run.Wmax) + QStringLiteral(" rad/s"));
    MinW->setText(QStringLiteral("Min W=") + extremeText(run.Wmin) + QStringLiteral(" rad/s"));
    MaxE->setText(QStringLiteral("Max E=") + extremeText(run.Emax) + QStringLiteral(" rad/s2"));
    MinE->setText(QStringLiteral("Min E=") + extremeText(run.Emin) + QStringLiteral(" rad/s2"));
    СтепНеравном->setText(tr("Степень неравномерности U=%1").arg(nonUniformityText(run.U)));
    ПолныйЦикл->setText(tr("Полный цикл =%1 rad/s2").arg(fmtPattern("0.0000", run.fullCycle)));
}

// Applies the box's present state instead of flipping the last one, so calling it again changes
// nothing. Points and value marks are switched together on each chart.
void TabVelocity::ВклВыклТочкиClick()
{
    const bool on = ВклВыклТочки->isChecked();
    const std::pair<QLineSeries*, ValueMarks*> charts[] = {
        {SeriesГрафикE, marksE},
        {SeriesГрафикAlfa2, marksAlfa2},
        {SeriesГрафикW, marksW},
    };
    for (const auto& [series, marks] : charts) {
        series->setPointsVisible(on);
        marks->setVisible(on);
    }
}

// The only way the stale state reaches this page: the class does not override isStale, which
// therefore keeps returning the interface's default of false.
void TabVelocity::markStale(bool stale)
{
    m_staleMark->setVisible(stale);
}

QString TabVelocity::title() const
{
    // The text is filed under the context "TFormGlavn", so tr(), which looks in this class's own
    // context, would not find that entry. It is looked up at each call and so follows the language
    // in force.
    return QCoreApplication::translate("TFormGlavn", "Расчёт угловых скоростей и ускорений");
}

QAbstractButton* TabVelocity::calculateButton() const
{
    return РасчитатьСкорУскВар1;
}

QList<QAbstractItemView*> TabVelocity::tables() const
{
    return {DBGrid2};
}

QList<QChartView*> TabVelocity::charts() const
{
    // Listed from left to right as they stand on the panel (x 0, 404, 792), not by the numbers in
    // their names.
    return {DBChart2, DBChart3, DBChart1};
}
