// The drive line analysis tab in the main window: filled from a scheme-1 angles run and the input tab,
// verdicts against the limits, the output chart following the phase, the optimal phase, the limits kept
// as settings, and the report with and without the analysis.
//
// Reference values: the scheme-1 example of the angles tab (Betv 5, AltsA 2, AltsG 1, AltoA 0.5, AltoG 0,
// Ltopmax 30, Ltopmin 10, Lcard 1000) gives B1v 3, B1h 0.6457628 at end A, B2v 4, B2h 1.1457628 at end G
// (python3, see tst_angles). The line runs with the power, from end G: joint 1 (4, 1.1457628), joint 2
// (3, 0.6457628). At n 3000 tests/ref/driveline_ref.py's Line(4, 1.1457628, 3, 0.6457628) gives working
// angles 4.1598 and 3.0685°, torsional 242.955 rad/s², inertia 520.707 (driving end) and 283.208 rad/s²
// (driven end), fluctuation 0.0024616 at phase 0 and 0.0024063 at the optimum, +3.8235°.
// The three-joint truck line entered per shaft (gearbox output -3°, intermediate shaft 1° and 0.5° in
// plan, rear shaft 4° and -0.5°, axle input 1.5°) at n 2500 with the yokes in phase: tests/ref/
// drivelinen_ref.py tab gives the components (4, 0.5011446), (-3.0006454, 0.9984756), (-2.5002464,
// 0.4980186), working angles 4.0310691, 3.1618326, 2.5492402°, torsional 327.1708 rad/s², inertia
// 339.5425 and 208.8293 (shaft 1), 208.8293 and 135.7242 (shaft 2), fluctuation 0.0047735, ω²β² 339.26,
// 208.72, 135.68, and an optimum of 0 (no joint's ln(1/cos β) exceeds the others' sum). The five-shaft
// truck line's components are the script's conversions section (as in tst_calc_drivelinen).

#include <QtTest>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include "UnitGlavn.h"
#include "driveline.h"
#include "drivelinesketch.h"
#include "namedchild.h"
#include "numericedit.h"
#include "programsettings.h"
#include "savedialog.h"
#include "support/docxtexts.h"
#include "support/near.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabinput.h"
#include "tabreport.h"
#include "testsupport.h"

namespace {

/// The connected window after a scheme-1 angles run of the example at n 3000.
struct AnalysisWindow {
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    TFormGlavn* w = nullptr;
    TabAnalysis* tab = nullptr;

    AnalysisWindow()
    {
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        tab = w->page<TabAnalysis>();
        fx->connectOrAbort();
        TabVvod* in = w->page<TabVvod>();
        enterSchemeOneExample(in);
        named<QPushButton>(w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        fx->messages->clear();
    }

    void showTab() { mainTabs(w)->setCurrentWidget(tab); }
    QString cell(int row, int column) const
    {
        return named<QTableWidget>(tab, "ТаблицаАнализа")->item(row, column)->text();
    }
    QColor colour(int row) const
    {
        return named<QTableWidget>(tab, "ТаблицаАнализа")
            ->item(row, TabAnalysis::ColVerdict)
            ->foreground()
            .color();
    }
};

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

using Shafts = std::vector<DrivelineShaftAngles>;
using Joints = std::vector<DrivelineJointAngles>;

// The three-joint truck line and its components (script, see above).
const Shafts kTruckLine{{-3, 0}, {1, 0.5}, {4, -0.5}, {1.5, 0}};
const Joints kTruckJoints{{4.0, 0.5011445523521408},
                          {-3.000645365341959, 0.9984756060164626},
                          {-2.500246447942242, 0.49801856134118644}};
// The five-shaft truck line of the script's conversions section and its components.
const Shafts kLongLine{{-3.0, 0.0}, {1.5, 2.0}, {-1.0, -1.5}, {3.5, 1.0}, {-2.0, 0.5}};
const Joints kLongJoints{{4.5, 2.0054924451368232},
                         {2.4990096659035204, 3.503934198376057},
                         {4.500647951049544, 2.5063096333310706},
                         {5.499581869850589, 0.5007445046024033}};

TbsSkinNumericEdit* field(QWidget* tab, const QString& name)
{
    auto* f = tab->findChild<TbsSkinNumericEdit*>(name);
    if (!f)
        qFatal("no field %s", qPrintable(name));
    return f;
}

TbsSkinNumericEdit* shaftField(QWidget* tab, int shaft, bool side)
{
    return field(tab, QStringLiteral("NE_Вал%1%2").arg(shaft).arg(side ? 'v' : 'h'));
}

TbsSkinNumericEdit* jointField(QWidget* tab, int joint, bool side)
{
    return field(tab, QStringLiteral("NE_B%1%2").arg(joint).arg(side ? 'v' : 'h'));
}

QPushButton* button(QWidget* tab, const QString& name)
{
    auto* b = tab->findChild<QPushButton*>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

QComboBox* entryChoice(QWidget* tab)
{
    return tab->findChild<QComboBox*>(QStringLiteral("ВводУглов"));
}

/// Sets the tab's joint count with its buttons.
void setJointCount(TabAnalysis* tab, int joints)
{
    while (tab->jointCount() < joints)
        button(tab, QStringLiteral("ДобавитьШарнир"))->click();
    while (tab->jointCount() > joints)
        button(tab, QStringLiteral("УдалитьШарнир"))->click();
}

/// Types a line per shaft into the tab's fields.
void enterShafts(TabAnalysis* tab, const Shafts& shafts)
{
    entryChoice(tab)->setCurrentIndex(1);
    setJointCount(tab, int(shafts.size()) - 1);
    for (std::size_t s = 0; s < shafts.size(); ++s) {
        shaftField(tab, int(s), true)->setValue(shafts[s].slopeDeg);
        shaftField(tab, int(s), false)->setValue(shafts[s].planDeg);
    }
}

/// Types a line per joint (the input shaft along X) into the tab's fields.
void enterJoints(TabAnalysis* tab, const DrivelineShaftAngles& input, const Joints& joints)
{
    entryChoice(tab)->setCurrentIndex(0);
    setJointCount(tab, int(joints.size()));
    shaftField(tab, 0, true)->setValue(input.slopeDeg);
    shaftField(tab, 0, false)->setValue(input.planDeg);
    for (std::size_t k = 0; k < joints.size(); ++k) {
        jointField(tab, int(k) + 1, true)->setValue(joints[k].BvDeg);
        jointField(tab, int(k) + 1, false)->setValue(joints[k].BhDeg);
    }
}

} // namespace

Q_DECLARE_METATYPE(Shafts)
Q_DECLARE_METATYPE(Joints)

class TestAnalysis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    // Equal speeds over the turn (no angles, or phases that make the output uniform): every curve
    // lies inside its axes with a margin, the angle axis is one turn, 0 to 360°.
    void chartsHoldUniformCurves_data()
    {
        QTest::addColumn<double>("angle"); // all four components
        QTest::addColumn<double>("phase");
        QTest::newRow("no angles") << 0.0 << 0.0;
        QTest::newRow("Z layout in phase, uniform output") << 6.0 << 0.0;
        QTest::newRow("joints bent, quarter turn apart") << 6.0 << 90.0;
    }
    void chartsHoldUniformCurves()
    {
        QFETCH(double, angle);
        QFETCH(double, phase);
        AnalysisWindow a;
        a.w->show();
        a.showTab();
        for (TbsSkinNumericEdit* f :
             {named<TbsSkinNumericEdit>(a.tab, "NE_B1v"), named<TbsSkinNumericEdit>(a.tab, "NE_B1h"),
              named<TbsSkinNumericEdit>(a.tab, "NE_B2v"), named<TbsSkinNumericEdit>(a.tab, "NE_B2h")})
            f->setValue(angle);
        named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->setValue(phase);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QApplication::processEvents();
        for (QChartView* view :
             {named<QChartView>(a.tab, "ГрафикСкоростей"), named<QChartView>(a.tab, "ГрафикУскорения")}) {
            QChart* chart = view->chart();
            auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst());
            auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
            QCOMPARE(x->min(), 0.0);
            QCOMPARE(x->max(), 360.0);
            double lo = qInf(), hi = -qInf();
            for (QAbstractSeries* s : chart->series())
                for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                    lo = std::min(lo, p.y());
                    hi = std::max(hi, p.y());
                }
            const double span = y->max() - y->min();
            QVERIFY2(
                y->min() <= lo && hi <= y->max(),
                qPrintable(
                    QStringLiteral("%1..%2 outside %3..%4").arg(lo).arg(hi).arg(y->min()).arg(y->max())));
            // A margin a reader sees: a constant's rounding noise is not blown up to the whole axis.
            QVERIFY2(
                span >= 1e-3 * std::max({std::abs(hi), std::abs(lo), 1.0}),
                qPrintable(
                    QStringLiteral("axis %1..%2 for %3..%4").arg(y->min()).arg(y->max()).arg(lo).arg(hi)));
        }
    }

    // Figures of an earlier run are marked as soon as an input changes, until the next run.
    void changedInputMarksTheFigures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("angle") << "NE_B1v";
        QTest::newRow("speed") << "NE_n";
        QTest::newRow("phase") << "NE_Фаза";
        QTest::newRow("limit") << "NE_ПределКрут";
        QTest::newRow("input shaft's slope") << "NE_Вал0v";
    }
    void changedInputMarksTheFigures()
    {
        QFETCH(QString, field);
        AnalysisWindow a;
        a.w->show();
        a.showTab();
        QLabel* stale = a.tab->findChild<QLabel*>(QStringLiteral("РезультатыУстарели"));
        QVERIFY(stale && !stale->isVisible());
        auto* f = a.tab->findChild<TbsSkinNumericEdit*>(field);
        f->setValue(f->Value() + 1); // before any run: nothing to mark
        QVERIFY(!stale->isVisible());
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QVERIFY(!stale->isVisible());
        f->setValue(f->Value() + 1);
        QVERIFY(stale->isVisible());
        QVERIFY(stale->text().contains(QStringLiteral("изменены")));
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QVERIFY(!stale->isVisible());
    }

    void tabPlace()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QTabWidget* outer = mainTabs(fx.window);
        // Third in the outer row (the drive line's duty pages follow it).
        QCOMPARE(outer->indexOf(fx.window->page<TabCritical>()), 1);
        QCOMPARE(outer->indexOf(fx.window->page<TabAnalysis>()), 2);
        QCOMPARE(outer->tabText(2), QStringLiteral("Анализ карданной передачи"));
        QCOMPARE(fx.window->page<TabAnalysis>()->objectName(), QStringLiteral("АнализПередачи"));
    }

    // The tab takes the run's components and the speed, computes, and judges against the limits.
    void schemeOneRunThenVerdicts()
    {
        AnalysisWindow a;
        a.showTab();
        // Joint 1 is the gearbox's joint (end G), joint 2 the axle's (end A), and the caption says so.
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B1v")->Value(), 4.0, 1e-9);
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B1h")->Value(), 1.1457628, 1e-6);
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B2v")->Value(), 3.0, 1e-9);
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->Value(), 0.6457628, 1e-6);
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->text(), QStringLiteral("0,65"));
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_n")->Value(), 3000.0);
        QCOMPARE(named<QLabel>(a.tab, "ИсточникУглов")->text(),
                 QStringLiteral("Из расчёта углов: шарнир 1 — конец G, Bres2= 04,16; шарнир 2 — конец A, "
                                "Bres1= 03,07 град"));

        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QVERIFY(a.fx->messages->messages.isEmpty());
        QVERIFY(a.w->session().driveline.done);
        QCOMPARE(a.cell(TabAnalysis::RowBeta1, TabAnalysis::ColExact), QStringLiteral("04,16"));
        QCOMPARE(a.cell(TabAnalysis::RowBeta2, TabAnalysis::ColExact), QStringLiteral("03,07"));
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColExact), QStringLiteral("243,0"));
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColPlanar), QStringLiteral("242,6"));
        QCOMPARE(a.cell(TabAnalysis::RowInertiaDriving, TabAnalysis::ColExact), QStringLiteral("520,7"));
        QCOMPARE(a.cell(TabAnalysis::RowInertiaDriven, TabAnalysis::ColExact), QStringLiteral("283,2"));
        QCOMPARE(a.cell(TabAnalysis::RowFluctuation, TabAnalysis::ColExact), QStringLiteral("0,00246"));
        QCOMPARE(a.cell(TabAnalysis::RowOptimalPhase, TabAnalysis::ColExact), QStringLiteral("3,82"));

        // 243 ≤ 300, 283 and 521 ≤ 1000: all within.
        for (int row :
             {TabAnalysis::RowTorsional, TabAnalysis::RowInertiaDriving, TabAnalysis::RowInertiaDriven}) {
            QCOMPARE(a.cell(row, TabAnalysis::ColVerdict), QStringLiteral("OK"));
            QCOMPARE(a.colour(row), kGreen);
        }

        // A stricter torsional limit, typed: the verdict turns, and the limit is a setting from now on.
        named<TbsSkinNumericEdit>(a.tab, "NE_ПределКрут")->setText(QStringLiteral("200"));
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColVerdict), QStringLiteral("NO"));
        QCOMPARE(a.colour(TabAnalysis::RowTorsional), kRed);
        QCOMPARE(a.cell(TabAnalysis::RowInertiaDriving, TabAnalysis::ColVerdict), QStringLiteral("OK"));
        QCOMPARE(settings::read(settings::keys::AnalysisTorsionalLimit), 200.0);
        AnalysisWindow again;
        QCOMPARE(named<TbsSkinNumericEdit>(again.tab, "NE_ПределКрут")->Value(), 200.0);
        QCOMPARE(named<TbsSkinNumericEdit>(again.tab, "NE_ПределИнерц")->Value(), 1000.0);
        named<TbsSkinNumericEdit>(again.tab, "NE_ПределКрут")->setValue(300);
    }

    // A line the user typed (an angle, a joint added, the other entry, a phase) is not replaced by a
    // new angles run: the run's line is offered and taken only with a click, with phase 0, since a
    // phase belongs to the line it was set for. An untouched line follows every run.
    void typedLineIsOfferedNotReplaced_data()
    {
        QTest::addColumn<QString>("typing");
        QTest::newRow("untouched") << QString();
        QTest::newRow("an angle typed") << QStringLiteral("angle");
        QTest::newRow("a joint added") << QStringLiteral("joint");
        QTest::newRow("entered per shaft") << QStringLiteral("entry");
        QTest::newRow("a phase typed") << QStringLiteral("phase");
    }
    void typedLineIsOfferedNotReplaced()
    {
        QFETCH(QString, typing);
        AnalysisWindow a;
        a.showTab();
        if (typing == QLatin1String("angle"))
            named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->setText(QStringLiteral("-2"));
        else if (typing == QLatin1String("joint"))
            named<QPushButton>(a.tab, "ДобавитьШарнир")->click();
        else if (typing == QLatin1String("entry"))
            entryChoice(a.tab)->setCurrentIndex(1);
        else if (typing == QLatin1String("phase"))
            named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->setText(QStringLiteral("30"));
        const DrivelineEntry typed = a.tab->entry();
        auto* take = named<QPushButton>(a.tab, "ВзятьУглыРасчёта");

        // Another angles run: end G's vertical angle 1 → 3 changes the gearbox's joint in the side view.
        mainTabs(a.w)->setCurrentIndex(0);
        named<TbsSkinNumericEdit>(a.w->page<TabVvod>(), "NE_AltsG_Вар1")->setValue(3);
        named<QPushButton>(a.w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        const double newB2v = a.w->session().anglesState.B2v;
        QVERIFY(std::abs(newB2v - 4.0) > 1);
        a.showTab();
        if (typing.isEmpty()) {
            QVERIFY(!take->isVisibleTo(a.tab));
            QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B1v")->Value(), newB2v, 1e-9);
            return;
        }
        QVERIFY(a.tab->runLineOffered());
        QVERIFY(take->isVisibleTo(a.tab));
        QVERIFY(
            named<QLabel>(a.tab, "ИсточникУглов")->text().startsWith(QStringLiteral("Углы введены вручную")));
        const DrivelineEntry kept = a.tab->entry();
        QCOMPARE(kept.byShafts, typed.byShafts);
        QCOMPARE(kept.phaseDeg, typed.phaseDeg);
        QCOMPARE(kept.joints.size(), typed.joints.size());
        QCOMPARE(kept.shafts.size(), typed.shafts.size());
        for (std::size_t k = 0; k < typed.joints.size(); ++k)
            QCOMPARE(kept.joints[k].BvDeg, typed.joints[k].BvDeg);

        take->click();
        QVERIFY(!take->isVisibleTo(a.tab));
        QVERIFY(!a.tab->byShafts());
        QCOMPARE(a.tab->jointCount(), 2);
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B1v")->Value(), newB2v, 1e-9);
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->Value(), 0.0);
        QVERIFY(named<QLabel>(a.tab, "ИсточникУглов")->text().startsWith(QStringLiteral("Из расчёта углов")));
        // Taken, the line is the run's again: the next run replaces it without asking.
        mainTabs(a.w)->setCurrentIndex(0);
        named<TbsSkinNumericEdit>(a.w->page<TabVvod>(), "NE_AltsG_Вар1")->setValue(1);
        named<QPushButton>(a.w->page<TabAngles>(), "РасчитатьУгВар1")->click();
        a.showTab();
        QVERIFY(!take->isVisibleTo(a.tab));
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_B1v")->Value(), 4.0, 1e-9);
    }

    // Typed values stay until their source changes; the input's speed follows NE_nMax when it changes.
    void typedValuesStay()
    {
        AnalysisWindow a;
        a.showTab();
        named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->setText(QStringLiteral("-2"));
        QCOMPARE(named<QLabel>(a.tab, "ИсточникУглов")->text(), QStringLiteral("Углы введены вручную"));
        mainTabs(a.w)->setCurrentIndex(0);
        a.showTab();
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->Value(), -2.0);
        named<TbsSkinNumericEdit>(a.w->page<TabVvod>(), "NE_nMax")->setValue(2500);
        mainTabs(a.w)->setCurrentIndex(0);
        a.showTab();
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_n")->Value(), 2500.0);
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->Value(), -2.0);
    }

    // The output chart follows the phase; the optimum button sets the phase and lowers the fluctuation.
    void phaseAndOptimum()
    {
        AnalysisWindow a;
        a.showTab();
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        const QList<QPointF> inPhase = named<QLineSeries>(a.tab, "SeriesW3")->points();
        const QList<QPointF> accelInPhase = named<QLineSeries>(a.tab, "SeriesE3")->points();
        QCOMPARE(inPhase.size(), 361);
        const double before = a.w->session().driveline.result.fluctuation;

        named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->setText(QStringLiteral("45"));
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QVERIFY(named<QLineSeries>(a.tab, "SeriesW3")->points() != inPhase);
        QVERIFY(named<QLineSeries>(a.tab, "SeriesE3")->points() != accelInPhase);
        QVERIFY(a.w->session().driveline.result.fluctuation > before);
        // The input shaft's line is flat at ω1 = 100π.
        QCOMPARE_NEAR(named<QLineSeries>(a.tab, "SeriesW1")->points().at(100).y(), 100 * M_PI, 1e-9);

        named<QPushButton>(a.tab, "ОптимальнаяФаза")->click();
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->Value(), 3.8235, 0.005);
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->text(), QStringLiteral("3,82"));
        const double after = a.w->session().driveline.result.fluctuation;
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 !< %2").arg(after).arg(before)));
        QCOMPARE_NEAR(after, 0.0024063244, 1e-8);
        QCOMPARE(a.cell(TabAnalysis::RowFluctuation, TabAnalysis::ColExact), QStringLiteral("0,00241"));
    }

    // A component of 90° is refused with its message; the figures of the last run stay.
    void refusedInput()
    {
        AnalysisWindow a;
        a.showTab();
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        named<TbsSkinNumericEdit>(a.tab, "NE_B1v")->setValue(90);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(a.fx->messages->messages.size(), 1);
        QCOMPARE(a.fx->messages->messages[0].type, MessageService::Type::Error);
        QCOMPARE(a.cell(TabAnalysis::RowBeta1, TabAnalysis::ColExact), QStringLiteral("04,16"));
    }

    // The report: exactly the twelve paragraphs with the box off; with it on, the analysis follows the
    // date line, and the outer tab is back where it was.
    void report()
    {
        AnalysisWindow a;
        a.showTab();
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        mainTabs(a.w)->setCurrentIndex(0);
        innerTabs(a.w)->setCurrentWidget(a.w->page<TabReport>());
        QVERIFY(!named<QCheckBox>(a.w->page<TabReport>(), "ОтчётАнализ")->isChecked());
        QTemporaryDir out;
        auto write = [&](const QString& name) {
            const QString file = out.filePath(name);
            reportDialog(a.w)->answer = [file](TspSkinSaveDialog& d) {
                d.FileName = file;
                d.FilterIndex = 1;
                return true;
            };
            named<QPushButton>(a.w->page<TabReport>(), "SpeedButton1")->click();
            return documentTexts(file);
        };
        const QStringList plain = write(QStringLiteral("plain.docx"));
        QCOMPARE(plain.size(), 12);
        QVERIFY(plain.last().startsWith(QStringLiteral("日期： ")));

        named<QCheckBox>(a.w->page<TabReport>(), "ОтчётАнализ")->setChecked(true);
        const QStringList withAnalysis = write(QStringLiteral("analysis.docx"));
        QCOMPARE(withAnalysis.mid(0, 12), plain);
        QCOMPARE(withAnalysis.size(), 12 + 1 + 7);
        QCOMPARE(withAnalysis.at(12), QString()); // the tab's picture
        QVERIFY(withAnalysis.at(13).startsWith(QStringLiteral("Анализ карданной передачи: B1v= 04,00")));
        QVERIFY(withAnalysis.at(16).startsWith(QStringLiteral("Крутильное возбуждение: 243,0 рад/с²")));
        QVERIFY(withAnalysis.at(16).endsWith(QStringLiteral("OK")));
        QCOMPARE(mainTabs(a.w)->currentIndex(), 0);
    }

    // The two-joint line of the scheme-1 run gives the figures of the two-joint calculation itself.
    void twoJointLineAsTheTwoJointCalculation()
    {
        AnalysisWindow a;
        a.showTab();
        named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->setValue(20);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        DrivelineInput in;
        in.B1vDeg = 4;
        in.B1hDeg = named<TbsSkinNumericEdit>(a.tab, "NE_B1h")->Value();
        in.B2vDeg = 3;
        in.B2hDeg = named<TbsSkinNumericEdit>(a.tab, "NE_B2h")->Value();
        in.nPerMin = 3000;
        in.phaseDeg = 20;
        in.steps = 360;
        const DrivelineResult two = CalcDriveline(in);
        const DrivelineNResult& r = a.w->session().driveline.result;
        QCOMPARE_NEAR(r.torsional, two.torsional, 1e-9);
        QCOMPARE_NEAR(r.intermediates[0].inertiaDriving, two.inertiaDriving, 1e-9);
        QCOMPARE_NEAR(r.intermediates[0].inertiaDriven, two.inertiaDriven, 1e-9);
        QCOMPARE_NEAR(r.fluctuation, two.fluctuation, 1e-12);
        QCOMPARE_NEAR(r.intermediates[0].optimalPhaseDeg, two.optimalPhaseDeg, 1e-9);
        QCOMPARE_NEAR(r.planarTorsional, two.planarTorsional, 1e-9);
        QCOMPARE(r.samples.size(), two.samples.size());
        QCOMPARE_NEAR(r.samples[123].w[2], two.samples[123].w3, 1e-9);
        QCOMPARE_NEAR(r.samples[123].e[2], two.samples[123].e3, 1e-9);
    }

    // A three-joint truck line typed per shaft: its joints' angles, the excitation at the output and at
    // both ends of both intermediate shafts, each judged against its limit.
    void threeJointLineByShafts_data()
    {
        QTest::addColumn<double>("torsionalLimit");
        QTest::addColumn<double>("inertiaLimit");
        QTest::addColumn<bool>("torsionalOk");
        QTest::addColumn<QList<bool>>("endsOk"); // driving, driven of shaft 1, then of shaft 2
        QTest::newRow("usual limits: the output over 300")
            << 300.0 << 1000.0 << false << QList<bool>{true, true, true, true};
        QTest::newRow("strict inertia limit: joint 1's end over it")
            << 330.0 << 300.0 << true << QList<bool>{false, true, true, true};
        QTest::newRow("inertia limit between the ends")
            << 327.0 << 200.0 << false << QList<bool>{false, false, false, true};
    }
    void threeJointLineByShafts()
    {
        QFETCH(double, torsionalLimit);
        QFETCH(double, inertiaLimit);
        QFETCH(bool, torsionalOk);
        QFETCH(QList<bool>, endsOk);
        AnalysisWindow a;
        a.showTab();
        enterShafts(a.tab, kTruckLine);
        named<TbsSkinNumericEdit>(a.tab, "NE_n")->setValue(2500);
        // The limits are settings of every later window: put back whatever happens here.
        const auto usualLimits = qScopeGuard([&a] {
            named<TbsSkinNumericEdit>(a.tab, "NE_ПределКрут")->setValue(300);
            named<TbsSkinNumericEdit>(a.tab, "NE_ПределИнерц")->setValue(1000);
        });
        named<TbsSkinNumericEdit>(a.tab, "NE_ПределКрут")->setValue(torsionalLimit);
        named<TbsSkinNumericEdit>(a.tab, "NE_ПределИнерц")->setValue(inertiaLimit);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QVERIFY(a.fx->messages->messages.isEmpty());

        const DrivelineRun& run = a.w->session().driveline;
        QVERIFY(run.done);
        QVERIFY(run.entry.byShafts);
        QCOMPARE(int(run.input.joints.size()), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE_NEAR(run.input.joints[k].BvDeg, kTruckJoints[k].BvDeg, 1e-9);
            QCOMPARE_NEAR(run.input.joints[k].BhDeg, kTruckJoints[k].BhDeg, 1e-9);
        }
        const DrivelineNResult& r = run.result;
        // The script's peaks are finite differences on a grid refined by a parabola: 1e-3 rad/s².
        QCOMPARE_NEAR(r.torsional, 327.17079552308303, 1e-3);
        QCOMPARE_NEAR(r.intermediates[0].inertiaDriving, 339.542530681548, 1e-3);
        QCOMPARE_NEAR(r.intermediates[0].inertiaDriven, 208.82931884695626, 1e-3);
        QCOMPARE_NEAR(r.intermediates[1].inertiaDriving, 208.82931850233538, 1e-3);
        QCOMPARE_NEAR(r.intermediates[1].inertiaDriven, 135.72421726004197, 1e-3);
        QCOMPARE_NEAR(r.fluctuation, 0.004773476653483266, 1e-8);

        using T = TabAnalysis;
        QCOMPARE(a.cell(T::RowBeta1, T::ColExact), QStringLiteral("04,03"));
        QCOMPARE(a.cell(T::RowBeta2, T::ColExact), QStringLiteral("03,16"));
        QCOMPARE(a.cell(T::RowBeta3, T::ColExact), QStringLiteral("02,55"));
        QCOMPARE(a.cell(T::RowShares, T::ColExact), QStringLiteral("339,3 / 208,7 / 135,7"));
        QCOMPARE(a.cell(T::RowTorsional, T::ColExact), QStringLiteral("327,2"));
        QCOMPARE(a.cell(T::inertiaRow(1, true), T::ColExact), QStringLiteral("339,5"));
        QCOMPARE(a.cell(T::inertiaRow(2, false), T::ColExact), QStringLiteral("135,7"));
        QVERIFY(a.cell(T::inertiaRow(2, false), T::ColName).contains(QStringLiteral("вал 2, ведомый")));
        // A three-joint line has no fourth joint and no third intermediate shaft.
        QVERIFY(!named<QTableWidget>(a.tab, "ТаблицаАнализа")->isRowHidden(T::RowBeta3));
        QVERIFY(named<QTableWidget>(a.tab, "ТаблицаАнализа")->isRowHidden(T::RowBeta4));
        QVERIFY(!named<QTableWidget>(a.tab, "ТаблицаАнализа")->isRowHidden(T::inertiaRow(2, false)));
        QVERIFY(named<QTableWidget>(a.tab, "ТаблицаАнализа")->isRowHidden(T::inertiaRow(3, true)));

        auto judged = [&](int row, bool ok) {
            QCOMPARE(a.cell(row, T::ColVerdict), ok ? QStringLiteral("OK") : QStringLiteral("NO"));
            QCOMPARE(a.colour(row), ok ? kGreen : kRed);
        };
        judged(T::RowTorsional, torsionalOk);
        judged(T::inertiaRow(1, true), endsOk[0]);
        judged(T::inertiaRow(1, false), endsOk[1]);
        judged(T::inertiaRow(2, true), endsOk[2]);
        judged(T::inertiaRow(2, false), endsOk[3]);

        // Every shaft's speed is drawn, the output's acceleration beside it.
        QLineSeries* output = nullptr;
        for (QAbstractSeries* series : named<QChartView>(a.tab, "ГрафикСкоростей")->chart()->series())
            if (series->objectName() == QStringLiteral("SeriesW4"))
                output = static_cast<QLineSeries*>(series);
        QVERIFY(output);
        QCOMPARE(output->name(), QStringLiteral("выходной вал"));
        QCOMPARE(output->points().size(), 361);
        QCOMPARE_NEAR(output->points().at(40).y(), r.samples[40].w[3], 1e-12);
        QCOMPARE_NEAR(named<QLineSeries>(a.tab, "SeriesE3")->points().at(40).y(), r.samples[40].e[3], 1e-12);
    }

    // Switching the entry converts the line exactly, both ways, and changes neither the line's figures
    // nor the mark of the figures or the angles' source.
    void entrySwitchConvertsExactly_data()
    {
        QTest::addColumn<Shafts>("shafts");
        QTest::addColumn<Joints>("joints"); // the same line's components (script)
        QTest::newRow("three joints, the truck line") << kTruckLine << kTruckJoints;
        QTest::newRow("four joints, the long truck line") << kLongLine << kLongJoints;
    }
    void entrySwitchConvertsExactly()
    {
        QFETCH(Shafts, shafts);
        QFETCH(Joints, joints);
        const int n = int(joints.size());
        AnalysisWindow a;
        a.showTab();
        enterShafts(a.tab, shafts);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        const double fluctuation = a.w->session().driveline.result.fluctuation;
        const QString source = named<QLabel>(a.tab, "ИсточникУглов")->text();
        QLabel* stale = a.tab->findChild<QLabel*>(QStringLiteral("РезультатыУстарели"));

        entryChoice(a.tab)->setCurrentIndex(0); // per joint
        QVERIFY(!a.tab->byShafts());
        QCOMPARE(a.tab->jointCount(), n);
        QCOMPARE_NEAR(shaftField(a.tab, 0, true)->Value(), shafts[0].slopeDeg, 1e-9);
        QCOMPARE_NEAR(shaftField(a.tab, 0, false)->Value(), shafts[0].planDeg, 1e-9);
        for (int k = 1; k <= n; ++k) {
            QCOMPARE_NEAR(jointField(a.tab, k, true)->Value(), joints[k - 1].BvDeg, 1e-9);
            QCOMPARE_NEAR(jointField(a.tab, k, false)->Value(), joints[k - 1].BhDeg, 1e-9);
        }
        QVERIFY(!stale->isVisibleTo(a.tab));
        QCOMPARE(named<QLabel>(a.tab, "ИсточникУглов")->text(), source);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE_NEAR(a.w->session().driveline.result.fluctuation, fluctuation, 1e-12);

        entryChoice(a.tab)->setCurrentIndex(1); // per shaft again
        QVERIFY(a.tab->byShafts());
        for (int s = 0; s <= n; ++s) {
            QCOMPARE_NEAR(shaftField(a.tab, s, true)->Value(), shafts[s].slopeDeg, 1e-9);
            QCOMPARE_NEAR(shaftField(a.tab, s, false)->Value(), shafts[s].planDeg, 1e-9);
        }

        // The other way: typed per joint, shown per shaft.
        AnalysisWindow b;
        b.showTab();
        enterJoints(b.tab, shafts[0], joints);
        entryChoice(b.tab)->setCurrentIndex(1);
        QVERIFY(b.fx->messages->messages.isEmpty());
        for (int s = 0; s <= n; ++s) {
            QCOMPARE_NEAR(shaftField(b.tab, s, true)->Value(), shafts[s].slopeDeg, 1e-9);
            QCOMPARE_NEAR(shaftField(b.tab, s, false)->Value(), shafts[s].planDeg, 1e-9);
        }
    }

    // A line that has no form in the other entry stays as typed, with the choice put back and a message.
    void entrySwitchRefused()
    {
        AnalysisWindow a;
        a.showTab();
        // Joint 2 bending on by 80° after joint 1's 80° (a W): shaft 2 would run backwards.
        enterJoints(a.tab, {}, {{80, 0}, {-80, 0}});
        entryChoice(a.tab)->setCurrentIndex(1);
        QCOMPARE(a.fx->messages->messages.size(), 1);
        QCOMPARE(a.fx->messages->messages[0].type, MessageService::Type::Error);
        QCOMPARE(entryChoice(a.tab)->currentIndex(), 0);
        QVERIFY(!a.tab->byShafts());
        QCOMPARE(named<TbsSkinNumericEdit>(a.tab, "NE_B2v")->Value(), -80.0);
    }

    // Shafts that would need a joint of 90° or more are refused by the run: the message says so and
    // the figures of the last run stay.
    void refusedShaftEntry()
    {
        AnalysisWindow a;
        a.showTab();
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        enterShafts(a.tab, {{0, 0}, {60, 0}, {-60, 0}}); // joint 2 would bend by 120°
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(a.fx->messages->messages.size(), 1);
        QCOMPARE(a.fx->messages->messages[0].type, MessageService::Type::Error);
        QVERIFY(a.fx->messages->messages[0].text.contains(QStringLiteral("90")));
        QVERIFY(!a.w->session().driveline.entry.byShafts);
        QCOMPARE(a.cell(TabAnalysis::RowBeta1, TabAnalysis::ColExact), QStringLiteral("04,16"));
    }

    // Joints are added and removed at the axle's end, two to four of them, in either entry.
    void jointCountBounds_data()
    {
        QTest::addColumn<bool>("byShafts");
        QTest::newRow("per joint") << false;
        QTest::newRow("per shaft") << true;
    }
    void jointCountBounds()
    {
        QFETCH(bool, byShafts);
        AnalysisWindow a;
        a.showTab();
        entryChoice(a.tab)->setCurrentIndex(byShafts ? 1 : 0);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QPushButton* add = button(a.tab, QStringLiteral("ДобавитьШарнир"));
        QPushButton* remove = button(a.tab, QStringLiteral("УдалитьШарнир"));
        QLabel* stale = a.tab->findChild<QLabel*>(QStringLiteral("РезультатыУстарели"));
        QCOMPARE(a.tab->jointCount(), 2);
        QVERIFY(!remove->isEnabled());
        remove->click();
        QCOMPARE(a.tab->jointCount(), 2);
        QVERIFY(!stale->isVisibleTo(a.tab));

        const double outputSlope = shaftField(a.tab, 2, true)->Value();
        add->click();
        QCOMPARE(a.tab->jointCount(), 3);
        QVERIFY(stale->isVisibleTo(a.tab));
        QCOMPARE(named<QLabel>(a.tab, "ИсточникУглов")->text(), QStringLiteral("Углы введены вручную"));
        QVERIFY(field(a.tab, QStringLiteral("NE_Фаза2"))->isVisibleTo(a.tab));
        QVERIFY(!field(a.tab, QStringLiteral("NE_Фаза3"))->isVisibleTo(a.tab));
        QVERIFY((byShafts ? shaftField(a.tab, 3, true) : jointField(a.tab, 3, true))->isVisibleTo(a.tab));
        // The added joint is straight: the new output shaft continues the old one.
        if (byShafts)
            QCOMPARE(shaftField(a.tab, 3, true)->Value(), outputSlope);
        else
            QCOMPARE(jointField(a.tab, 3, true)->Value(), 0.0);
        add->click();
        QCOMPARE(a.tab->jointCount(), 4);
        QVERIFY(!add->isEnabled());
        add->click();
        QCOMPARE(a.tab->jointCount(), 4);
        DrivelineEntry e = a.tab->entry();
        QCOMPARE(int(byShafts ? e.shafts.size() : e.joints.size()), byShafts ? 5 : 4);
        QCOMPARE(int(e.phaseDeg.size()), 3);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(int(a.w->session().driveline.result.joints.size()), 4);
        QVERIFY(
            !named<QTableWidget>(a.tab, "ТаблицаАнализа")->isRowHidden(TabAnalysis::inertiaRow(3, false)));

        remove->click();
        remove->click();
        QCOMPARE(a.tab->jointCount(), 2);
        QVERIFY(!remove->isEnabled());
        QVERIFY(add->isEnabled());
        QVERIFY(!field(a.tab, QStringLiteral("NE_Фаза2"))->isVisibleTo(a.tab));
        e = a.tab->entry();
        QCOMPARE(int(byShafts ? e.shafts.size() : e.joints.size()), byShafts ? 3 : 2);
        QCOMPARE(int(e.phaseDeg.size()), 1);
    }

    // The optimal phases button turns every intermediate shaft's yokes to the optimum: the three-joint
    // truck line then runs uniformly (its closed-form optimum is 0).
    void optimalPhasesLowerTheFluctuation()
    {
        AnalysisWindow a;
        a.showTab();
        enterShafts(a.tab, kTruckLine);
        named<TbsSkinNumericEdit>(a.tab, "NE_n")->setValue(2500);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        const double before = a.w->session().driveline.result.fluctuation;
        const std::vector<double> optimal = DrivelineOptimalPhases(a.w->session().driveline.result);
        named<QPushButton>(a.tab, "ОптимальнаяФаза")->click();
        QCOMPARE_NEAR(named<TbsSkinNumericEdit>(a.tab, "NE_Фаза")->Value(), optimal[0], 1e-9);
        QCOMPARE_NEAR(field(a.tab, QStringLiteral("NE_Фаза2"))->Value(), optimal[1], 1e-9);
        const double after = a.w->session().driveline.result.fluctuation;
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 !< %2").arg(after).arg(before)));
        QCOMPARE_NEAR(after, 0.0, 1e-9);
        QCOMPARE(a.cell(TabAnalysis::RowFluctuation, TabAnalysis::ColExact), QStringLiteral("0,00000"));
        QVERIFY(!a.tab->findChild<QLabel*>(QStringLiteral("РезультатыУстарели"))->isVisibleTo(a.tab));
    }

    // The last three rows hold the optimum in the exact column and, in the planar one, the yokes phased
    // to the bending planes, which the planar formula takes: no optimum, as the three-joint truck line
    // shows (by hand from the script's figures: its planes 7.1299°, 161.6089°, 168.7415° give the phases
    // 25.52° and −7.13°, its working angles βE² = 0.0038842 rad² and βE = 3.571°, where the optimum leaves
    // 0). Each caption names both, whole within its column.
    void planarPhasesNamedForWhatTheyAre()
    {
        using T = TabAnalysis;
        AnalysisWindow a;
        a.showTab();
        auto* table = named<QTableWidget>(a.tab, "ТаблицаАнализа");
        auto captions = [&] {
            QStringList texts;
            for (int row : {T::RowOptimalPhase, T::RowOptimalFluctuation, T::RowOptimalEquivalent}) {
                texts << a.cell(row, T::ColName);
                const int needed = QFontMetrics(table->font()).horizontalAdvance(texts.last()) + 8;
                if (needed > table->columnWidth(T::ColName))
                    texts.last() += QStringLiteral(" (cut: %1 px)").arg(needed);
            }
            return texts;
        };
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(captions(),
                 (QStringList{"Фаза: оптимальная | по плоскостям изгиба, град",
                              "Неравномерность при этой фазе", "Эквивалентный угол при этой фазе, град"}));

        enterShafts(a.tab, kTruckLine);
        named<TbsSkinNumericEdit>(a.tab, "NE_n")->setValue(2500);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QCOMPARE(captions(),
                 (QStringList{"Фазы: оптимальные | по плоскостям изгиба, град",
                              "Неравномерность при этих фазах", "Эквивалентный угол при этих фазах, град"}));
        QCOMPARE(a.cell(T::RowOptimalPhase, T::ColPlanar), QStringLiteral("25,5 / -7,1"));
        QCOMPARE(a.cell(T::RowOptimalFluctuation, T::ColPlanar), QStringLiteral("0,00388"));
        QCOMPARE(a.cell(T::RowOptimalFluctuation, T::ColExact), QStringLiteral("0,00000"));
        QCOMPARE(a.cell(T::RowOptimalEquivalent, T::ColPlanar), QStringLiteral("03,57"));
    }

    // The sketch draws the line of the run with every joint's working angle written at it.
    void sketchIsDrawn()
    {
        AnalysisWindow a;
        a.w->show();
        a.showTab();
        auto* sketch = a.tab->findChild<DrivelineSketch*>(QStringLiteral("ЭскизПередачи"));
        QVERIFY(sketch);
        auto ink = [sketch] {
            const QImage image = sketch->grab().toImage();
            int count = 0;
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    count += QColor(image.pixel(x, y)).lightness() < 200;
            return count;
        };
        const int empty = ink();
        QCOMPARE(sketch->texts().size(), 2); // the views' titles only

        enterShafts(a.tab, kTruckLine);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        QApplication::processEvents();
        const int drawn = ink();
        // Four shafts 5 to 6 pixels thick over about 500 pixels in each view: thousands of pixels.
        QVERIFY2(drawn > empty + 4000, qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(empty)));
        const QStringList texts = sketch->texts();
        QVERIFY(texts.contains(QStringLiteral("β1 = 4,03°")));
        QVERIFY(texts.contains(QStringLiteral("β2 = 3,16°")));
        QVERIFY(texts.contains(QStringLiteral("β3 = 2,55°")));
        QCOMPARE(texts.size(), 2 + 3);
    }

    // With the box on, the report carries the three-joint line as entered: its picture, then its lines.
    void reportOfThreeJointLine()
    {
        AnalysisWindow a;
        a.showTab();
        enterShafts(a.tab, kTruckLine);
        named<TbsSkinNumericEdit>(a.tab, "NE_n")->setValue(2500);
        named<TbsSkinNumericEdit>(a.tab, "NE_ПределКрут")->setValue(300);
        named<TbsSkinNumericEdit>(a.tab, "NE_ПределИнерц")->setValue(1000);
        named<QPushButton>(a.tab, "РассчитатьАнализ")->click();
        mainTabs(a.w)->setCurrentIndex(0);
        innerTabs(a.w)->setCurrentWidget(a.w->page<TabReport>());
        QTemporaryDir out;
        auto write = [&](const QString& name) {
            const QString file = out.filePath(name);
            reportDialog(a.w)->answer = [file](TspSkinSaveDialog& d) {
                d.FileName = file;
                d.FilterIndex = 1;
                return true;
            };
            named<QPushButton>(a.w->page<TabReport>(), "SpeedButton1")->click();
            return documentTexts(file);
        };
        QCOMPARE(write(QStringLiteral("plain.docx")).size(), 12);
        named<QCheckBox>(a.w->page<TabReport>(), "ОтчётАнализ")->setChecked(true);
        const QStringList texts = write(QStringLiteral("analysis.docx"));
        // The picture, the shafts and the joints' components, working angles, fluctuation, torsional,
        // four shaft ends, optimal phases.
        QCOMPARE(texts.size(), 12 + 1 + 2 + 1 + 1 + 1 + 4 + 1);
        QCOMPARE(texts.at(12), QString());
        QCOMPARE(texts.at(13), QStringLiteral("Анализ карданной передачи по углам валов (наклон / угол в "
                                              "плане): вал 0 -03,00 / 00,00, вал 1 01,00 / 00,50, вал 2 "
                                              "04,00 / -00,50, вал 3 01,50 / 00,00 град; n= 2500 об/мин; "
                                              "фазы вилок валов 1 / 2: 0,00 / 0,00 град"));
        QVERIFY(texts.at(14).startsWith(QStringLiteral("Составляющие углов шарниров: B1v= 04,00, B1h= 00,50, "
                                                       "B2v= -03,00, B2h= 01,00, B3v= -02,50")));
        QVERIFY(
            texts.at(15).startsWith(QStringLiteral("Рабочие углы шарниров β1= 04,03, β2= 03,16, β3= 02,55 "
                                                   "град")));
        QCOMPARE(texts.at(17), QStringLiteral("Крутильное возбуждение: 327,2 рад/с² (плоская оценка 326,9), "
                                              "предел 300 — NO"));
        QVERIFY(
            texts.at(21).startsWith(QStringLiteral("Инерционное возбуждение, вал 2, ведомый конец: 135,7")));
        QVERIFY(texts.at(22).startsWith(QStringLiteral("Оптимальные фазы вилок валов 1 / 2: ")));
    }
};

QTEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
