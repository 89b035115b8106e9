// The drive line over its duty in the main window: the suspension's travel over the last analysis's line,
// the bending critical speeds of one to three pieces, the joints' lives over a duty cycle; each typed and
// read as the user does (fields by name, the drawn texts of tables and captions), with its refusals, its
// stale mark, its figures in the report, a table saved as CSV, and the page in English.
//
// Reference values:
// - travel: the line of tst_calc_travel (gearbox output −3°, the slip shaft 1400 mm at +2°, pinion −4°, one
//   plane, 3000 min⁻¹, the arm's pivot 550 mm ahead of the axle's joint and 60 mm above it, bump 80,
//   rebound 100, 19 positions, the pinion turning with the arm): tests/ref/travel_ref.py gives the worst
//   torsional 4684.55361 rad/s² at full rebound, joint 2's 12.459625° there, joint 1's 8.251180° at full
//   bump, the optimal pinion at 5.838090°. The slip by hand (python3, the joint on the arm's circle about
//   the pivot, the slip shaft's length between the joints): −20.282217 mm at full rebound, −10.715588 at
//   −60 mm and −8.634706 at −50 mm, so with 10 mm of room to shorten the verdict flips at
//   −50 − 10·(10 − 8.634706)/(10.715588 − 8.634706) = −56.561 mm, within on the bump side.
//   The shafts' axes at full rebound and full bump: travel_ref.py, each from its slope as
//   (1, 0, tan slope) normalised.
// - bending: a 90 × 3 mm steel tube (210 GPa, 7850 kg/m³) 1500 mm long, Euler–Bernoulli, pinned ends:
//   (30/π)(π/L)²√(EI/ρA) = 6668.0022, 26672.009, 60012.020 min⁻¹ (tst_calc_bending's closed form);
//   the single-tube tab's formula 11 850 000·√(9² + 8.4²)/150² = 6483.778 min⁻¹, the steel's share
//   √(210e9/7850)/(15800/π) − 1 = +2.8413 %. Two 1200 mm pieces on a 10 kN/mm bearing (the hinge's
//   transcendental equation, tests/ref/bending_ref.py): 906.5388, 1091.0493, 2462.6228 rad/s, i.e.
//   8656.81, 10418.75, 23516.32 min⁻¹.
// - joint life: tst_calc_jointlife's cycle (rating 1000 N·m, 1000 min⁻¹, 3°, 5000 h; shares 50/30/20 %):
//   joint 1 9805.4355 h, joint 2 4855.4825 h, in series 3482.2029 h; point A takes 98.05 % of joint 1's
//   damage (1e-4 of 1.019843e-4 per hour) and 97.11 % of joint 2's; A's peak torques 1000/cos 3° =
//   1001.372 and 1000/cos 6° = 1005.508 N·m; each joint's mean torque 0.5·1000 + 0.3·500 = 650 N·m.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "UnitGlavn.h"
#include "drivelinesketch.h"
#include "language.h"
#include "numericedit.h"
#include "savedialog.h"
#include "support/docxtexts.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabbending.h"
#include "tabinput.h"
#include "tabjointlife.h"
#include "tabreport.h"
#include "tabtravel.h"
#include "testsupport.h"

namespace {

/// The connected window, shown.
struct DutyWindow {
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    TFormGlavn* w = nullptr;

    DutyWindow()
    {
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        fx->connectOrAbort();
        w->show();
        fx->messages->clear();
    }
    template <class T> T* show()
    {
        T* page = w->page<T>();
        mainTabs(w)->setCurrentWidget(page);
        return page;
    }
    /// Types a drive line per shaft (slopes; plans 0) on the analysis tab and runs it.
    void runAnalysis(const QList<double>& slopes, double nPerMin)
    {
        TabAnalysis* a = show<TabAnalysis>();
        named<QComboBox>(a, "ВводУглов")->setCurrentIndex(1);
        while (a->jointCount() < slopes.size() - 1)
            click(a, "ДобавитьШарнир");
        while (a->jointCount() > slopes.size() - 1)
            click(a, "УдалитьШарнир");
        for (int s = 0; s < slopes.size(); ++s) {
            named<TbsSkinNumericEdit>(a, QStringLiteral("NE_Вал%1v").arg(s))->setValue(slopes[s]);
            named<TbsSkinNumericEdit>(a, QStringLiteral("NE_Вал%1h").arg(s))->setValue(0);
        }
        named<TbsSkinNumericEdit>(a, "NE_n")->setValue(nPerMin);
        click(a, "РассчитатьАнализ");
    }
    QStringList errors() const
    {
        QStringList out;
        for (const auto& m : fx->messages->messages)
            if (m.type == MessageService::Type::Error)
                out << m.text;
        return out;
    }
};

void type(QWidget* page, const QString& name, double value)
{
    named<TbsSkinNumericEdit>(page, name)->setValue(value);
}

QString cell(QWidget* page, const char* table, int row, int column)
{
    const QTableWidgetItem* item = named<QTableWidget>(page, table)->item(row, column);
    return item ? item->text() : QString();
}

/// The row of `table` whose first cell starts with `name`; −1 when none does.
int rowNamed(QWidget* page, const char* table, const QString& name)
{
    auto* t = named<QTableWidget>(page, table);
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name))
            return r;
    return -1;
}

QStringList rowTexts(QWidget* page, const char* table, int row)
{
    auto* t = named<QTableWidget>(page, table);
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

double shownNumber(const QString& text)
{
    return QLocale().toDouble(text);
}

bool staleShown(QWidget* page)
{
    return named<QLabel>(page, "РезультатыУстарели")->isVisibleTo(page);
}

// The travel reference line: −3°, 2°, −4° in one plane at 3000 min⁻¹.
const QList<double> kTravelLine{-3, 2, -4};

} // namespace

class TestDutyPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    // The arm's travel over the reference line, 10 mm of room for the slip to shorten: the worst of
    // each figure where it is worst, the slip's verdict flipping between −60 and −50 mm, the optimal
    // pinion angle, and the charts with their limits drawn across the whole travel.
    void travelOverTheAnalysisLine()
    {
        DutyWindow d;
        d.runAnalysis(kTravelLine, 3000);
        TabTravel* page = d.show<TabTravel>();
        type(page, "NE_ШлицСжатие", 10);
        click(page, "РассчитатьХод");
        QVERIFY2(d.fx->messages->messages.isEmpty(), qPrintable(d.fx->messages->texts().join('|')));
        QCOMPARE(named<QLabel>(page, "ЛинияХода")->text(),
                 QStringLiteral("Передача последнего анализа: шарниров 2, n = 3000 мин⁻¹, пределы 300 / 1000 "
                                "рад/с²"));
        const QString pinion = named<QLabel>(page, "ОптимумШестерни")->text();
        QVERIFY2(pinion.contains(QStringLiteral("в передаче -4,00°, оптимальный 5,84°")), qPrintable(pinion));
        QVERIFY2(pinion.contains(QStringLiteral("4684,6 →")), qPrintable(pinion));

        const char* t = "ТаблицаХода";
        QCOMPARE(rowTexts(page, t, rowNamed(page, t, QStringLiteral("Крутильное"))).mid(1, 4),
                 (QStringList{"4684,6", "-100,0", "300", "NO"}));
        QCOMPARE(rowTexts(page, t, rowNamed(page, t, QStringLiteral("Рабочий угол шарнира 1"))).mid(1, 2),
                 (QStringList{"8,25", "80,0"}));
        QCOMPARE(rowTexts(page, t, rowNamed(page, t, QStringLiteral("Рабочий угол шарнира 2"))).mid(1, 2),
                 (QStringList{"12,46", "-100,0"}));
        QCOMPARE(rowTexts(page, t, rowNamed(page, t, QStringLiteral("Ход шлицев"))).mid(1, 4),
                 (QStringList{"-20,3", "-100,0", QStringLiteral("−10 … +25"), "NO"}));
        const int flip = rowNamed(page, "ТаблицаСменВывода", QStringLiteral("Ход шлицев"));
        QVERIFY(flip >= 0);
        QCOMPARE(rowTexts(page, "ТаблицаСменВывода", flip).mid(1), (QStringList{"-56,6", "OK"}));

        // Two joints drawn, 19 positions each; the limits as lines from full rebound to full bump.
        for (int k = 1; k <= 4; ++k) {
            auto* s = named<QLineSeries>(page, QStringLiteral("SeriesУгол%1").arg(k));
            QCOMPARE(s->isVisible(), k <= 2);
            QCOMPARE(s->count(), k <= 2 ? 19 : 0);
        }
        QCOMPARE(named<QLineSeries>(page, "SeriesПределКрут")->points(),
                 (QList<QPointF>{{-100, 300}, {80, 300}}));
        QCOMPARE(named<QLineSeries>(page, "SeriesЗапасУкорочения")->points(),
                 (QList<QPointF>{{-100, -10}, {80, -10}}));
        QCOMPARE(named<QLineSeries>(page, "SeriesШлицы")->count(), 19);

        // The line sketched at both ends of the travel, each under its travel: the angles it writes at
        // the joints, and the shafts it draws (the script's axes, each from its slope: the gearbox
        // output at −3°, the slip shaft and the pinion as they stand there).
        struct End {
            const char* caption;
            const char* sketch;
            QString captionText;
            QStringList angles;
            QList<double> axes; // x, z of the input, the slip shaft, the pinion (y 0)
        };
        const End ends[] = {{"ПодписьОтбоя",
                             "ЭскизОтбоя",
                             QStringLiteral("Полный отбой: ход -100,0 мм"),
                             {QStringLiteral("β1 = 0,88°"), QStringLiteral("β2 = 12,46°")},
                             {0.998629534755, -0.052335956243, 0.999312817421, -0.037066061806,
                              0.967780223456, -0.251796423897}},
                            {"ПодписьСжатия",
                             "ЭскизСжатия",
                             QStringLiteral("Полное сжатие: ход 80,0 мм"),
                             {QStringLiteral("β1 = 8,25°"), QStringLiteral("β2 = 0,95°")},
                             {0.998629534755, -0.052335956243, 0.995803042337, 0.091522133234, 0.997188436444,
                              0.074934786469}}};
        for (const End& e : ends) {
            auto* caption = named<QLabel>(page, e.caption);
            QCOMPARE(caption->text(), e.captionText);
            QVERIFY(caption->isVisibleTo(page));
            auto* sketch = named<DrivelineSketch>(page, e.sketch);
            QVERIFY(sketch->isVisibleTo(page));
            QCOMPARE(sketch->texts().mid(2), e.angles);
            const std::vector<DrivelineVector> axes = sketch->axes();
            QCOMPARE(int(axes.size()), 3);
            for (int k = 0; k < 3; ++k) {
                QVERIFY(qAbs(axes[k].x - e.axes[2 * k]) < 1e-9);
                QVERIFY(qAbs(axes[k].y) < 1e-12);
                QVERIFY(qAbs(axes[k].z - e.axes[2 * k + 1]) < 1e-9);
            }
        }
    }

    // Nothing to travel over before an analysis (the message names the tab), and the calculation's own
    // refusals; no figure is shown after a refusal.
    void travelRefused_data()
    {
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no analysis run") << false << QString() << 0.0 << "«Анализ карданной передачи»";
        QTest::newRow("one position") << true << "NE_Положений" << 1.0 << "Ход подвески не рассчитан: ";
        QTest::newRow("a bump the arm cannot reach")
            << true << "NE_Сжатие" << 700.0 << "Ход подвески не рассчитан: ";
        QTest::newRow("no slip shaft length")
            << true << "NE_ДлинаВала" << 0.0 << "Ход подвески не рассчитан: ";
    }
    void travelRefused()
    {
        QFETCH(bool, analysis);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, message);
        DutyWindow d;
        if (analysis)
            d.runAnalysis(kTravelLine, 3000);
        TabTravel* page = d.show<TabTravel>();
        if (!field.isEmpty())
            type(page, field, value);
        click(page, "РассчитатьХод");
        QCOMPARE(d.errors().size(), 1);
        QVERIFY2(d.errors().first().contains(message), qPrintable(d.errors().first()));
        QVERIFY(!page->hasRun());
        QCOMPARE(named<QTableWidget>(page, "ТаблицаХода")->rowCount(), 0);
    }

    // The stale mark: an edit of the travel, and another line run on the analysis tab, each make the
    // figures out of date; a run puts them right.
    void travelStale()
    {
        DutyWindow d;
        d.runAnalysis(kTravelLine, 3000);
        TabTravel* page = d.show<TabTravel>();
        click(page, "РассчитатьХод");
        QVERIFY(!staleShown(page) && !page->isStale());
        type(page, "NE_Сжатие", 60);
        QVERIFY(staleShown(page) && page->isStale());
        click(page, "РассчитатьХод");
        QVERIFY(!staleShown(page) && !page->isStale());
        d.runAnalysis({-3, 2, -3}, 3000);
        QVERIFY(page->isStale());
        d.show<TabTravel>();
        QVERIFY(staleShown(page));
    }

    // The three critical speeds as the table shows them: one tube against the closed form, two pieces
    // on a bearing against the hinge's equation; within the mesh's error at 24 elements (the third mode
    // of a pinned tube 1.6e-5 high) and the shown rounding of 0.05 min⁻¹.
    void bendingSpeeds_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<QList<double>>("speeds");
        QTest::newRow("one tube") << 1 << 1500.0 << QList<double>{6668.0022, 26672.009, 60012.020};
        QTest::newRow("two pieces on 10 kN/mm")
            << 2 << 1200.0 << QList<double>{8656.808, 10418.753, 23516.316};
    }
    void bendingSpeeds()
    {
        QFETCH(int, pieces);
        QFETCH(double, lengthMm);
        QFETCH(QList<double>, speeds);
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        named<QComboBox>(page, "ЧислоЧастей")->setCurrentIndex(pieces - 1);
        for (int p = 1; p <= pieces; ++p)
            type(page, QStringLiteral("NE_Длина%1").arg(p), lengthMm);
        type(page, "NE_Жёсткость1", 1e4);
        type(page, "NE_МассаОпоры1", 0);
        named<QCheckBox>(page, "УчётСдвига")->setChecked(false);
        named<QCheckBox>(page, "УчётИнерцииПоворота")->setChecked(false);
        QCOMPARE(named<TbsSkinNumericEdit>(page, "NE_Жёсткость1")->isVisibleTo(page), pieces > 1);
        click(page, "РассчитатьИзгиб");
        QVERIFY2(d.fx->messages->messages.isEmpty(), qPrintable(d.fx->messages->texts().join('|')));
        for (int m = 0; m < 3; ++m)
            QVERIFY2(qAbs(shownNumber(cell(page, "ТаблицаКритических", m, 1)) - speeds[m])
                         <= 2e-5 * speeds[m] + 0.05,
                     qPrintable(cell(page, "ТаблицаКритических", m, 1)));
        // The first mode along the whole line, its largest deflection 1.
        const QList<QPointF> shape = named<QLineSeries>(page, "SeriesФорма1")->points();
        QCOMPARE(shape.first().x(), 0.0);
        QCOMPARE(shape.last().x(), pieces * lengthMm);
        double largest = 0;
        for (const QPointF& p : shape)
            largest = std::max(largest, std::abs(p.y()));
        QCOMPARE(largest, 1.0);
        const QString comparison = named<QLabel>(page, "СравнениеСТрубой")->text();
        QCOMPARE(comparison.contains(QStringLiteral("только для вала из одной части")), pieces > 1);
    }

    // One tube's verdicts and its comparison with the single-tube tab, word for word: at 3300 min⁻¹ the
    // shaft runs at 49.5 % of the first critical speed, within 0.75 of it, and within 10 % of its half.
    void bendingCaptions()
    {
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        type(page, "NE_nРабочая", 3300);
        named<QCheckBox>(page, "УчётСдвига")->setChecked(false);
        named<QCheckBox>(page, "УчётИнерцииПоворота")->setChecked(false);
        click(page, "РассчитатьИзгиб");
        QCOMPARE(rowTexts(page, "ТаблицаКритических", 0),
                 (QStringList{"1", "6668,0", "111,13", "49,5", QStringLiteral("да")}));
        QCOMPARE(cell(page, "ТаблицаКритических", 1, 4), QStringLiteral("нет"));
        QCOMPARE(named<QLabel>(page, "ДопустимаяЧастота")->text(),
                 QStringLiteral("Рабочая частота 3300 мин⁻¹ не больше 0,75 × n кр1 = 5001 мин⁻¹: OK"));
        QVERIFY(
            named<QLabel>(page, "ПоловинаКритической")->text().contains(QStringLiteral("критической 1:")));
        QCOMPARE(
            named<QLabel>(page, "СравнениеСТрубой")->text(),
            QStringLiteral("Одна труба на вкладке критической частоты: 6483,8 мин⁻¹ (сталь её формулы, без "
                           "сдвига). Материал этой трубы (E, ρ): +2,84 % → 6668,0 мин⁻¹; сдвиг, инерция "
                           "поворота сечений и массы шарниров: +0,00 % → 6668,0 мин⁻¹."));
        // Past 0.75 of the first: NO, after a run; the edit alone marks the figures out of date.
        type(page, "NE_nРабочая", 5100);
        QVERIFY(staleShown(page) && page->isStale());
        click(page, "РассчитатьИзгиб");
        QVERIFY(!staleShown(page));
        QVERIFY(named<QLabel>(page, "ДопустимаяЧастота")->text().endsWith(QStringLiteral(": NO")));
    }

    void bendingRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("wall of half the diameter") << "NE_Стенка1" << 45.0;
        QTest::newRow("no length") << "NE_Длина1" << 0.0;
        QTest::newRow("limit factor 0") << "NE_ДоляКритической" << 0.0;
    }
    void bendingRefused()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        type(page, field, value);
        click(page, "РассчитатьИзгиб");
        QCOMPARE(d.errors().size(), 1);
        QVERIFY2(d.errors().first().startsWith(QStringLiteral("Критические частоты не рассчитаны: ")),
                 qPrintable(d.errors().first()));
        QVERIFY(!page->hasRun());
        QVERIFY(cell(page, "ТаблицаКритических", 0, 1).isEmpty());
    }

    // The duty cycle typed into the table: each joint's life, the point consuming it most with its
    // torques, the line's life.
    void jointLifeOfACycle()
    {
        DutyWindow d;
        TabJointLife* page = d.show<TabJointLife>();
        click(page, "ДобавитьТочку");
        click(page, "ДобавитьТочку");
        auto* cycle = named<QTableWidget>(page, "ТаблицаЦикла");
        const QStringList rows[] = {{"50", "1000", "1000", "3", "6"},
                                    {"30", "500", "2000", "0,2", "1,5"},
                                    {"20", "0", "3000", "4", "4"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                cycle->item(r, c)->setText(rows[r][c]);
        click(page, "РассчитатьРесурс");
        QVERIFY2(d.fx->messages->messages.isEmpty(), qPrintable(d.fx->messages->texts().join('|')));
        QCOMPARE(rowTexts(page, "ТаблицаРесурса", 0),
                 (QStringList{"1", "9805", "1", "98,1", "1000,0 / 1001,4", "650,0", "1001,4"}));
        QCOMPARE(rowTexts(page, "ТаблицаРесурса", 1),
                 (QStringList{"2", "4855", "1", "97,1", "1000,0 / 1005,5", "650,0", "1005,5"}));
        QCOMPARE(
            named<QLabel>(page, "РесурсПередачи")->text(),
            QStringLiteral("Ресурс передачи — наименьший из шарниров: 4855 ч (шарнир 2). Все шарниры вместе "
                           "(B10 последовательно, наклон Вейбулла 9/8): 3482 ч."));
        // A cell edited after the run marks the figures out of date.
        cycle->item(0, 1)->setText(QStringLiteral("1100"));
        QVERIFY(staleShown(page) && page->isStale());
    }

    // Calculate pressed on the start cycle, one load point at the rating (100 %, 1000 N·m, 1000 min⁻¹,
    // both joints at 3°): each joint lasts the rating's 5000 h, that point all its damage, the torque
    // 1000 N·m and its peak 1000/cos 3° = 1001,4 N·m.
    void jointLifeOfTheStartCycle()
    {
        DutyWindow d;
        TabJointLife* page = d.show<TabJointLife>();
        click(page, "РассчитатьРесурс");
        QVERIFY2(d.fx->messages->messages.isEmpty(), qPrintable(d.fx->messages->texts().join('|')));
        QVERIFY(page->hasRun());
        for (int j = 0; j < 2; ++j)
            QCOMPARE(rowTexts(page, "ТаблицаРесурса", j),
                     (QStringList{QString::number(j + 1), "5000", "1", "100,0", "1000,0 / 1001,4", "1000,0",
                                  "1001,4"}));
    }

    // Without an analysis the cycle is the start one, one load point at the rating for two joints; shown
    // after one, it takes the line's working angles and speed, until the user edits the cycle. A cell
    // that is not a number is refused by name.
    void jointLifeTakesTheAnalysisAngles()
    {
        DutyWindow d;
        TabJointLife* page = d.show<TabJointLife>();
        QCOMPARE(rowTexts(page, "ТаблицаЦикла", 0), (QStringList{"100", "1000", "1000", "3", "3"}));
        d.runAnalysis({-3, 1, 4, 1.5}, 2500); // the three-joint truck line of tst_analysis
        d.show<TabJointLife>();
        QCOMPARE(rowTexts(page, "ТаблицаЦикла", 0),
                 (QStringList{"100", "1000", "2500", "4,00", "3,00", "2,50"}));
        auto* cycle = named<QTableWidget>(page, "ТаблицаЦикла");
        cycle->item(0, TabJointLife::ColShare)->setText(QStringLiteral("abc"));
        d.runAnalysis(kTravelLine, 3000);
        d.show<TabJointLife>();
        QCOMPARE(cycle->columnCount(), 3 + 3);
        click(page, "РассчитатьРесурс");
        QCOMPARE(d.errors(), QStringList{QStringLiteral("Точка 1, «Доля, %»: «abc» — не число.")});
        QVERIFY(!page->hasRun());
    }

    // Each page's box on the report tab; the bending page's box ticked: its picture, then its figures.
    void reportPart()
    {
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        type(page, "NE_nРабочая", 3300);
        named<QCheckBox>(page, "УчётСдвига")->setChecked(false);
        named<QCheckBox>(page, "УчётИнерцииПоворота")->setChecked(false);
        click(page, "РассчитатьИзгиб");
        mainTabs(d.w)->setCurrentIndex(0);
        TabReport* report = d.w->page<TabReport>();
        innerTabs(d.w)->setCurrentWidget(report);
        QCOMPARE(named<QCheckBox>(report, "ОтчётХодПодвески")->text(),
                 QStringLiteral("Добавить ход подвески"));
        QVERIFY(named<QCheckBox>(report, "ОтчётРесурсШарниров"));
        named<QCheckBox>(report, "ОтчётИзгибныеЧастоты")->setChecked(true);
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("bending.docx"));
        reportDialog(d.w)->answer = [file](TspSkinSaveDialog& dialog) {
            dialog.FileName = file;
            dialog.FilterIndex = 1;
            return true;
        };
        click(report, "SpeedButton1");
        const QStringList texts = documentTexts(file);
        QCOMPARE(texts.size(), 12 + 1 + 1 + 3 + 2 + 1);
        QCOMPARE(texts.at(12), QString()); // the page's picture
        QCOMPARE(texts.at(13),
                 QStringLiteral("Изгибные критические частоты вала из частей: 1500,0 мм, труба 90,0 × "
                                "3,00 мм, E 210,0 ГПа, ρ 7850 кг/м³; рабочая частота 3300 мин⁻¹"));
        QCOMPARE(texts.at(14),
                 QStringLiteral("n кр1 = 6668,0 мин⁻¹ (111,13 Гц); рабочая частота — 49,5 % от неё"));
        QCOMPARE(texts.at(17), named<QLabel>(page, "ДопустимаяЧастота")->text());
        QCOMPARE(texts.at(19), named<QLabel>(page, "СравнениеСТрубой")->text());
    }

    // The critical speeds saved through the table's menu as the spreadsheet reads them: the cells as
    // shown, ';' between them in Russian.
    void bendingTableAsCsv()
    {
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        type(page, "NE_nРабочая", 3300);
        named<QCheckBox>(page, "УчётСдвига")->setChecked(false);
        named<QCheckBox>(page, "УчётИнерцииПоворота")->setChecked(false);
        click(page, "РассчитатьИзгиб");
        auto* table = named<QTableWidget>(page, "ТаблицаКритических");
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("critical.csv"));
        exportDialog(d.w)->answer = [file](TspSkinSaveDialog& dialog) {
            dialog.FileName = file;
            dialog.FilterIndex = 1;
            return true;
        };
        auto* menu = table->findChild<QMenu*>(QStringLiteral("ТаблицаКритических_МенюЭкспорта"));
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("СохранитьCSV"))->trigger();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList lines =
            QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("Форма;n кр, мин⁻¹;f, Гц;n раб / n кр, %;у ½ n кр ±10 %"));
        QCOMPARE(lines.at(1), QStringLiteral("1;6668,0;111,13;49,5;да"));
    }

    // The bending page in English: its tab, its table's titles and figures with a decimal point, its
    // verdict.
    void bendingInEnglish()
    {
        QVERIFY(lang::apply(lang::Language::English));
        const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
        DutyWindow d;
        TabBending* page = d.show<TabBending>();
        QCOMPARE(mainTabs(d.w)->tabText(mainTabs(d.w)->indexOf(page)), QStringLiteral("Bending speeds"));
        type(page, "NE_nРабочая", 3300);
        named<QCheckBox>(page, "УчётСдвига")->setChecked(false);
        named<QCheckBox>(page, "УчётИнерцииПоворота")->setChecked(false);
        click(page, "РассчитатьИзгиб");
        auto* table = named<QTableWidget>(page, "ТаблицаКритических");
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("n cr, rpm"));
        QCOMPARE(rowTexts(page, "ТаблицаКритических", 0),
                 (QStringList{"1", "6668.0", "111.13", "49.5", QStringLiteral("yes")}));
        QCOMPARE(named<QLabel>(page, "ДопустимаяЧастота")->text(),
                 QStringLiteral("Operating speed 3300 rpm is within 0.75 × n cr1 = 5001 rpm: OK"));
    }
};

QTEST_MAIN(TestDutyPages)
#include "tst_dutypages.moc"
