// The drive line analysis tab: its fields filled from the angles run and the input tab, the two limits
// kept as settings, the calculation with its table and charts, and the optimal phase.
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <numbers>

#include "UnitGlavn.h"
#include "analysissettings.h"
#include "chartbinding.h"
#include "driveline.h"
#include "localefmt.h"
#include "numericedit.h"
#include "tabanalysis.h"
#include "tabinput.h"
#include "widgets.h"

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

QString angleText(double deg)
{
    return fmtPattern("00.00", deg);
}

QString dash()
{
    return QStringLiteral("—");
}

DrivelineInput readInput(const TabAnalysis* tab)
{
    DrivelineInput in;
    in.B1vDeg = tab->NE_B1v->Value();
    in.B1hDeg = tab->NE_B1h->Value();
    in.B2vDeg = tab->NE_B2v->Value();
    in.B2hDeg = tab->NE_B2h->Value();
    in.nPerMin = tab->NE_n->Value();
    in.phaseDeg = tab->NE_Фаза->Value();
    in.steps = kDrivelineAnalysisSteps;
    return in;
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->item(row, column)->setText(text);
}

void setVerdict(QTableWidget* table, int row, bool ok)
{
    QTableWidgetItem* item = table->item(row, TabAnalysis::ColVerdict);
    item->setText(ok ? QStringLiteral("OK") : QStringLiteral("NO"));
    item->setForeground(ok ? kGreen : kRed);
    QFont bold = table->font();
    bold.setBold(true);
    item->setFont(bold);
}

void showFigures(const DrivelineRun& run, TabAnalysis* tab)
{
    const DrivelineResult& r = run.result;
    QTableWidget* t = tab->ТаблицаАнализа;
    using T = TabAnalysis;
    const double betaE = r.planarBetaEDeg * std::numbers::pi / 180;
    setCell(t, T::RowBeta1, T::ColExact, angleText(r.beta1Deg));
    setCell(t, T::RowBeta1, T::ColPlanar, dash());
    setCell(t, T::RowBeta2, T::ColExact, angleText(r.beta2Deg));
    setCell(t, T::RowBeta2, T::ColPlanar, dash());
    setCell(t, T::RowPlanes, T::ColExact,
            fmtFixed(r.plane1Deg, 1) + QStringLiteral(" / ") + fmtFixed(r.plane2Deg, 1));
    setCell(t, T::RowPlanes, T::ColPlanar, dash());
    setCell(t, T::RowEquivalent, T::ColExact, angleText(r.equivalentAngleDeg));
    setCell(t, T::RowEquivalent, T::ColPlanar, angleText(r.planarBetaEffDeg));
    setCell(t, T::RowFluctuation, T::ColExact, fmtFixed(r.fluctuation, 5));
    setCell(t, T::RowFluctuation, T::ColPlanar, fmtFixed(r.planarFluctuation, 5));
    const struct {
        int row;
        double exact, planar, limit;
        bool ok;
    } excitation[] = {
        {T::RowTorsional, r.torsional, r.planarTorsional, run.limits.torsional, run.verdicts.torsionalOk},
        {T::RowInertiaDriving, r.inertiaDriving, r.planarInertiaDriving, run.limits.inertia,
         run.verdicts.inertiaDrivingOk},
        {T::RowInertiaDriven, r.inertiaDriven, r.planarInertiaDriven, run.limits.inertia,
         run.verdicts.inertiaDrivenOk},
    };
    for (const auto& e : excitation) {
        setCell(t, e.row, T::ColExact, fmtFixed(e.exact, 1));
        setCell(t, e.row, T::ColPlanar, fmtFixed(e.planar, 1));
        setCell(t, e.row, T::ColLimit, fmtFixed(e.limit, 0));
        setVerdict(t, e.row, e.ok);
    }
    setCell(t, T::RowOptimalPhase, T::ColExact, fmtFixed(r.optimalPhaseDeg, 2));
    setCell(t, T::RowOptimalPhase, T::ColPlanar, fmtFixed(r.planarPhaseDeg, 2));
    setCell(t, T::RowOptimalFluctuation, T::ColExact, fmtFixed(r.optimalFluctuation, 5));
    setCell(t, T::RowOptimalFluctuation, T::ColPlanar, fmtFixed(betaE * betaE, 5));
}

void showCharts(const DrivelineResult& r, TabAnalysis* tab)
{
    QList<QPointF> w1, w2, w3, e3;
    for (const DrivelineSample& s : r.samples) {
        w1.append({s.inputDeg, s.w1});
        w2.append({s.inputDeg, s.w2});
        w3.append({s.inputDeg, s.w3});
        e3.append({s.inputDeg, s.e3});
    }
    tab->SeriesW1->replace(w1);
    tab->SeriesW2->replace(w2);
    tab->SeriesW3->replace(w3);
    tab->SeriesE3->replace(e3);
    // Speeds are of the size of ω1, accelerations of ω1²: what varies less than 1e-9 of that is
    // the arithmetic's rounding, drawn as a constant.
    const std::pair<QChartView*, double> charts[] = {{tab->ГрафикСкоростей, r.w1},
                                                     {tab->ГрафикУскорения, r.w1 * r.w1}};
    for (const auto& [view, reference] : charts) {
        fitAxes(view->chart(), reference);
        // One turn exactly, in steps of 60°.
        for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal)) {
            if (auto* turn = qobject_cast<QValueAxis*>(axis)) {
                turn->setRange(0, 360);
                turn->setTickCount(7);
                turn->setLabelFormat(QStringLiteral("%.0f"));
            }
        }
    }
}

} // namespace

void TFormGlavn::wireAnalysisHandlers()
{
    TabAnalysis* tab = АнализПередачи;
    // The limits are settings: shown from them, and every edit stored at once.
    const DrivelineLimits limits = storedDrivelineLimits();
    tab->NE_ПределКрут->setValue(limits.torsional);
    tab->NE_ПределИнерц->setValue(limits.inertia);
    connect(tab->NE_ПределКрут, &TbsSkinNumericEdit::changed, this,
            [tab] { storeTorsionalLimit(tab->NE_ПределКрут->Value()); });
    connect(tab->NE_ПределИнерц, &TbsSkinNumericEdit::changed, this,
            [tab] { storeInertiaLimit(tab->NE_ПределИнерц->Value()); });
    // A typed component makes the angles the user's own.
    for (TbsSkinNumericEdit* f : {tab->NE_B1v, tab->NE_B1h, tab->NE_B2v, tab->NE_B2h})
        connect(f, &TbsSkinNumericEdit::changed, this, [this, tab] {
            if (!m_analysisFilling)
                setCaption(tab->ИсточникУглов, QStringLiteral("Углы введены вручную"));
        });

    // Figures of an earlier run no longer describe the inputs once one of them changes.
    for (TbsSkinNumericEdit* f : {tab->NE_B1v, tab->NE_B1h, tab->NE_B2v, tab->NE_B2h, tab->NE_n, tab->NE_Фаза,
                                  tab->NE_ПределКрут, tab->NE_ПределИнерц})
        connect(f, &TbsSkinNumericEdit::changed, this, [this, tab] {
            if (session.driveline.done)
                tab->РезультатыУстарели->show();
        });
    connect(tab->РассчитатьАнализ, &QPushButton::clicked, this, [this] { РассчитатьАнализClick(); });
    connect(tab->ОптимальнаяФаза, &QPushButton::clicked, this, [this] { ОптимальнаяФазаClick(); });
    connect(ЗакладкиГлавные, &QTabWidget::currentChanged, this, [this](int index) {
        if (ЗакладкиГлавные->widget(index) == АнализПередачи)
            АнализПередачиShow();
    });
}

void TFormGlavn::АнализПередачиShow()
{
    TabAnalysis* tab = АнализПередачи;
    m_analysisFilling = true;
    const AnglesCalcState& a = session.anglesState;
    const double angles[4] = {a.B1v, a.B1h, a.B2v, a.B2h};
    if (!std::equal(std::begin(angles), std::end(angles), std::begin(m_analysisTaken))) {
        std::copy(std::begin(angles), std::end(angles), std::begin(m_analysisTaken));
        tab->NE_B1v->setValue(a.B1v);
        tab->NE_B1h->setValue(a.B1h);
        tab->NE_B2v->setValue(a.B2v);
        tab->NE_B2h->setValue(a.B2h);
        setCaption(tab->ИсточникУглов, QStringLiteral("Углы из расчёта углов (схема 1): Bres1= ")
                                           + angleText(a.Bres1) + QStringLiteral(", Bres2= ")
                                           + angleText(a.Bres2) + QStringLiteral(" град"));
    }
    const double n = Вар1Ввод->NE_nMax->Value();
    if (n != m_analysisTakenN) {
        m_analysisTakenN = n;
        tab->NE_n->setValue(n);
    }
    m_analysisFilling = false;
}

void TFormGlavn::РассчитатьАнализClick()
{
    TabAnalysis* tab = АнализПередачи;
    DrivelineRun run;
    run.input = readInput(tab);
    run.limits.torsional = tab->NE_ПределКрут->Value();
    run.limits.inertia = tab->NE_ПределИнерц->Value();
    run.result = CalcDriveline(run.input);
    if (!run.result.ok) {
        // The figures of the last good run stay; the message says what to correct.
        Message_Glav().show(QString::fromStdString(run.result.error), MessageService::Type::Error);
        return;
    }
    run.verdicts = JudgeDriveline(run.result, run.limits);
    run.done = true;
    session.driveline = run;
    tab->РезультатыУстарели->hide();
    showFigures(session.driveline, tab);
    showCharts(session.driveline.result, tab);
}

void TFormGlavn::ОптимальнаяФазаClick()
{
    TabAnalysis* tab = АнализПередачи;
    const DrivelineResult r = CalcDriveline(readInput(tab));
    if (!r.ok) {
        Message_Glav().show(QString::fromStdString(r.error), MessageService::Type::Error);
        return;
    }
    tab->NE_Фаза->setValue(r.optimalPhaseDeg);
    РассчитатьАнализClick();
}

QStringList TFormGlavn::analysisReportLines() const
{
    const DrivelineRun& run = session.driveline;
    if (!run.done)
        return {QStringLiteral("Анализ карданной передачи не выполнен.")};
    const DrivelineInput& in = run.input;
    const DrivelineResult& r = run.result;
    const auto verdict = [](bool ok) { return ok ? QStringLiteral("OK") : QStringLiteral("NO"); };
    const auto excitation = [&](const QString& what, double exact, double planar, double limit, bool ok) {
        return what + QStringLiteral(": ") + fmtFixed(exact, 1) + QStringLiteral(" рад/с² (плоская оценка ")
               + fmtFixed(planar, 1) + QStringLiteral("), предел ") + fmtFixed(limit, 0)
               + QStringLiteral(" — ") + verdict(ok);
    };
    return {
        QStringLiteral("Анализ карданной передачи: B1v= ") + angleText(in.B1vDeg) + QStringLiteral(", B1h= ")
            + angleText(in.B1hDeg) + QStringLiteral(", B2v= ") + angleText(in.B2vDeg)
            + QStringLiteral(", B2h= ") + angleText(in.B2hDeg) + QStringLiteral(" град; n= ")
            + fmtFixed(in.nPerMin, 0) + QStringLiteral(" об/мин; фаза ") + fmtFixed(in.phaseDeg, 2)
            + QStringLiteral(" град"),
        QStringLiteral("Рабочие углы шарниров β1= ") + angleText(r.beta1Deg) + QStringLiteral(", β2= ")
            + angleText(r.beta2Deg) + QStringLiteral(" град; эквивалентный угол ")
            + angleText(r.equivalentAngleDeg) + QStringLiteral(" град (плоская оценка ")
            + angleText(r.planarBetaEffDeg) + QStringLiteral(")"),
        QStringLiteral("Неравномерность вращения выходного вала ") + fmtFixed(r.fluctuation, 5)
            + QStringLiteral(" (плоская оценка ") + fmtFixed(r.planarFluctuation, 5) + QStringLiteral(")"),
        excitation(QStringLiteral("Крутильное возбуждение"), r.torsional, r.planarTorsional,
                   run.limits.torsional, run.verdicts.torsionalOk),
        excitation(QStringLiteral("Инерционное возбуждение, ведущий конец"), r.inertiaDriving,
                   r.planarInertiaDriving, run.limits.inertia, run.verdicts.inertiaDrivingOk),
        excitation(QStringLiteral("Инерционное возбуждение, ведомый конец"), r.inertiaDriven,
                   r.planarInertiaDriven, run.limits.inertia, run.verdicts.inertiaDrivenOk),
        QStringLiteral("Оптимальная фаза ") + fmtFixed(r.optimalPhaseDeg, 2)
            + QStringLiteral(" град, неравномерность при ней ") + fmtFixed(r.optimalFluctuation, 5),
    };
}

QImage TFormGlavn::analysisPicture()
{
    const int back = ЗакладкиГлавные->currentIndex();
    ЗакладкиГлавные->setCurrentWidget(АнализПередачи);
    const QImage picture = clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    ЗакладкиГлавные->setCurrentIndex(back);
    return picture;
}
