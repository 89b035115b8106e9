// Number texts of the result fields and labels, under Russian and English separators.
// Every expected text is worked out by hand from the value's decimal digits: round half away from
// zero at the last shown digit, then pad and separate.

#include <QtTest>

#include <cmath>
#include <limits>
#include <string>

#include "numfmt.h"

using numfmt::Separators;

namespace {

// The decimal separator comes first and the group separator second. The Russian group separator is
// a no-break space, which takes two bytes in UTF-8, so it has to be handled as a string and not as
// one char.
const Separators kRu{",", "\u00A0"};
const Separators kEn{".", ","};
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// Decodes the formatter's bytes as UTF-8, so a no-break space becomes one QChar and compares equal
// to the one ru() puts in.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Russian text of an expectation written with ',' and ' ' (the no-break space is hard to read here).
QString ru(const char* text)
{
    // Replaces each blank, so an expectation written through ru() cannot hold an ordinary space.
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

// The same expectation in English: '.' for the decimal separator, ',' for groups.
QString en(const char* text)
{
    QString s = QString::fromUtf8(text);
    // One pass looks at each original character once, so "2 500,00" becomes "2,500.00". Two
    // whole-string replacements, blanks first, would turn the new group commas into points as
    // well.
    for (QChar& c : s) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char(' '))
            c = QLatin1Char(',');
    }
    return s;
}

// Adds one row per separator set; `expected` is written the Russian way with a plain blank for groups.
void addBoth(const char* name, const char* pattern, double value, const char* expected)
{
    // The values must be streamed in the order in which the _data slot adds its columns. The
    // prefix keeps the two rows of one case apart in the test output.
    QTest::newRow(QByteArray("ru: ").append(name).constData()) << pattern << value << true << ru(expected);
    QTest::newRow(QByteArray("en: ").append(name).constData()) << pattern << value << false << en(expected);
}

} // namespace

// Qt Test pairs the slots by name: X_data fills a table, then X runs once per row and fetches the
// columns by name. A renamed slot therefore needs its partner renamed too.
class TestNumFmt : public QObject {
    Q_OBJECT

private slots:
    void formatFloat_data();
    void formatFloat();
    void formatFixed_data();
    void formatFixed();
    void formatGrouped2_data();
    void formatGrouped2();
    void formatGeneral_data();
    void formatGeneral();
    void parseNumber_data();
    void parseNumber();
    void parseGeneral_data();
    void parseGeneral();
    void roundTrip_data();
    void roundTrip();
};

void TestNumFmt::formatFloat_data()
{
    // Columns have to exist before the first row is added, and their types must match both what
    // addBoth streams and what QFETCH names in formatFloat.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("expected");

    // The angle labels: at least two integer digits, two decimals.
    addBoth("00.00 whole", "00.00", 3, "03,00");
    addBoth("00.00 below one", "00.00", 0.6458, "00,65");
    // The zeros before the separator set a minimum width: 123.4 keeps its three integer digits
    // under a pattern with two.
    addBoth("00.00 three integer digits", "00.00", 123.4, "123,40");
    // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 00,12.
    addBoth("00.00 half up", "00.00", 0.125, "00,13");
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 02,67. The expected 02,68 requires rounding on the decimal digits.
    addBoth("00.00 decimal half, binary below", "00.00", 2.675, "02,68");
    // The carry runs through all the nines and adds an integer digit, so padding has to be worked
    // out after rounding.
    addBoth("00.00 carry into new digit", "00.00", 99.995, "100,00");
    addBoth("00.00 negative", "00.00", -3.07, "-03,07");
    // The sign depends on the rounded digits: -0.005 becomes -0.01 and keeps its minus, while
    // -0.004 in the next row becomes zero and loses it.
    addBoth("00.00 negative half away from zero", "00.00", -0.005, "-00,01");
    addBoth("00.00 negative rounds to zero", "00.00", -0.004, "00,00");
    addBoth("00.00 negative zero", "00.00", -0.0, "00,00");
    addBoth("00.00 no grouping", "00.00", 1234567.0, "1234567,00");
    // The velocity table's columns.
    addBoth("000.00000 W", "000.00000", 323.926855, "323,92686");
    addBoth("000.00000 padded", "000.00000", 5, "005,00000");
    addBoth("000.00000 negative E", "000.00000", -4555.8720000001, "-4555,87200");
    addBoth("000.00000 tiny negative", "000.00000", -0.000004, "000,00000");
    addBoth("000.00 step", "000.00", 5, "005,00");
    addBoth("000.00 negative step", "000.00", -5, "-005,00");
    addBoth("00.0000 driven angle", "00.0000", 5.076744, "05,0767");
    addBoth("00.0000 negative driven angle", "00.0000", -85.07565, "-85,0757");
    addBoth("0.0 zero", "0.0", 0, "0,0");
    addBoth("0.0 half", "0.0", 0.05, "0,1");
    addBoth("0.0 large", "0.0", 4555.872, "4555,9");
    addBoth("0.0000 small", "0.0000", 0.030160816, "0,0302");
    addBoth("0.0000 padded decimals", "0.0000", 9111.744, "9111,7440");
    addBoth("000.000", "000.000", 12.3456, "012,346");
    addBoth("000.000 half", "000.000", 1.0005, "001,001");
    // Not finite: the formatter's own words, whatever the pattern.
    addBoth("infinity", "00.00", kInf, "INF");
    // The words for non-finite values are neither padded nor separated. en() finds no comma or
    // blank to change in them, so both languages expect the same text.
    addBoth("minus infinity", "000.00000", -kInf, "-INF");
    addBoth("not a number", "0.0", kNan, "NAN");
}

void TestNumFmt::formatFloat()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(bool, russian);
    QFETCH(QString, expected);
    QCOMPARE(q(numfmt::FormatFloat(pattern.toStdString(), value, russian ? kRu : kEn)), expected);
}

void TestNumFmt::formatFixed_data()
{
    // No language column here: formatFixed passes kRu for each row, and the expected texts are
    // compared as written, without ru().
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected"); // Russian separators

    // Start texts of the critical-speed fields and the results of its start values.
    QTest::newRow("engine speed") << 3307.0 << 1 << "3307,0";
    QTest::newRow("gearbox ratio") << 0.65 << 3 << "0,650";
    QTest::newRow("outer diameter") << 8.9 << 2 << "8,90";
    QTest::newRow("shaft speed") << 5087.6923076923 << 1 << "5087,7";
    // Five integer digits come out without a group separator, unlike in FormatGrouped2, where
    // 12345.678 gives "12 345,68".
    QTest::newRow("critical speed") << 89627.8657 << 1 << "89627,9";
    QTest::newRow("zero") << 0.0 << 2 << "0,00";
    // With no decimals the separator goes too. 2.5 is an exact tie, which half to even would round
    // to 2.
    QTest::newRow("whole number, half away") << 2.5 << 0 << "3";
    QTest::newRow("whole number, negative half") << -2.5 << 0 << "-3";
    QTest::newRow("whole number, negative to zero") << -0.4 << 0 << "0";
    // A count of -1 is taken as 0, so 7.6 gives 8; it does not mean rounding to tens, which would
    // give 10.
    QTest::newRow("negative decimals count as none") << 7.6 << -1 << "8";
    QTest::newRow("infinity") << kInf << 2 << "INF";
}

void TestNumFmt::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(q(numfmt::FormatFixed(value, decimals, kRu)), expected);
}

void TestNumFmt::formatGrouped2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("expected");

    // Does the work of addBoth for a table without a pattern column; addBoth would stream one
    // value too many for these rows.
    const auto both = [](const char* name, double value, const char* expected) {
        QTest::newRow(QByteArray("ru: ").append(name).constData()) << value << true << ru(expected);
        QTest::newRow(QByteArray("en: ").append(name).constData()) << value << false << en(expected);
    };
    both("permissible angle", 7, "7,00");
    both("three decimals", 8.002, "8,00");
    both("one group", 2500, "2 500,00");
    both("one group, rounded", 12345.678, "12 345,68");
    // The value is first cut to eight significant digits, 1234567.891 to 1234567.9, and then
    // padded to two decimals, which gives the final 90.
    both("eight digits limit the decimals", 1234567.891, "1 234 567,90");
    // Nine integer digits exceed the limit of eight, so the last one is rounded away: 123456789
    // becomes 123456790.
    both("eight digits limit the integer", 123456789.0, "123 456 790,00");
    both("half", 0.005, "0,01");
    // Groups have to be set after rounding: 999.995 has three integer digits, but its rounded text
    // 1000,00 has four and needs a separator.
    both("carry makes a group", 999.995, "1 000,00");
    both("negative", -1234.5, "-1 234,50");
    both("negative to zero", -0.001, "0,00");
    both("zero", 0, "0,00");
    both("not a number", kNan, "NAN");
}

void TestNumFmt::formatGrouped2()
{
    QFETCH(double, value);
    QFETCH(bool, russian);
    QFETCH(QString, expected);
    QCOMPARE(q(numfmt::FormatGrouped2(value, russian ? kRu : kEn)), expected);
}

void TestNumFmt::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("expected");

    const auto both = [](const char* name, double value, int precision, const char* expected) {
        QTest::newRow(QByteArray("ru: ").append(name).constData())
            << value << precision << true << ru(expected);
        QTest::newRow(QByteArray("en: ").append(name).constData())
            << value << precision << false << en(expected);
    };
    // Three significant digits: the share of the critical speed.
    both("3 digits, share of start values", 5.6765, 3, "5,68");
    // The precision is an upper limit: 80 is not padded to 80,0.
    both("3 digits, whole", 80, 3, "80");
    both("3 digits, three integer digits", 100.4, 3, "100");
    // 1234 needs four integer digits, more than the precision of 3, so it takes the exponent form.
    // 100.4 above needs three and stays plain. The exponent carries no plus sign and no leading
    // zeros.
    both("3 digits, exponent reaches precision", 1234, 3, "1,23E3");
    // The form is chosen after rounding: 999.6 has three integer digits, but at three significant
    // digits it becomes 1000, which needs four.
    both("3 digits, rounding reaches the exponent", 999.6, 3, "1E3");
    both("3 digits, tiny", 0.000001, 3, "1E-6");
    both("3 digits, threshold itself is plain", 0.00001, 3, "0,00001");
    // Leading zeros do not count as significant digits, so 1, 2 and 3 are kept although the text
    // has seven decimals.
    both("3 digits, small plain", 0.000012345, 3, "0,0000123");
    both("3 digits, negative", -5.6765, 3, "-5,68");
    both("3 digits, negative large", -45678, 3, "-4,57E4");
    // Fifteen digits: the extremes of the velocity table.
    both("15 digits, W", 323.92686, 15, "323,92686");
    both("15 digits, negative E", -4555.872, 15, "-4555,872");
    both("15 digits, whole", 5, 15, "5");
    both("15 digits, one decimal", 12.5, 15, "12,5");
    // The sum is stored as about 0.30000000000000004. Its stray digit is the seventeenth, beyond
    // the fifteen kept here, and the zeros left over are dropped.
    both("15 digits, binary noise dropped", 0.1 + 0.2, 15, "0,3");
    both("15 digits, largest plain", 123456789012345.0, 15, "123456789012345");
    both("15 digits, exponent 15", 1e15, 15, "1E15");
    both("15 digits, tiny", 0.00000123, 15, "1,23E-6");
    both("zero", 0, 15, "0");
    both("negative zero", -0.0, 15, "0");
    // Significant digits are counted from the first non-zero one, so a tiny value is not rounded
    // to zero and keeps its minus, unlike under the fixed patterns.
    both("3 digits, far below the threshold", -1e-300, 3, "-1E-300");
    both("infinity", kInf, 15, "INF");
    both("minus infinity", -kInf, 3, "-INF");
    both("not a number", kNan, 15, "NAN");
}

void TestNumFmt::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, russian);
    QFETCH(QString, expected);
    QCOMPARE(q(numfmt::FormatGeneral(value, russian ? kRu : kEn, precision)), expected);
}

void TestNumFmt::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("ru decimal") << "3,07" << true << true << 3.07;
    QTest::newRow("ru negative") << "-85,0756" << true << true << -85.0756;
    QTest::newRow("ru padded") << "005,00" << true << true << 5.0;
    QTest::newRow("ru grouped") << ru("2 500,00") << true << true << 2500.0;
    QTest::newRow("ru whole") << "2500" << true << true << 2500.0;
    // Digits may be absent on one side of the decimal separator, as here and in "12,", but not on
    // both, as the refused "," shows.
    QTest::newRow("ru no integer digits") << ",5" << true << true << 0.5;
    QTest::newRow("ru trailing separator") << "12," << true << true << 12.0;
    QTest::newRow("en grouped") << "2,500.25" << false << true << 2500.25;
    QTest::newRow("en negative") << "-0.5" << false << true << -0.5;
    QTest::newRow("empty") << "" << true << false << 0.0;
    QTest::newRow("minus only") << "-" << true << false << 0.0;
    QTest::newRow("separator only") << "," << true << false << 0.0;
    QTest::newRow("two separators") << "1,2,3" << true << false << 0.0;
    QTest::newRow("group after the decimals") << ru("1,234 5") << true << false << 0.0;
    QTest::newRow("leading group") << ru(" 12") << true << false << 0.0;
    // ParseNumber takes the locale's own decimal separator and no exponent. ParseGeneral is the
    // lenient one: it reads "12.5" and "1E-6" under the same Russian separators.
    QTest::newRow("wrong decimal separator") << "1.5" << true << false << 0.0;
    QTest::newRow("exponent") << "1E5" << true << false << 0.0;
    QTest::newRow("letters") << "abc" << true << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << true << false << 0.0;
    QTest::newRow("plus sign") << "+1" << true << false << 0.0;
    QTest::newRow("infinity word") << "INF" << true << false << 0.0;
}

void TestNumFmt::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, russian);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // A start value that no row expects, so a parser that clears its output before refusing the
    // text is noticed.
    double parsed = -12345;
    QCOMPARE(numfmt::ParseNumber(text.toStdString(), russian ? kRu : kEn, parsed), ok);
    if (ok)
        QCOMPARE(parsed, value); // exact: the text is read correctly rounded
    else
        QCOMPARE(parsed, -12345.0); // a refused text leaves the value alone
}

// What a grid cell takes back: what it shows (the general form, exponent included), and a point
// typed where the locale writes a comma.
void TestNumFmt::parseGeneral_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("ru decimal") << "0,045" << true << true << 0.045;
    QTest::newRow("ru exponent as shown") << "1E-6" << true << true << 1e-6;
    QTest::newRow("ru exponent with decimals") << "1,5E-7" << true << true << 1.5e-7;
    QTest::newRow("ru point typed") << "12.5" << true << true << 12.5;
    QTest::newRow("ru point with exponent") << "2.5e3" << true << true << 2500.0;
    QTest::newRow("blanks around") << " 7,25 " << true << true << 7.25;
    QTest::newRow("ru grouped") << ru("2 500,5") << true << true << 2500.5;
    QTest::newRow("en exponent") << "1.5E-7" << false << true << 1.5e-7;
    // Where the comma groups thousands, a comma the Russian way is read as meant where it cannot
    // group, and refused where it could mean either (1500 or 1.5).
    QTest::newRow("en comma grouping with a point") << "1,500.5" << false << true << 1500.5;
    // Two commas cannot both be decimal separators, and each is followed by three digits, so
    // grouping is the one reading left.
    QTest::newRow("en comma grouping twice") << "1,234,567" << false << true << 1234567.0;
    QTest::newRow("en 1,500 read either way") << "1,500" << false << false << 0.0;
    // One digit after the comma cannot be a group of three, so the comma must be decimal.
    QTest::newRow("en 3000,5 decimal comma") << "3000,5" << false << true << 3000.5;
    QTest::newRow("en 3014,39 decimal comma") << "3014,39" << false << true << 3014.39;
    // Three digits follow the comma, as in the refused "1,500", but a grouped number would not
    // start with a lone 0, so the decimal reading stands.
    QTest::newRow("en 0,125 decimal comma") << "0,125" << false << true << 0.125;
    QTest::newRow("en badly grouped") << "12,34,5" << false << false << 0.0;
    QTest::newRow("en a blank is no decimal separator") << "3 5" << false << false << 0.0;
    // A plain blank groups thousands under both separator sets, although neither of them names it
    // as its group separator.
    QTest::newRow("en blank groups in threes") << "3 000.5" << false << true << 3000.5;
    QTest::newRow("en grouping after the point") << "1.234,5" << false << false << 0.0;
    QTest::newRow("ru blank groups in threes") << "3 000,5" << true << true << 3000.5;
    QTest::newRow("ru badly grouped") << "30 00" << true << false << 0.0;
    QTest::newRow("point never groups") << "1.500,5" << true << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << true << false << 0.0;
    QTest::newRow("exponent sign only") << "1E-" << true << false << 0.0;
    QTest::newRow("empty") << "  " << true << false << 0.0;
    QTest::newRow("letters") << "abc" << true << false << 0.0;
}

void TestNumFmt::parseGeneral()
{
    QFETCH(QString, text);
    QFETCH(bool, russian);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double parsed = -12345;
    QCOMPARE(numfmt::ParseGeneral(text.toStdString(), russian ? kRu : kEn, parsed), ok);
    // One comparison covers both outcomes: the value of an accepted text, or the untouched start
    // value after a refusal.
    QCOMPARE(parsed, ok ? value : -12345.0);
}

void TestNumFmt::roundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("W") << 319.00568;
    QTest::newRow("tenth") << 0.1;
    QTest::newRow("sum with binary noise") << 0.1 + 0.2;
    QTest::newRow("third") << 1.0 / 3;
    QTest::newRow("negative") << -4555.872;
    // Nine integer digits stay below the precision of 17, so the text is plain. That matters
    // because roundTrip reads it back with ParseNumber, which refuses an exponent.
    QTest::newRow("large") << 123456789.125;
}

// Seventeen significant digits hold any double: the general text must read back bit for bit.
void TestNumFmt::roundTrip()
{
    QFETCH(double, value);
    for (const Separators& sep : {kRu, kEn}) {
        double back = 0;
        QVERIFY(numfmt::ParseNumber(numfmt::FormatGeneral(value, sep, 17), sep, back));
        QCOMPARE(back, value);
    }
}

// Gives the test a main() without an application object, as nothing here needs an event loop. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestNumFmt)
#include "tst_calc_numfmt.moc"
