// The critical-speed tab driven through the main window: start values, runs, the reset and the
// refusals of empty inputs.
//
// Reference values by hand (checked with /usr/bin/python3):
//   n = ne / i = 3307 / 0.65 = 5087.6923 min-1
//   ncr = 11 850 000 * sqrt(8.9^2 + 8.2^2) / 40^2 = 11 850 000 * 12.101653 / 1600 = 89627.8659 min-1
//   share = n * 100 / ncr = 5.67646 %  -> 3 significant digits: 5,68
//   L 160: ncr / 16 = 5601.7416, share 90.8234 -> 90,8;  L 600: ncr / 225 = 398.3461, share 1277.2 -> 1,28E3

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "UnitGlavn.h"
#include "namedchild.h"
#include "numericedit.h"
#include "support/near.h"
#include "tabcritical.h"
#include "testsupport.h"

namespace {

// The share caption before any calculation. Reset does not bring it back: after a run the caption
// keeps the last share.
const QString kStartShare = QStringLiteral("min-1 это 0% от n cr");

// The five inputs in the order ne, i, D, d, L. Both data-driven tests pair fields[k] with
// values[k], so a change of order here would type every row's numbers into the wrong fields.
QList<TbsSkinNumericEdit*> inputs(TabCritical* tab)
{
    return {named<TbsSkinNumericEdit>(tab, "НЕ_Двиг"), named<TbsSkinNumericEdit>(tab, "НЕ_i_КПП"),
            named<TbsSkinNumericEdit>(tab, "Диам_наруж_вала"),
            named<TbsSkinNumericEdit>(tab, "Диам_внутр_вала"),
            named<TbsSkinNumericEdit>(tab, "Длина_на_схеме")};
}

// The inputs followed by the two results, shaft speed and critical speed. The expected text and
// hint lists follow this order.
QList<TbsSkinNumericEdit*> allFields(TabCritical* tab)
{
    return inputs(tab) << named<TbsSkinNumericEdit>(tab, "НЕ_кард_вала")
                       << named<TbsSkinNumericEdit>(tab, "НЕ_критич_вала");
}

// Reads what the user sees, so comparisons on it also pin the decimal comma and each field's
// number of decimals.
QStringList texts(const QList<TbsSkinNumericEdit*>& fields)
{
    QStringList out;
    for (const TbsSkinNumericEdit* f : fields)
        out << f->text();
    return out;
}

} // namespace

// Each test builds its own folder and window, so no typed value or caption passes from one test or
// data row to the next.
class TestCritical : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void startState();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // the two must be renamed together.
    void runs_data();
    void runs();
    void resetAndRefusals_data();
    void resetAndRefusals();
};

void TestCritical::startState()
{
    RuntimeFolder folder(false); // the tab needs no database
    // The folder is declared first because the fixture is built on it; destruction runs in
    // reverse, so the window goes before its folder.
    WindowFixture fx(folder);
    TabCritical* tab = fx.window->page<TabCritical>();

    QCOMPARE(texts(allFields(tab)),
             (QStringList{QStringLiteral("3307,0"), QStringLiteral("0,650"), QStringLiteral("8,90"),
                          QStringLiteral("8,2"), QStringLiteral("40,0"), QStringLiteral("0,0"),
                          QStringLiteral("0,0")}));
    QStringList hints;
    for (const TbsSkinNumericEdit* f : allFields(tab))
        hints << f->toolTip();
    QCOMPARE(hints,
             (QStringList{QStringLiteral("引擎速度"), QStringLiteral("變速箱比"), QStringLiteral("軸管外徑"),
                          QStringLiteral("軸管內徑"), QStringLiteral("計算長度見圖表"),
                          QStringLiteral("軸速"), QStringLiteral("軸臨界頻率")}));
    QCOMPARE(named<QLabel>(tab, "Резуль")->text(), kStartShare);
    QCOMPARE(named<QLabel>(tab, "StaticText75")->text(), QStringLiteral("（допускается не более 80%）"));
    QCOMPARE(named<QLabel>(tab, "StaticText63")->text(), QStringLiteral("n  max engin="));
    QCOMPARE(named<QLabel>(tab, "nКритич")->text(), QStringLiteral("n  cr="));
    // The names are what the rest of the program and the report find the controls by.
    QCOMPARE(fx.window->findChild<QPushButton*>(QStringLiteral("SpeedButton4"))->text(),
             QStringLiteral("0 Обнулить"));
    QCOMPARE(fx.window->findChild<QPushButton*>(QStringLiteral("Rash_Kritih_chastotu"))->text(),
             QStringLiteral("Расчитать"));
}

void TestCritical::runs_data()
{
    QTest::addColumn<QList<double>>("values"); // ne, i, D, d, L
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("ncr");
    QTest::addColumn<QString>("share");

    QTest::newRow("start values") << QList<double>{3307, 0.65, 8.9, 8.2, 40} << QStringLiteral("5087,7")
                                  << QStringLiteral("89627,9") << QStringLiteral("5,68");
    // The sign passes through to the speed and the share, and no message appears: a negative ratio
    // counts as filled in.
    QTest::newRow("negative ratio") << QList<double>{3307, -0.65, 8.9, 8.2, 40} << QStringLiteral("-5087,7")
                                    << QStringLiteral("89627,9") << QStringLiteral("-5,68");
    // The diameters enter as a sum of squares, 8.2² + 8.9² = 146.45 either way round, so swapping
    // them changes nothing and is not refused.
    QTest::newRow("inner diameter above outer")
        << QList<double>{3307, 0.65, 8.2, 8.9, 40} << QStringLiteral("5087,7") << QStringLiteral("89627,9")
        << QStringLiteral("5,68");
    // Passing the 80 % named in the tab's caption is reported as a plain result, without a
    // message.
    QTest::newRow("share above 80 %") << QList<double>{3307, 0.65, 8.9, 8.2, 160} << QStringLiteral("5087,7")
                                      << QStringLiteral("5601,7") << QStringLiteral("90,8");
    // 1277.2 has four digits before the decimal point, more than the three significant ones shown,
    // hence the exponent form.
    QTest::newRow("share of 1000 % and more")
        << QList<double>{3307, 0.65, 8.9, 8.2, 600} << QStringLiteral("5087,7") << QStringLiteral("398,3")
        << QStringLiteral("1,28E3");
}

void TestCritical::runs()
{
    QFETCH(QList<double>, values);
    QFETCH(QString, n);
    QFETCH(QString, ncr);
    QFETCH(QString, share);

    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TabCritical* tab = fx.window->page<TabCritical>();
    const QList<TbsSkinNumericEdit*> fields = inputs(tab);
    // The loop is bounded by the fields, so each row must supply five values.
    for (int k = 0; k < fields.size(); ++k)
        fields[k]->setValue(values[k]);

    named<QPushButton>(tab, "Rash_Kritih_chastotu")->click();

    // Checked first, so an unexpected refusal fails with its own text rather than as a puzzling
    // number mismatch.
    QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join('|')));
    QCOMPARE(named<TbsSkinNumericEdit>(tab, "НЕ_кард_вала")->text(), n);
    QCOMPARE(named<TbsSkinNumericEdit>(tab, "НЕ_критич_вала")->text(), ncr);
    QCOMPARE(named<QLabel>(tab, "Резуль")->text(),
             QStringLiteral("min-1;   Это ") + share + QStringLiteral(" %  от  n cr."));
    // The fields hold the full reals; only their texts are rounded.
    QCOMPARE_NEAR(std::abs(named<TbsSkinNumericEdit>(tab, "НЕ_кард_вала")->Value()), 5087.6923077, 1e-6);
}

void TestCritical::resetAndRefusals_data()
{
    // A 0 here stands for a field left empty.
    QTest::addColumn<QList<double>>("values"); // typed after the reset: ne, i, D, d, L
    QTest::addColumn<QString>("message");

    // Checked in the order ne, i, D, d, L; only the first empty field speaks.
    QTest::newRow("all five empty") << QList<double>{0, 0, 0, 0, 0}
                                    << QStringLiteral("Введите частоту вращения двигателя.");
    QTest::newRow("engine speed typed")
        << QList<double>{3307, 0, 0, 0, 0} << QStringLiteral("Введите передат. число КПП.");
    QTest::newRow("ratio typed too") << QList<double>{3307, 0.65, 0, 0, 0}
                                     << QStringLiteral("Введите диаметр наружный вала.");
    QTest::newRow("outer diameter typed too")
        << QList<double>{3307, 0.65, 8.9, 0, 0} << QStringLiteral("Введите диаметр внутренний вала.");
    QTest::newRow("only the length empty") << QList<double>{3307, 0.65, 8.9, 8.2, 0}
                                           << QStringLiteral("Введите длину между шарнирами (см схему).");
    // The later fields are filled here, showing that the engine speed is required even when
    // nothing else is missing.
    QTest::newRow("only the engine speed empty")
        << QList<double>{0, 0.65, 8.9, 8.2, 40} << QStringLiteral("Введите частоту вращения двигателя.");
}

void TestCritical::resetAndRefusals()
{
    QFETCH(QList<double>, values);
    QFETCH(QString, message);

    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TabCritical* tab = fx.window->page<TabCritical>();
    // A run on the untouched start values first, so that the reset has results to clear and a
    // share caption to leave alone.
    named<QPushButton>(tab, "Rash_Kritih_chastotu")->click();
    const QString share = QStringLiteral("min-1;   Это 5,68 %  от  n cr.");
    QCOMPARE(named<QLabel>(tab, "Резуль")->text(), share);

    // Reset zeroes the inputs instead of restoring the start values, and zeroes both results too.
    named<QPushButton>(tab, "SpeedButton4")->click();
    QCOMPARE(texts(allFields(tab)),
             (QStringList{QStringLiteral("0,0"), QStringLiteral("0,000"), QStringLiteral("0,00"),
                          QStringLiteral("0,0"), QStringLiteral("0,0"), QStringLiteral("0,0"),
                          QStringLiteral("0,0")}));
    // The texts alone would not prove this: a leftover 0.04 would also read "0,0" in a field with
    // one decimal.
    for (const TbsSkinNumericEdit* f : allFields(tab))
        QCOMPARE(f->Value(), 0.0);
    QCOMPARE(named<QLabel>(tab, "Резуль")->text(), share);

    const QList<TbsSkinNumericEdit*> fields = inputs(tab);
    for (int k = 0; k < fields.size(); ++k)
        fields[k]->setValue(values[k]);
    named<QPushButton>(tab, "Rash_Kritih_chastotu")->click();

    // Comparing the whole list also proves that one click gives exactly one message, even with all
    // five fields empty.
    QCOMPARE(fx.messages->texts(), QStringList{message});
    QCOMPARE(fx.messages->messages.first().type, MessageService::Type::Error);
    // Still the zeros left by the reset: a refused run writes neither result, and the caption
    // below stays that of the first run.
    QCOMPARE(named<TbsSkinNumericEdit>(tab, "НЕ_кард_вала")->text(), QStringLiteral("0,0"));
    QCOMPARE(named<TbsSkinNumericEdit>(tab, "НЕ_критич_вала")->text(), QStringLiteral("0,0"));
    QCOMPARE(named<QLabel>(tab, "Резуль")->text(), share);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestCritical)
#include "tst_critical.moc"
