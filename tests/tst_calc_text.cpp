// The calculations' texts for the user: figures put into a text where its %1 … %9 stand, and every
// text (input errors, report lines) going through the installed translator, so that a translation
// may reorder the figures. The expected lines are written out by hand from the entries' own values.

#include <QtTest>

#include <map>
#include <string>

#include "calctext.h"
#include "criticalspeed.h"
#include "drivelinerun.h"

namespace {

/// A translator of a few texts, with the figures in another order than the source's; any other text
/// stays as it is.
std::string reordering(const char* context, const char* source)
{
    static const std::map<std::string, std::string> texts{
        {"Driveline|Анализ карданной передачи: %1 град; %2", "[%2] after [%1]"},
        {"Driveline|n= %1 об/мин; %2", "%2 at %1 rpm"},
        {"Driveline|фаза %1 град", "phase %1"},
        {"Driveline|Карданная передача должна иметь от двух до четырёх шарниров", "two to four joints"},
        {"CriticalSpeed|Введите передат. число КПП.", "Enter the gearbox ratio."},
    };
    const auto it = texts.find(std::string(context) + '|' + source);
    return it == texts.end() ? std::string(source) : it->second;
}

/// Restores the Russian texts when a test ends, however it ends.
struct RussianAgain {
    ~RussianAgain() { calc::setTextTranslator({}); }
};

} // namespace

class TestCalcText : public QObject {
    Q_OBJECT

private slots:
    void fillText_data();
    void fillText();
    void throughTheTranslator();
};

void TestCalcText::fillText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in order") << "a %1 b %2" << QStringList{"x", "y"} << "a x b y";
    QTest::newRow("reordered") << "%2 before %1" << QStringList{"x", "y"} << "y before x";
    QTest::newRow("used twice") << "%1 and %1" << QStringList{"x"} << "x and x";
    QTest::newRow("percent sign after a marker") << "W1 of W2=%1%" << QStringList{"99,5"} << "W1 of W2=99,5%";
    QTest::newRow("percent sign not a marker") << "% W1 от W2=0" << QStringList{} << "% W1 от W2=0";
    QTest::newRow("marker without a figure stays") << "%1 %3" << QStringList{"x", "y"} << "x %3";
    QTest::newRow("a figure's own %2 is not replaced") << "%1 %2" << QStringList{"%2", "y"} << "%2 y";
    QTest::newRow("ninth marker") << "%9" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << "9";
    QTest::newRow("percent at the end") << "100%" << QStringList{"x"} << "100%";
}

void TestCalcText::fillText()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    std::vector<std::string> utf8;
    for (const QString& a : args)
        utf8.push_back(a.toStdString());
    std::vector<std::string_view> views(utf8.begin(), utf8.end());
    std::string out;
    // fillText takes an initializer list: spell out the counts the rows use.
    const std::string p = pattern.toStdString();
    switch (views.size()) {
    case 0:
        out = calc::fillText(p, {});
        break;
    case 1:
        out = calc::fillText(p, {views[0]});
        break;
    case 2:
        out = calc::fillText(p, {views[0], views[1]});
        break;
    case 9:
        out = calc::fillText(
            p, {views[0], views[1], views[2], views[3], views[4], views[5], views[6], views[7], views[8]});
        break;
    default:
        QFAIL("no row has that many figures");
    }
    QCOMPARE(QString::fromStdString(out), expected);
}

// The drive line's first report line and the input errors come from the translator, the figures put
// where the translation wants them; without a translator they are Russian again.
void TestCalcText::throughTheTranslator()
{
    DrivelineEntry entry;
    entry.joints = {{3, 0.65}, {-2, 1}};
    entry.phaseDeg = {0};
    entry.nPerMin = 3000;
    const numfmt::Separators comma{",", ""};
    const std::string russian =
        "Анализ карданной передачи: B1v= 03,00, B1h= 00,65, B2v= -02,00, B2h= 01,00 град; n= 3000 об/мин; "
        "фаза 0,00 град";
    DrivelineEntry oneJoint = entry;
    oneJoint.joints.resize(1);
    oneJoint.phaseDeg.clear();
    CriticalSpeedInput noRatio{3307, 0, 8.9, 8.2, 40};
    {
        RussianAgain russianAgain;
        calc::setTextTranslator(reordering);
        const DrivelineRun run = RunDriveline(entry, DrivelineLimits{}, 360);
        QVERIFY(run.done);
        QCOMPARE(
            DrivelineReportLines(run, comma).front(),
            std::string("[phase 0,00 at 3000 rpm] after [B1v= 03,00, B1h= 00,65, B2v= -02,00, B2h= 01,00]"));
        QCOMPARE(RunDriveline(oneJoint, DrivelineLimits{}, 360).result.error,
                 std::string("two to four joints"));
        QCOMPARE(CalcCriticalSpeed(noRatio).error, std::string("Enter the gearbox ratio."));
    }
    QCOMPARE(DrivelineReportLines(RunDriveline(entry, DrivelineLimits{}, 360), comma).front(), russian);
    QCOMPARE(RunDriveline(oneJoint, DrivelineLimits{}, 360).result.error,
             std::string("Карданная передача должна иметь от двух до четырёх шарниров"));
    QCOMPARE(CalcCriticalSpeed(noRatio).error, std::string("Введите передат. число КПП."));
}

QTEST_APPLESS_MAIN(TestCalcText)
#include "tst_calc_text.moc"
