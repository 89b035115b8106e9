// The drive line analysis tab in the main window: filled from a scheme-1 angles run and the input tab,
// verdicts against the limits, the output chart following the phase, the optimal phase, the limits kept
// as settings, and the report with and without the analysis.
//
// Reference values: the scheme-1 example of the angles tab (Betv 5, AltsA 2, AltsG 1, AltoA 0.5, AltoG 0,
// Ltopmax 30, Ltopmin 10, Lcard 1000) gives B1v 3, B1h 0.6457628, B2v 4, B2h 1.1457628 (python3, see
// tst_angles); at n 3000 tests/ref/driveline_ref.py gives torsional 242.955 rad/s², inertia 283.208 and
// 520.707 rad/s², fluctuation 0.0024616 at phase 0 and 0.0024063 at the optimum, -3.8235°.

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
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include "UnitGlavn.h"
#include "numericedit.h"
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
        tab = w->АнализПередачи;
        if (!fx->connectDatabase())
            qFatal("the test database does not connect");
        TabVvod* in = w->Вар1Ввод;
        {
            // The inputs below are the test's own: choosing the set must not load the stored values.
            const QSignalBlocker quiet(in->ComboBox_Данные);
            in->ComboBox_Данные->setCurrentIndex(0);
        }
        in->ВыборВарРасч->setItemIndex(1);
        in->NE_Betv_Вар2->setValue(5);
        in->NE_AltsA_Вар1->setValue(2);
        in->NE_AltsG_Вар1->setValue(1);
        in->NE_AltoA_Вар1->setValue(0.5);
        in->NE_AltoG_Вар1->setValue(0);
        in->NE_Ltopmax_Вар1->setValue(30);
        in->NE_Ltopmin_Вар1->setValue(10);
        in->NE_Ls_Вар2->setValue(1000);
        in->NE_Ls_Вар1->setValue(1000);
        in->NE_nMax->setValue(3000);
        w->Вар1РасчУглСилМомент->РасчитатьУгВар1->click();
        fx->messages->clear();
    }

    void showTab() { w->ЗакладкиГлавные->setCurrentWidget(tab); }
    QString cell(int row, int column) const { return tab->ТаблицаАнализа->item(row, column)->text(); }
    QColor colour(int row) const
    {
        return tab->ТаблицаАнализа->item(row, TabAnalysis::ColVerdict)->foreground().color();
    }
};

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

} // namespace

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
        for (TbsSkinNumericEdit* f : {a.tab->NE_B1v, a.tab->NE_B1h, a.tab->NE_B2v, a.tab->NE_B2h})
            f->setValue(angle);
        a.tab->NE_Фаза->setValue(phase);
        a.tab->РассчитатьАнализ->click();
        QApplication::processEvents();
        for (QChartView* view : {a.tab->ГрафикСкоростей, a.tab->ГрафикУскорения}) {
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
        a.tab->РассчитатьАнализ->click();
        QVERIFY(!stale->isVisible());
        f->setValue(f->Value() + 1);
        QVERIFY(stale->isVisible());
        QVERIFY(stale->text().contains(QStringLiteral("изменены")));
        a.tab->РассчитатьАнализ->click();
        QVERIFY(!stale->isVisible());
    }

    void tabPlace()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QTabWidget* outer = fx.window->ЗакладкиГлавные;
        QCOMPARE(outer->count(), 3);
        QCOMPARE(outer->indexOf(fx.window->РасчКритЧастКард), 1);
        QCOMPARE(outer->indexOf(fx.window->АнализПередачи), 2);
        QCOMPARE(outer->tabText(2), QStringLiteral("Анализ карданной передачи"));
        QCOMPARE(fx.window->АнализПередачи->objectName(), QStringLiteral("АнализПередачи"));
    }

    // The tab takes the run's components and the speed, computes, and judges against the limits.
    void schemeOneRunThenVerdicts()
    {
        AnalysisWindow a;
        a.showTab();
        QCOMPARE_NEAR(a.tab->NE_B1v->Value(), 3.0, 1e-9);
        QCOMPARE_NEAR(a.tab->NE_B1h->Value(), 0.6457628, 1e-6);
        QCOMPARE_NEAR(a.tab->NE_B2v->Value(), 4.0, 1e-9);
        QCOMPARE_NEAR(a.tab->NE_B2h->Value(), 1.1457628, 1e-6);
        QCOMPARE(a.tab->NE_B1h->text(), QStringLiteral("0,65"));
        QCOMPARE(a.tab->NE_n->Value(), 3000.0);
        QVERIFY(a.tab->ИсточникУглов->text().contains(QStringLiteral("Bres1= 03,07")));

        a.tab->РассчитатьАнализ->click();
        QVERIFY(a.fx->messages->messages.isEmpty());
        QVERIFY(a.w->session.driveline.done);
        QCOMPARE(a.cell(TabAnalysis::RowBeta1, TabAnalysis::ColExact), QStringLiteral("03,07"));
        QCOMPARE(a.cell(TabAnalysis::RowBeta2, TabAnalysis::ColExact), QStringLiteral("04,16"));
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColExact), QStringLiteral("243,0"));
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColPlanar), QStringLiteral("242,6"));
        QCOMPARE(a.cell(TabAnalysis::RowInertiaDriven, TabAnalysis::ColExact), QStringLiteral("520,7"));
        QCOMPARE(a.cell(TabAnalysis::RowFluctuation, TabAnalysis::ColExact), QStringLiteral("0,00246"));
        QCOMPARE(a.cell(TabAnalysis::RowOptimalPhase, TabAnalysis::ColExact), QStringLiteral("-3,82"));

        // 243 ≤ 300, 283 and 521 ≤ 1000: all within.
        for (int row :
             {TabAnalysis::RowTorsional, TabAnalysis::RowInertiaDriving, TabAnalysis::RowInertiaDriven}) {
            QCOMPARE(a.cell(row, TabAnalysis::ColVerdict), QStringLiteral("OK"));
            QCOMPARE(a.colour(row), kGreen);
        }

        // A stricter torsional limit, typed: the verdict turns, and the limit is a setting from now on.
        a.tab->NE_ПределКрут->setText(QStringLiteral("200"));
        a.tab->РассчитатьАнализ->click();
        QCOMPARE(a.cell(TabAnalysis::RowTorsional, TabAnalysis::ColVerdict), QStringLiteral("NO"));
        QCOMPARE(a.colour(TabAnalysis::RowTorsional), kRed);
        QCOMPARE(a.cell(TabAnalysis::RowInertiaDriving, TabAnalysis::ColVerdict), QStringLiteral("OK"));
        QCOMPARE(QSettings(QStringLiteral("Velmar"), QStringLiteral("KardVal"))
                     .value(QStringLiteral("Analysis/TorsionalLimit"))
                     .toDouble(),
                 200.0);
        AnalysisWindow again;
        QCOMPARE(again.tab->NE_ПределКрут->Value(), 200.0);
        QCOMPARE(again.tab->NE_ПределИнерц->Value(), 1000.0);
        again.tab->NE_ПределКрут->setValue(300);
    }

    // Typed values stay until their source changes; the input's speed follows NE_nMax when it changes.
    void typedValuesStay()
    {
        AnalysisWindow a;
        a.showTab();
        a.tab->NE_B2h->setText(QStringLiteral("-2"));
        QCOMPARE(a.tab->ИсточникУглов->text(), QStringLiteral("Углы введены вручную"));
        a.w->ЗакладкиГлавные->setCurrentIndex(0);
        a.showTab();
        QCOMPARE(a.tab->NE_B2h->Value(), -2.0);
        a.w->Вар1Ввод->NE_nMax->setValue(2500);
        a.w->ЗакладкиГлавные->setCurrentIndex(0);
        a.showTab();
        QCOMPARE(a.tab->NE_n->Value(), 2500.0);
        QCOMPARE(a.tab->NE_B2h->Value(), -2.0);
    }

    // The output chart follows the phase; the optimum button sets the phase and lowers the fluctuation.
    void phaseAndOptimum()
    {
        AnalysisWindow a;
        a.showTab();
        a.tab->РассчитатьАнализ->click();
        const QList<QPointF> inPhase = a.tab->SeriesW3->points();
        const QList<QPointF> accelInPhase = a.tab->SeriesE3->points();
        QCOMPARE(inPhase.size(), 361);
        const double before = a.w->session.driveline.result.fluctuation;

        a.tab->NE_Фаза->setText(QStringLiteral("45"));
        a.tab->РассчитатьАнализ->click();
        QVERIFY(a.tab->SeriesW3->points() != inPhase);
        QVERIFY(a.tab->SeriesE3->points() != accelInPhase);
        QVERIFY(a.w->session.driveline.result.fluctuation > before);
        // The input shaft's line is flat at ω1 = 100π.
        QCOMPARE_NEAR(a.tab->SeriesW1->points().at(100).y(), 100 * M_PI, 1e-9);

        a.tab->ОптимальнаяФаза->click();
        QCOMPARE_NEAR(a.tab->NE_Фаза->Value(), -3.8235, 0.005);
        QCOMPARE(a.tab->NE_Фаза->text(), QStringLiteral("-3,82"));
        const double after = a.w->session.driveline.result.fluctuation;
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 !< %2").arg(after).arg(before)));
        QCOMPARE_NEAR(after, 0.0024063244, 1e-8);
        QCOMPARE(a.cell(TabAnalysis::RowFluctuation, TabAnalysis::ColExact), QStringLiteral("0,00241"));
    }

    // A component of 90° is refused with its message; the figures of the last run stay.
    void refusedInput()
    {
        AnalysisWindow a;
        a.showTab();
        a.tab->РассчитатьАнализ->click();
        a.tab->NE_B1v->setValue(90);
        a.tab->РассчитатьАнализ->click();
        QCOMPARE(a.fx->messages->messages.size(), 1);
        QCOMPARE(a.fx->messages->messages[0].type, MessageService::Type::Error);
        QCOMPARE(a.cell(TabAnalysis::RowBeta1, TabAnalysis::ColExact), QStringLiteral("03,07"));
    }

    // The report: exactly the twelve paragraphs with the box off; with it on, the analysis follows the
    // date line, and the outer tab is back where it was.
    void report()
    {
        AnalysisWindow a;
        a.showTab();
        a.tab->РассчитатьАнализ->click();
        a.w->ЗакладкиГлавные->setCurrentIndex(0);
        a.w->ЗакладкиВар1->setCurrentWidget(a.w->Отчёт);
        QVERIFY(!a.w->Отчёт->ОтчётАнализ->isChecked());
        QTemporaryDir out;
        auto write = [&](const QString& name) {
            const QString file = out.filePath(name);
            a.w->SaveDialogWord->answer = [file](TspSkinSaveDialog& d) {
                d.FileName = file;
                d.FilterIndex = 1;
                return true;
            };
            a.w->Отчёт->SpeedButton1->click();
            return documentTexts(file);
        };
        const QStringList plain = write(QStringLiteral("plain.docx"));
        QCOMPARE(plain.size(), 12);
        QVERIFY(plain.last().startsWith(QStringLiteral("日期： ")));

        a.w->Отчёт->ОтчётАнализ->setChecked(true);
        const QStringList withAnalysis = write(QStringLiteral("analysis.docx"));
        QCOMPARE(withAnalysis.mid(0, 12), plain);
        QCOMPARE(withAnalysis.size(), 12 + 1 + 7);
        QCOMPARE(withAnalysis.at(12), QString()); // the tab's picture
        QVERIFY(withAnalysis.at(13).startsWith(QStringLiteral("Анализ карданной передачи: B1v= 03,00")));
        QVERIFY(withAnalysis.at(16).startsWith(QStringLiteral("Крутильное возбуждение: 243,0 рад/с²")));
        QVERIFY(withAnalysis.at(16).endsWith(QStringLiteral("OK")));
        QCOMPARE(a.w->ЗакладкиГлавные->currentIndex(), 0);
    }
};

QTEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
