// The numeric field: what typing accepts, how the value follows the text, clamping to the bounds,
// the change event and the text rewritten from the value. Runs under a Russian locale ("," as the
// decimal separator) except for the English table.
// Every reference value below is worked out by hand from the typed text or the value set.

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

#include "numericedit.h"
#include "support/near.h"

using VT = TbsSkinNumericEdit::ValueType;
Q_DECLARE_METATYPE(TbsSkinNumericEdit::ValueType)

namespace {

// Typed texts are short decimals that parse to the nearest double, so any difference beyond
// rounding noise is a fault.
constexpr double kTol = 1e-12;

// The field's value against the expected one: a finite value within kTol, NaN and the infinities
// exactly.
#define COMPARE_VALUE(actual, expected)                                                                      \
    do {                                                                                                     \
        if (std::isnan(expected))                                                                            \
            QVERIFY2(std::isnan(actual), qPrintable(QString::number(actual, 'g', 17)));                      \
        else if (std::isinf(expected))                                                                       \
            QCOMPARE(actual, expected);                                                                      \
        else                                                                                                 \
            QCOMPARE_NEAR(actual, expected, kTol);                                                           \
    } while (false)

void setUp(TbsSkinNumericEdit& f, VT type, int decimals = 2, double min = 0, double max = 0)
{
    f.setValueType(type);
    f.setDecimal(decimals);
    f.setMinValue(min);
    f.setMaxValue(max);
}

// Restores the Russian locale when a test that switched it ends, even on a failed check.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestNumericEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startState();
    void typing_data();
    void typing();
    void paste_data();
    void paste();
    void setValueShown_data();
    void setValueShown();
    void clampSet_data();
    void clampSet();
    void clampTyped_data();
    void clampTyped();
    void changedOnlyOnNewText_data();
    void changedOnlyOnNewText();
    void formatChangesRerender();
    void arrowsDoNothing();
    void editNonFinite_data();
    void editNonFinite();
    void focusOutRewrites();
    void english_data();
    void english();
    void decimalKeys_data();
    void decimalKeys();
};

void TestNumericEdit::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestNumericEdit::startState()
{
    TbsSkinNumericEdit f;
    QCOMPARE(f.text(), QStringLiteral("0,00"));
    QCOMPARE(f.Value(), 0.0);
    QCOMPARE(f.Decimal(), 2);
    QCOMPARE(f.valueType(), VT::vtFloat);
    QVERIFY(f.alignment() & Qt::AlignLeft);

    TbsSkinNumericEdit i;
    i.setValueType(VT::vtInteger);
    QCOMPARE(i.text(), QStringLiteral("0"));
}

void TestNumericEdit::typing_data()
{
    QTest::addColumn<VT>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");    // text right after typing
    QTest::addColumn<double>("value");     // value while that text stands
    QTest::addColumn<QString>("finished"); // text after Return

    QTest::newRow("float 12,5") << VT::vtFloat << "12,5"
                                << "12,5" << 12.5 << "12,50";
    QTest::newRow("float: '.' enters the separator") << VT::vtFloat << "12.5"
                                                     << "12,5" << 12.5 << "12,50";
    QTest::newRow("float: second minus") << VT::vtFloat << "--5"
                                         << "-5" << -5.0 << "-5,00";
    QTest::newRow("float: minus only at the start") << VT::vtFloat << "5-"
                                                    << "5" << 5.0 << "5,00";
    QTest::newRow("float: second separator") << VT::vtFloat << "1,2,3"
                                             << "1,23" << 1.23 << "1,23";
    // A blank groups digits only in threes: "1 23" is refused, the value stays as before the edit.
    QTest::newRow("float: letters refused, a blank groups in threes only") << VT::vtFloat << "1a 2E3"
                                                                           << "1 23" << 9.0 << "9,00";
    QTest::newRow("float: grouped in threes") << VT::vtFloat << "3 000,5"
                                              << "3 000,5" << 3000.5 << "3000,50";
    QTest::newRow("float: leading separator") << VT::vtFloat << ",5"
                                              << ",5" << 0.5 << "0,50";
    QTest::newRow("float: trailing separator") << VT::vtFloat << "5,"
                                               << "5," << 5.0 << "5,00";
    QTest::newRow("float: lone minus is no number yet") << VT::vtFloat << "-"
                                                        << "-" << 9.0 << "9,00";
    QTest::newRow("float: full typed value kept") << VT::vtFloat << "3,06847"
                                                  << "3,06847" << 3.06847 << "3,07";
    // A fraction in a whole-number field is refused, never read as 125.
    QTest::newRow("integer: a fraction refused") << VT::vtInteger << "12,5"
                                                 << "12,5" << 9.0 << "9";
    QTest::newRow("integer: negative") << VT::vtInteger << "-7"
                                       << "-7" << -7.0 << "-7";
}

void TestNumericEdit::typing()
{
    QFETCH(VT, type);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, finished);

    TbsSkinNumericEdit f;
    setUp(f, type);
    f.setValue(9);
    f.clear();
    QCOMPARE(f.Value(), 9.0); // an empty text is no number: the value stays until one is typed

    QSignalSpy spy(&f, &TbsSkinNumericEdit::changed);
    QTest::keyClicks(&f, keys);
    QCOMPARE(f.text(), shown);
    COMPARE_VALUE(f.Value(), value);
    // Each accepted key adds one character and one change event; rejected keys give none.
    QCOMPARE(spy.count(), shown.size());

    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(f.text(), finished);
    COMPARE_VALUE(f.Value(), value); // the rewrite shows the value, it does not round it
}

void TestNumericEdit::paste_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    // The field starts at "1,00", all selected, so a pasted text replaces it whole or not at all.
    QTest::newRow("number") << "3,25"
                            << "3,25" << 3.25;
    QTest::newRow("letters rejected") << "1a"
                                      << "1,00" << 1.0;
    QTest::newRow("group separator read in threes") << "1\u00A0234,5"
                                                    << "1\u00A0234,5" << 1234.5;
    QTest::newRow("badly grouped refused, value kept") << "12\u00A034"
                                                       << "12\u00A034" << 1.0;
    QTest::newRow("point taken as the separator") << "2.5"
                                                  << "2,5" << 2.5;
    QTest::newRow("point after a separator rejected") << "2,5.1"
                                                      << "1,00" << 1.0;
    // 1e400 is beyond any double: taking it would hand the calculations an infinity.
    QTest::newRow("too large for a double") << QString(400, u'9') << "1,00" << 1.0;
}

void TestNumericEdit::paste()
{
    QFETCH(QString, clip);
    QFETCH(QString, shown);
    QFETCH(double, value);

    TbsSkinNumericEdit f;
    f.setValue(1);
    QApplication::clipboard()->setText(clip);
    f.selectAll();
    f.paste();
    QCOMPARE(f.text(), shown);
    COMPARE_VALUE(f.Value(), value);
}

void TestNumericEdit::setValueShown_data()
{
    QTest::addColumn<VT>("type");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("full real kept, text rounded") << VT::vtFloat << 3.06847 << 3.06847 << "3,07";
    QTest::newRow("negative") << VT::vtFloat << -0.125 << -0.125 << "-0,13"; // half away from zero
    // An integer field keeps the real too and shows it rounded half away from zero.
    QTest::newRow("integer shows 2.5 as 3") << VT::vtInteger << 2.5 << 2.5 << "3";
    QTest::newRow("integer shows 179.4 as 179") << VT::vtInteger << 179.4 << 179.4 << "179";
    QTest::newRow("integer shows -2.5 as -3") << VT::vtInteger << -2.5 << -2.5 << "-3";
    QTest::newRow("+inf") << VT::vtFloat << kInf << kInf << "INF";
    QTest::newRow("-inf") << VT::vtFloat << -kInf << -kInf << "-INF";
    QTest::newRow("nan") << VT::vtFloat << kNan << kNan << "NAN";
}

void TestNumericEdit::setValueShown()
{
    QFETCH(VT, type);
    QFETCH(double, set);
    QFETCH(double, value);
    QFETCH(QString, shown);

    TbsSkinNumericEdit f;
    setUp(f, type);
    f.setValue(set);
    // Exact: the field must hand back the very real it was given (whole for the integer type).
    QVERIFY2(f.Value() == value || (std::isnan(value) && std::isnan(f.Value())),
             qPrintable(QString::number(f.Value(), 'g', 17)));
    QCOMPARE(f.text(), shown);
}

void TestNumericEdit::clampSet_data()
{
    QTest::addColumn<VT>("type");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // The end angle of the velocity interval: 0 to 360 degrees, whole numbers.
    QTest::newRow("0..360, above") << VT::vtInteger << 0.0 << 360.0 << 400.0 << 360.0 << "360";
    QTest::newRow("0..360, below") << VT::vtInteger << 0.0 << 360.0 << -5.0 << 0.0 << "0";
    QTest::newRow("0..360, inside") << VT::vtInteger << 0.0 << 360.0 << 180.0 << 180.0 << "180";
    QTest::newRow("0..360, +inf") << VT::vtInteger << 0.0 << 360.0 << kInf << 360.0 << "360";
    QTest::newRow("both 0: no bounds") << VT::vtInteger << 0.0 << 0.0 << 400.0 << 400.0 << "400";
    QTest::newRow("equal bounds: none") << VT::vtFloat << 5.0 << 5.0 << -7.0 << -7.0 << "-7,00";
    QTest::newRow("float bounds") << VT::vtFloat << -1.5 << 2.5 << 3.0 << 2.5 << "2,50";
}

void TestNumericEdit::clampSet()
{
    QFETCH(VT, type);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, set);
    QFETCH(double, value);
    QFETCH(QString, shown);

    TbsSkinNumericEdit f;
    setUp(f, type, 2, min, max);
    f.setValue(set);
    COMPARE_VALUE(f.Value(), value);
    QCOMPARE(f.text(), shown);
}

void TestNumericEdit::clampTyped_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("finished");

    QTest::newRow("0..360, 400") << 0.0 << 360.0 << "400" << 360.0 << "360";
    QTest::newRow("0..360, -5") << 0.0 << 360.0 << "-5" << 0.0 << "0";
    QTest::newRow("0..360, 270") << 0.0 << 360.0 << "270" << 270.0 << "270";
    QTest::newRow("10..20, empty text keeps the value") << 10.0 << 20.0 << "" << 20.0 << "20";
    QTest::newRow("no bounds, 400") << 0.0 << 0.0 << "400" << 400.0 << "400";
}

void TestNumericEdit::clampTyped()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, finished);

    TbsSkinNumericEdit f;
    setUp(f, VT::vtInteger, 0, min, max);
    f.setValue(180);
    f.clear();
    QTest::keyClicks(&f, keys);
    QCOMPARE(f.text(), keys); // the typed text stands until the edit is finished
    COMPARE_VALUE(f.Value(), value);

    QSignalSpy spy(&f, &TbsSkinNumericEdit::changed);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(f.text(), finished);
    QCOMPARE(spy.count(), keys == finished ? 0 : 1);
}

void TestNumericEdit::changedOnlyOnNewText_data()
{
    QTest::addColumn<VT>("type");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("set");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("events");

    QTest::newRow("1,00 -> 1.001: same text") << VT::vtFloat << 1.0 << 1.001 << "1,00" << 0;
    QTest::newRow("1,00 -> 1.006: new text") << VT::vtFloat << 1.0 << 1.006 << "1,01" << 1;
    QTest::newRow("same value") << VT::vtFloat << 1.0 << 1.0 << "1,00" << 0;
    QTest::newRow("integer 2 -> 2.4") << VT::vtInteger << 2.0 << 2.4 << "2" << 0;
    QTest::newRow("integer 2 -> 2.6") << VT::vtInteger << 2.0 << 2.6 << "3" << 1;
    QTest::newRow("nan twice") << VT::vtFloat << kNan << kNan << "NAN" << 0;
}

void TestNumericEdit::changedOnlyOnNewText()
{
    QFETCH(VT, type);
    QFETCH(double, before);
    QFETCH(double, set);
    QFETCH(QString, shown);
    QFETCH(int, events);

    TbsSkinNumericEdit f;
    setUp(f, type);
    f.setValue(before);
    QSignalSpy spy(&f, &TbsSkinNumericEdit::changed);
    f.setValue(set);
    QCOMPARE(f.text(), shown);
    QCOMPARE(spy.count(), events);
    if (type == VT::vtFloat)
        QVERIFY(f.Value() == set || std::isnan(set)); // the full real, not the shown one
}

void TestNumericEdit::formatChangesRerender()
{
    TbsSkinNumericEdit f;
    f.setValue(3.06847);
    QSignalSpy spy(&f, &TbsSkinNumericEdit::changed);

    f.setDecimal(3);
    QCOMPARE(f.text(), QStringLiteral("3,068"));
    QCOMPARE(f.Value(), 3.06847);
    f.setDecimal(0);
    QCOMPARE(f.text(), QStringLiteral("3"));
    QCOMPARE(spy.count(), 2);

    f.setDecimal(1);
    f.setValueType(VT::vtInteger);
    QCOMPARE(f.text(), QStringLiteral("3"));
    QCOMPARE(f.Value(), 3.06847); // the type changes the text, not the real
    f.setValueType(VT::vtFloat);
    QCOMPARE(f.text(), QStringLiteral("3,1"));
}

void TestNumericEdit::arrowsDoNothing()
{
    TbsSkinNumericEdit f;
    f.setValue(5);
    QSignalSpy spy(&f, &TbsSkinNumericEdit::changed);
    QTest::keyClick(&f, Qt::Key_Up);
    QTest::keyClick(&f, Qt::Key_Down);
    QCOMPARE(f.Value(), 5.0);
    QCOMPARE(f.text(), QStringLiteral("5,00"));
    QCOMPARE(spy.count(), 0);
}

void TestNumericEdit::editNonFinite_data()
{
    QTest::addColumn<double>("set");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    // The cursor stands at the end of "NAN"/"INF"; the first editing key replaces the whole text.
    // A text with no digit yet is no number: the value stays until one is typed.
    QTest::newRow("nan, backspace") << kNan << int(Qt::Key_Backspace) << "" << kNan;
    QTest::newRow("inf, digit") << kInf << int(Qt::Key_7) << "7" << 7.0;
    QTest::newRow("-inf, minus") << -kInf << int(Qt::Key_Minus) << "-" << -kInf;
}

void TestNumericEdit::editNonFinite()
{
    QFETCH(double, set);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(double, value);

    TbsSkinNumericEdit f;
    f.setValue(set);
    f.end(false);
    QTest::keyClick(&f, Qt::Key(key));
    QCOMPARE(f.text(), shown);
    COMPARE_VALUE(f.Value(), value);
}

void TestNumericEdit::focusOutRewrites()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* angle = new TbsSkinNumericEdit;
    auto* other = new TbsSkinNumericEdit;
    layout->addWidget(angle);
    layout->addWidget(other);
    setUp(*angle, VT::vtInteger, 0, 0, 360);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    angle->setFocus();
    QTRY_VERIFY(angle->hasFocus());
    angle->selectAll();
    QTest::keyClicks(angle, "400");
    QCOMPARE(angle->text(), QStringLiteral("400"));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(angle->text(), QStringLiteral("360"));
    QCOMPARE(angle->Value(), 360.0);
}

void TestNumericEdit::english_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("finished");

    QTest::newRow("point is the separator") << "12.5"
                                            << "12.5" << 12.5 << "12.50";
    // A comma typed the Russian way: read as the decimal separator where it cannot group thousands,
    // refused where it could (the value stays 0).
    QTest::newRow("comma as the decimal separator") << "12,5"
                                                    << "12,5" << 12.5 << "12.50";
    QTest::newRow("3000,5 is no grouping") << "3000,5"
                                           << "3000,5" << 3000.5 << "3000.50";
    QTest::newRow("0,125 is no grouping") << "0,125"
                                          << "0,125" << 0.125 << "0.13";
    QTest::newRow("1,980 read either way: refused") << "1,980"
                                                    << "1,980" << 0.0 << "0.00";
    QTest::newRow("grouped with a decimal point") << "12,345.5"
                                                  << "12,345.5" << 12345.5 << "12345.50";
    QTest::newRow("grouped twice") << "1,234,567"
                                   << "1,234,567" << 1234567.0 << "1234567.00";
    QTest::newRow("full value kept") << "3.06847"
                                     << "3.06847" << 3.06847 << "3.07";
}

void TestNumericEdit::english()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, finished);

    LocaleGuard guard(QLocale(QLocale::English, QLocale::UnitedStates));
    TbsSkinNumericEdit f;
    QCOMPARE(f.text(), QStringLiteral("0.00"));
    f.clear();
    QTest::keyClicks(&f, keys);
    QCOMPARE(f.text(), shown);
    COMPARE_VALUE(f.Value(), value);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(f.text(), finished);
}

// How a decimal is entered from the keyboard, the keypad and the clipboard, in a locale that
// separates decimals with "," and in one that uses ".". The keypad's decimal key sends Key_Period
// or Key_Comma (by keyboard layout) with the keypad modifier.
void TestNumericEdit::decimalKeys_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<VT>("type");
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<int>("key");        // 0: none
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after"); // typed last
    QTest::addColumn<QString>("clip");  // pasted last, when not empty
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const int kp = int(Qt::KeypadModifier);
    const int none = int(Qt::NoModifier);
    // One row a line, read as a table.
    // clang-format off
    QTest::newRow("ru, typed 1.5") << ru << VT::vtFloat << "1.5" << 0 << none << "" << "" << "1,5" << 1.5;
    QTest::newRow("ru, typed 1,5") << ru << VT::vtFloat << "1,5" << 0 << none << "" << "" << "1,5" << 1.5;
    QTest::newRow("ru, keypad point") << ru << VT::vtFloat << "1" << int(Qt::Key_Period) << kp << "5" << ""
                                      << "1,5" << 1.5;
    QTest::newRow("ru, keypad comma") << ru << VT::vtFloat << "1" << int(Qt::Key_Comma) << kp << "5" << ""
                                      << "1,5" << 1.5;
    QTest::newRow("ru, paste 2.75") << ru << VT::vtFloat << "" << 0 << none << "" << "2.75" << "2,75" << 2.75;
    QTest::newRow("ru, integer refuses 1.5") << ru << VT::vtInteger << "1.5" << 0 << none << "" << ""
                                             << "1.5" << 9.0;
    QTest::newRow("ru, integer refuses keypad") << ru << VT::vtInteger << "1" << int(Qt::Key_Period) << kp
                                                << "5" << "" << "1.5" << 9.0;
    QTest::newRow("ru, integer refuses paste 2.75") << ru << VT::vtInteger << "" << 0 << none << "" << "2.75"
                                                    << "2.75" << 9.0;
    QTest::newRow("en, typed 1.5") << en << VT::vtFloat << "1.5" << 0 << none << "" << "" << "1.5" << 1.5;
    QTest::newRow("en, typed 1,5: the decimal comma") << en << VT::vtFloat << "1,5" << 0 << none << "" << ""
                                                      << "1,5" << 1.5;
    QTest::newRow("en, keypad point") << en << VT::vtFloat << "1" << int(Qt::Key_Period) << kp << "5" << ""
                                      << "1.5" << 1.5;
    QTest::newRow("en, keypad comma") << en << VT::vtFloat << "1" << int(Qt::Key_Comma) << kp << "5" << ""
                                      << "1.5" << 1.5;
    QTest::newRow("en, paste 2.75") << en << VT::vtFloat << "" << 0 << none << "" << "2.75" << "2.75" << 2.75;
    QTest::newRow("en, integer refuses 1.5") << en << VT::vtInteger << "1.5" << 0 << none << "" << ""
                                             << "1.5" << 9.0;
    // clang-format on
}

void TestNumericEdit::decimalKeys()
{
    QFETCH(QLocale, locale);
    QFETCH(VT, type);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, clip);
    QFETCH(QString, shown);
    QFETCH(double, value);

    LocaleGuard guard(locale);
    TbsSkinNumericEdit f;
    setUp(f, type);
    f.setValue(9);
    f.clear();
    QTest::keyClicks(&f, before);
    if (key != 0)
        QTest::keyClick(&f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(&f, after);
    if (!clip.isEmpty()) {
        QApplication::clipboard()->setText(clip);
        f.paste();
    }
    QCOMPARE(f.text(), shown);
    COMPARE_VALUE(f.Value(), value);
}

QTEST_MAIN(TestNumericEdit)
#include "tst_numericedit.moc"
