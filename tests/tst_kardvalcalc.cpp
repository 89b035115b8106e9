// kardval-calc run as a script runs it (a separate process) on a runtime folder of its own: its JSON for
// every seed data set against what the window shows after the same runs, --all, the matching of set
// names, the JSON input file, its failures and their messages, the settings it reads, the database
// file left byte for byte as it was, and the exit status following the verdicts. A drive line from a
// file (--line) with its suspension travel, bending critical speeds and joint lives, against the
// calculations' own reference cases.
//
// The window is the reference for the figures: its texts are compared with the JSON numbers written
// with the window's own number formats to the digits it shows. Hand-derived values from the seed script
// check the scheme-1 angles of the off-road set (see exitStatus).

#include <QtTest>

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>

#include <cmath>
#include <numbers>

#include "UnitGlavn.h"
#include "analysissettings.h"
#include "database.h"
#include "filehash.h"
#include "language.h"
#include "localefmt.h"
#include "namedchild.h"
#include "numericedit.h"
#include "programsettings.h"
#include "recordset.h"
#include "support/near.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

const QStringList kSeedSets = {QStringLiteral("Внедорожник"), QStringLiteral("Грузовик лёгкий"),
                               QStringLiteral("Грузовик тяжёлый"), QStringLiteral("Легковой автомобиль")};

struct CalcRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

/// Runs kardval-calc with `args`, `input` on its standard input.
CalcRun runCalc(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(KARDVAL_CALC), args);
    if (!p.waitForStarted(10000))
        qFatal("kardval-calc does not start");
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        qFatal("kardval-calc did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QJsonObject jsonObject(const QByteArray& text)
{
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("not a JSON object: %s", text.constData());
    return doc.object();
}

/// Exit status the verdicts call for: 1 when any is false.
int statusOf(const QJsonObject& set)
{
    const QJsonObject verdicts = set.value(QStringLiteral("verdicts")).toObject();
    for (auto it = verdicts.begin(); it != verdicts.end(); ++it)
        if (!it.value().toBool())
            return 1;
    return 0;
}

/// A stored set's twenty values and its name as a JSON input file's object, read from the file.
QJsonObject storedSetAsJson(const RuntimeFolder& folder, const QString& name)
{
    Database db;
    if (!db.open(folder.databasePath(), databasePassword()))
        qFatal("the test database does not open");
    RecordSet rs(db, QStringLiteral("SELECT * FROM Tab_Dannye"));
    rs.open();
    if (!rs.Locate(QStringLiteral("Model"), name, 0))
        qFatal("no set %s", qPrintable(name));
    QJsonObject o;
    for (const QString& column : rs.fieldNames())
        if (column != QLatin1String("ID") && column != QLatin1String("Model"))
            o.insert(column, rs.asFloat(column));
    o.insert(QStringLiteral("Model"), name);
    return o;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A set within every check in scheme 1: both units 1° against a shaft at 3° (B1v = B2v = 2°), no
// offset in the top view, 1000 mm long, at 3000 min-1 (permissible about 5.8°); equal angles in the
// Z arrangement leave the output uniform.
const QString kWithinSet = QStringLiteral(
    "INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,"
    " \"Lsвар1\", \"Lsвар2\", Betv, Betta1, Betta2) VALUES ('В пределах', 3000, 0.04, 500, 0.12, 1.2, 0.1,"
    " 0.08, 0.08, 0.1, 1, 1, 0, 0, 20, 20, 1000, 1000, 3, 2, 2)");
// The same with the length across which the offsets are taken 0: the angles cannot be calculated.
const QString kNoLcardSet = QStringLiteral(
    "INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,"
    " \"Lsвар1\", \"Lsвар2\", Betv, Betta1, Betta2) VALUES ('Без Lcard', 3000, 0.04, 500, 0.12, 1.2, 0.1,"
    " 0.08, 0.08, 0.1, 1, 1, 0, 0, 20, 20, 1000, 0, 3, 2, 2)");

// The line of the suspension travel's reference cases (tests/tst_calc_travel.cpp, from
// tests/ref/travel_ref.py): gearbox output −3°, the slip shaft at +2°, the pinion at −4°, all in one
// plane, 3000 min⁻¹; the arm's pivot 550 mm ahead of the axle's joint and 60 mm above, the slip shaft
// 1400 mm, bump 80, rebound 100, 19 positions.
const QByteArray kTravelLine =
    R"({"shafts": [{"slopeDeg": -3}, {"slopeDeg": 2}, {"slopeDeg": -4}], "nPerMin": 3000})";
const QByteArray kTravelSection =
    R"({"lastShaftLengthMm": 1400, "pivotDxMm": -550, "pivotDzMm": 60, "pinionRatio": RATIO})";
// A line within its limits: two joints of 2° in one plane in the Z arrangement at 3000 min⁻¹ (the
// output uniform; each shaft end about ω1²·β² = 120 rad/s², under 1000).
const QByteArray kQuietLine =
    R"({"shafts": [{"slopeDeg": 0}, {"slopeDeg": 2}, {"slopeDeg": 0}], "nPerMin": 3000})";
// The joint lives' reference duty (tests/tst_calc_jointlife.cpp, every life written out by hand from the
// rating formula): rating 1000 N·m, 1000 min⁻¹, 3°, 5000 h; points A (1000 N·m, 1000 min⁻¹, joints at
// 3° and 6°), B (500 N·m, 2000 min⁻¹, 0.2° held at 0.5°, and 1.5°), C (no torque) with shares SCALE
// times 0.5, 0.3, 0.2. ANGLES_A stands for point A's angles.
const QByteArray kLifeSection =
    R"({"ratings": [{"torqueNm": 1000, "speedPerMin": 1000, "angleDeg": 3, "lifeHours": 5000}],
 "points": [{"share": 0.5SCALE, "torqueNm": 1000, "speedPerMin": 1000ANGLES_A},
            {"share": 0.3SCALE, "torqueNm": 500, "speedPerMin": 2000, "jointAngleDeg": [0.2, 1.5]},
            {"share": 0.2SCALE, "torqueNm": 0, "speedPerMin": 3000, "jointAngleDeg": [4, 4]}]})";
// One 90 × 3 mm steel tube of 1500 mm, Euler–Bernoulli (tests/tst_calc_bending.cpp: critical speeds
// 6668.002 min⁻¹ and up, the script's closed form), at OPERATING min⁻¹.
const QByteArray kOneTube = R"({"pieces": [{"lengthMm": 1500, "outerDiameterMm": 90, "wallMm": 3}],
 "operatingSpeedPerMin": OPERATING, "shear": false, "rotaryInertia": false})";
constexpr double kOneTubeFirstPerMin = 6668.002213;

QString exampleLine()
{
    return QStringLiteral(KARDVAL_SOURCE_DIR "/docs/line-example.json");
}

/// The number at `path` in `o`: keys and array indices (from 0) in turn; fails the test when it is
/// not there.
double numberAt(const QJsonValue& o, const QList<QVariant>& path)
{
    QJsonValue v = o;
    for (const QVariant& step : path)
        v = step.typeId() == QMetaType::Int ? v.toArray().at(step.toInt())
                                            : v.toObject().value(step.toString());
    if (!v.isDouble())
        qFatal("no number at %s", qPrintable(QVariant(path).toStringList().join(QLatin1Char('/'))));
    return v.toDouble();
}

/// The names of the false verdicts.
QStringList failing(const QJsonObject& out)
{
    QStringList no;
    const QJsonObject verdicts = out.value(QStringLiteral("verdicts")).toObject();
    for (auto it = verdicts.begin(); it != verdicts.end(); ++it)
        if (!it.value().toBool())
            no << it.key();
    return no;
}

/// Whether one of the text's lines starts with `start` and ends with `end` (the table pads between).
bool hasRow(const QString& text, const QString& start, const QString& end)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start) && line.endsWith(end))
            return true;
    return false;
}

} // namespace

class TestKardvalCalc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestEnvironment(); }

    void windowShowsTheJson_data();
    void windowShowsTheJson();
    void allCoversEverySet();
    void setNameMatching_data();
    void setNameMatching();
    void inputFile();
    void failures_data();
    void failures();
    void exitStatus_data();
    void exitStatus();
    void setThatCannotBeCalculated();
    void settingsOfTheProgram();
    void databaseLeftAsItWas();
    void helpIsTheManualPage_data();
    void helpIsTheManualPage();
    void languageOption_data();
    void languageOption();
    void lineOverTheTravel_data();
    void lineOverTheTravel();
    void lineBending_data();
    void lineBending();
    void lineJointLife_data();
    void lineJointLife();
    void lineExitStatus_data();
    void lineExitStatus();
    void lineText_data();
    void lineText();
    void lineRefused_data();
    void lineRefused();
};

void TestKardvalCalc::windowShowsTheJson_data()
{
    QTest::addColumn<QString>("set");
    for (const QString& set : kSeedSets)
        QTest::newRow(qPrintable(set)) << set;
}

// The set chosen in the window's list in scheme 1, then its angles, velocity and analysis runs: every
// figure the window shows is the JSON's number in the window's format, every verdict the JSON's.
void TestKardvalCalc::windowShowsTheJson()
{
    QFETCH(QString, set);
    RuntimeFolder folder;
    const CalcRun calc = runCalc(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), set, QStringLiteral("--json")});
    QVERIFY2(calc.err.isEmpty(), qPrintable(calc.err));
    const QJsonObject j = jsonObject(calc.out);
    QCOMPARE(calc.exitCode, statusOf(j));
    QCOMPARE(j.value(QStringLiteral("set")).toString(), set);
    // The critical speed's inputs (gearbox ratio, tube diameters) are not among a set's columns.
    QCOMPARE(j.value(QStringLiteral("critical")).toString(), QStringLiteral("not stored"));

    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    fx.chooseDataSet(set);
    named<TRadioGroup>(w.page<TabVvod>(), "ВыборВарРасч")->setItemIndex(1);
    click(w, "РасчитатьУгВар1");
    click(w, "РасчитатьСкорУскВар1");
    mainTabs(w)->setCurrentWidget(w.page<TabAnalysis>());
    click(w, "РассчитатьАнализ");
    QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join(QLatin1Char('|'))));

    const QJsonObject angles = j.value(QStringLiteral("angles")).toObject();
    const QJsonObject permissible = j.value(QStringLiteral("permissible")).toObject();
    const QJsonObject forces = j.value(QStringLiteral("forces")).toObject();
    const QJsonObject velocity = j.value(QStringLiteral("velocity")).toObject();
    const QJsonObject driveline = j.value(QStringLiteral("driveline")).toObject();
    const QJsonObject verdicts = j.value(QStringLiteral("verdicts")).toObject();
    auto num = [](const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble())
            qFatal("no number %s", key);
        return v.toDouble();
    };
    auto ok = [&](const char* key) {
        const QJsonValue v = verdicts.value(QLatin1String(key));
        if (!v.isBool())
            qFatal("no verdict %s", key);
        return v.toBool();
    };
    auto angle = [](double deg) { return fmtPattern("00.00", deg); };

    TabAngles* a = w.page<TabAngles>();
    const struct {
        QLabel* label;
        const char* key;
        const char* shown;
    } labels[] = {{named<QLabel>(a, "Bv1"), "B1v", "B1v= "},
                  {named<QLabel>(a, "Bv2"), "B2v", "B2v= "},
                  {named<QLabel>(a, "Bh1"), "B1h", "B1h= "},
                  {named<QLabel>(a, "Bh2"), "B2h", "B2h= "},
                  {named<QLabel>(a, "SolidAngleBa"), "Bres1", "Bres1= "},
                  {named<QLabel>(a, "SolidAngleBg"), "Bres2", "Bres2= "}};
    for (const auto& l : labels)
        QCOMPARE(l.label->text(),
                 QString::fromLatin1(l.shown) + angle(num(angles, l.key)) + QStringLiteral(" grad"));
    QCOMPARE(named<TbsSkinNumericEdit>(a, "NE_BettaE")->text(), fmtFixed(num(angles, "BettaE"), 2));
    QCOMPARE(named<QLabel>(a, "Вар1УгOKNO")->text(),
             ok("BettaE") ? QStringLiteral("OK") : QStringLiteral("NO OK"));
    QCOMPARE(named<QLabel>(a, "MinУг")->text(),
             ok("minAngle") ? QStringLiteral("Min угол >= 1 ОК.") : QStringLiteral("Min угол < 1 NO ОК."));
    QCOMPARE(named<QLabel>(a, "ДлинВалШар")->text().endsWith(QStringLiteral("(треб Zandr)")),
             ok("shaftLength"));

    QCOMPARE(permissible.value(QStringLiteral("found")).toBool(), true);
    QCOMPARE(named<QLabel>(a, "КоордТочПересеч")->text(),
             QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= ")
                 + fmtGrouped2(num(permissible, "BettaDop")) + QStringLiteral(" град")
                 + (ok("permissibleAngle") ? QStringLiteral(" > ") : QStringLiteral(" < "))
                 + angle(num(permissible, "Betta1"))
                 + (ok("permissibleAngle") ? QStringLiteral(" ОК") : QStringLiteral(" NO ОК")));

    const std::pair<TbsSkinNumericEdit*, const char*> fields[] = {
        {named<TbsSkinNumericEdit>(a, "NE_M2_max"), "M2max"},
        {named<TbsSkinNumericEdit>(a, "NE_Fa"), "Fa"},
        {named<TbsSkinNumericEdit>(a, "NE_A1z"), "A1z"},
        {named<TbsSkinNumericEdit>(a, "NE_B1z"), "B1z"},
        {named<TbsSkinNumericEdit>(a, "NE_F1z"), "F1z"},
        {named<TbsSkinNumericEdit>(a, "NE_E1z"), "E1z"},
        {named<TbsSkinNumericEdit>(a, "NE_A2B2z"), "A2B2z"},
        {named<TbsSkinNumericEdit>(a, "NE_F2E2z"), "F2E2z"},
        {named<TbsSkinNumericEdit>(a, "NE_a1w"), "A1w"},
        {named<TbsSkinNumericEdit>(a, "NE_b1w"), "B1w"},
        {named<TbsSkinNumericEdit>(a, "NE_f1w"), "F1w"},
        {named<TbsSkinNumericEdit>(a, "NE_e1w"), "E1w"},
        {named<TbsSkinNumericEdit>(a, "NE_A2B2w"), "A2B2w"},
        {named<TbsSkinNumericEdit>(a, "NE_F2E2w"), "F2E2w"},
    };
    for (const auto& [field, key] : fields)
        QCOMPARE(field->text(), fmtFixed(num(forces, key), 2));

    TabVelocity* v = w.page<TabVelocity>();
    QCOMPARE(named<QLabel>(v, "MaxW")->text(),
             QStringLiteral("Max W=") + fmtGeneral(num(velocity, "Wmax")) + QStringLiteral(" rad/s"));
    QCOMPARE(named<QLabel>(v, "MinW")->text(),
             QStringLiteral("Min W=") + fmtGeneral(num(velocity, "Wmin")) + QStringLiteral(" rad/s"));
    QCOMPARE(named<QLabel>(v, "MaxE")->text(),
             QStringLiteral("Max E=") + fmtGeneral(num(velocity, "Emax")) + QStringLiteral(" rad/s2"));
    QCOMPARE(named<QLabel>(v, "MinE")->text(),
             QStringLiteral("Min E=") + fmtGeneral(num(velocity, "Emin")) + QStringLiteral(" rad/s2"));
    QCOMPARE(named<QLabel>(v, "СтепНеравном")->text(),
             QStringLiteral("Степень неравномерности U=") + fmtPattern("0.0000", num(velocity, "U")));
    QCOMPARE(named<QLabel>(v, "ПолныйЦикл")->text(), QStringLiteral("Полный цикл =")
                                                         + fmtPattern("0.0000", num(velocity, "fullCycle"))
                                                         + QStringLiteral(" rad/s2"));

    using T = TabAnalysis;
    QTableWidget* t = named<QTableWidget>(w.page<TabAnalysis>(), "ТаблицаАнализа");
    auto cell = [t](int row, int column) { return t->item(row, column)->text(); };
    QCOMPARE(named<TbsSkinNumericEdit>(w.page<TabAnalysis>(), "NE_Фаза")->Value(), num(driveline, "phase"));
    QCOMPARE(named<TbsSkinNumericEdit>(w.page<TabAnalysis>(), "NE_n")->Value(), num(driveline, "n"));
    QCOMPARE(cell(T::RowBeta1, T::ColExact), angle(num(driveline, "beta1")));
    QCOMPARE(cell(T::RowBeta2, T::ColExact), angle(num(driveline, "beta2")));
    QCOMPARE(cell(T::RowPlanes, T::ColExact), fmtFixed(num(driveline, "plane1"), 1) + QStringLiteral(" / ")
                                                  + fmtFixed(num(driveline, "plane2"), 1));
    QCOMPARE(cell(T::RowEquivalent, T::ColExact), angle(num(driveline, "equivalentAngle")));
    QCOMPARE(cell(T::RowEquivalent, T::ColPlanar), angle(num(driveline, "planarBetaEff")));
    QCOMPARE(cell(T::RowFluctuation, T::ColExact), fmtFixed(num(driveline, "fluctuation"), 5));
    QCOMPARE(cell(T::RowFluctuation, T::ColPlanar), fmtFixed(num(driveline, "planarFluctuation"), 5));
    const struct {
        int row;
        const char *exact, *planar, *limit, *verdict;
    } excitation[] = {
        {T::RowTorsional, "torsional", "planarTorsional", "torsionalLimit", "torsional"},
        {T::RowInertiaDriving, "inertiaDriving", "planarInertiaDriving", "inertiaLimit", "inertiaDriving"},
        {T::RowInertiaDriven, "inertiaDriven", "planarInertiaDriven", "inertiaLimit", "inertiaDriven"},
    };
    for (const auto& e : excitation) {
        QCOMPARE(cell(e.row, T::ColExact), fmtFixed(num(driveline, e.exact), 1));
        QCOMPARE(cell(e.row, T::ColPlanar), fmtFixed(num(driveline, e.planar), 1));
        QCOMPARE(cell(e.row, T::ColLimit), fmtFixed(num(driveline, e.limit), 0));
        QCOMPARE(cell(e.row, T::ColVerdict), ok(e.verdict) ? QStringLiteral("OK") : QStringLiteral("NO"));
    }
    QCOMPARE(cell(T::RowOptimalPhase, T::ColExact), fmtFixed(num(driveline, "optimalPhase"), 2));
    QCOMPARE(cell(T::RowOptimalPhase, T::ColPlanar), fmtFixed(num(driveline, "planarPhase"), 2));
    QCOMPARE(cell(T::RowOptimalFluctuation, T::ColExact), fmtFixed(num(driveline, "optimalFluctuation"), 5));
}

// --all: one JSON line per stored set in the order of the window's list, each the --set object of that
// name; the text has one block per set.
void TestKardvalCalc::allCoversEverySet()
{
    RuntimeFolder folder;
    folder.exec({kWithinSet});
    QStringList listed;
    {
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        QComboBox* list = named<QComboBox>(fx.window->page<TabVvod>(), "ComboBox_Данные");
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
    }
    QCOMPARE(listed.size(), kSeedSets.size() + 1);

    const CalcRun all = runCalc(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--all"), QStringLiteral("--json")});
    QVERIFY2(all.err.isEmpty(), qPrintable(all.err));
    QList<QByteArray> lines = all.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // every line ends with a line end
    QCOMPARE(lines.size(), listed.size());
    int worst = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(!lines[i].contains('\n') && !lines[i].isEmpty(), "one object a line");
        const QJsonObject line = jsonObject(lines[i]);
        QCOMPARE(line.value(QStringLiteral("set")).toString(), listed[i]);
        const CalcRun one = runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"),
                                     listed[i], QStringLiteral("--json")});
        QCOMPARE(line, jsonObject(one.out));
        worst = std::max(worst, statusOf(line));
    }
    QCOMPARE(all.exitCode, worst);

    const CalcRun text = runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--all")});
    QCOMPARE(text.exitCode, worst);
    const QString out = QString::fromUtf8(text.out);
    QCOMPARE(out.count(QStringLiteral("Набор исходных данных «")), listed.size());
    for (const QString& name : listed)
        QVERIFY2(out.contains(QStringLiteral("Набор исходных данных «%1»").arg(name)), qPrintable(name));
}

void TestKardvalCalc::setNameMatching_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found"); // empty: no set
    QTest::newRow("exact") << "Внедорожник"
                           << "Внедорожник";
    QTest::newRow("Cyrillic letter case ignored") << "гРУЗОВИК ЛЁГКИЙ"
                                                  << "Грузовик лёгкий";
    QTest::newRow("ё is not е") << "Грузовик легкий"
                                << "";
    QTest::newRow("a prefix is no name") << "Внедор"
                                         << "";
    QTest::newRow("a longer name") << "Внедорожник 2"
                                   << "";
}

void TestKardvalCalc::setNameMatching()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    RuntimeFolder folder;
    const CalcRun r = runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), asked,
                               QStringLiteral("--json")});
    if (found.isEmpty()) {
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("«%1» не найден").arg(asked)), qPrintable(r.err));
    } else {
        QVERIFY2(r.exitCode != 2, qPrintable(r.err));
        QCOMPARE(jsonObject(r.out).value(QStringLiteral("set")).toString(), found);
    }
}

// A JSON file of a stored set's columns gives that set's results; without a folder the permissible
// angle, which needs the database's curve, is left out with its reason and so is its check.
void TestKardvalCalc::inputFile()
{
    RuntimeFolder folder;
    QTemporaryDir dir;
    const QString set = QStringLiteral("Внедорожник");
    QJsonObject input = storedSetAsJson(folder, set);
    QCOMPARE(input.size(), 21);
    const QString path = writeFile(dir, QStringLiteral("набор.json"), QJsonDocument(input).toJson());
    const CalcRun stored = runCalc(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), set, QStringLiteral("--json")});
    const CalcRun withFolder = runCalc({QStringLiteral("--input"), path, QStringLiteral("--folder"),
                                        folder.path(), QStringLiteral("--json")});
    QCOMPARE(withFolder.exitCode, stored.exitCode);
    QCOMPARE(jsonObject(withFolder.out), jsonObject(stored.out));

    const CalcRun alone = runCalc({QStringLiteral("--input"), path, QStringLiteral("--json")});
    QVERIFY2(alone.err.isEmpty(), qPrintable(alone.err));
    QJsonObject expected = jsonObject(stored.out);
    expected.insert(QStringLiteral("permissible"), QStringLiteral("no curve"));
    QJsonObject verdicts = expected.value(QStringLiteral("verdicts")).toObject();
    verdicts.remove(QStringLiteral("permissibleAngle"));
    expected.insert(QStringLiteral("verdicts"), verdicts);
    const QJsonObject got = jsonObject(alone.out);
    QCOMPARE(got, expected);
    QCOMPARE(alone.exitCode, statusOf(got));
    QVERIFY(QString::fromUtf8(runCalc({QStringLiteral("--input"), path}).out)
                .contains(QStringLiteral("нет графика допустимых углов")));

    // Without "Model" the file's name names the set.
    input.remove(QStringLiteral("Model"));
    const QString unnamed = writeFile(dir, QStringLiteral("без имени.json"), QJsonDocument(input).toJson());
    QCOMPARE(jsonObject(runCalc({QStringLiteral("--input"), unnamed, QStringLiteral("--json")}).out)
                 .value(QStringLiteral("set"))
                 .toString(),
             QStringLiteral("без имени"));
}

void TestKardvalCalc::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args"); // FOLDER and FILE stand for the test's folder and input file
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("cause");
    const QStringList set{"--folder", "FOLDER", "--set", "Внедорожник"};
    const QStringList fromFile{"--input", "FILE"};
    QTest::newRow("wrong password on standard input")
        << "password" << (set + QStringList{"--password-stdin"}) << QByteArray("mirolvunez\n") << QByteArray()
        << "Неверный пароль";
    QTest::newRow("empty password on standard input") << "password" << (set + QStringList{"--password-stdin"})
                                                      << QByteArray() << QByteArray() << "Неверный пароль";
    QTest::newRow("missing set") << "set" << QStringList{"--folder", "FOLDER", "--set", "Нет такого"}
                                 << QByteArray() << QByteArray()
                                 << "Набор исходных данных «Нет такого» не найден";
    QTest::newRow("missing folder") << "folder" << QStringList{"--folder", "FOLDER/нет", "--all"}
                                    << QByteArray() << QByteArray() << "Папка программы не найдена";
    QTest::newRow("folder without a database")
        << "folder" << QStringList{"--folder", "FOLDER/Data", "--all"} << QByteArray() << QByteArray()
        << "Файл базы данных не найден";
    QTest::newRow("malformed input file")
        << "file" << fromFile << QByteArray() << QByteArray("{\"n_eng\": 4000,") << "не разобран как JSON";
    QTest::newRow("input file not an object")
        << "file" << fromFile << QByteArray() << QByteArray("[4000]") << "должен содержать один объект JSON";
    QTest::newRow("input file without a column")
        << "file" << fromFile << QByteArray() << QByteArray("{\"n_eng\": 4000}") << "нет поля «W»";
    QTest::newRow("missing input file")
        << "file" << QStringList{"--input", "FILE.нет"} << QByteArray() << QByteArray("{}") << "не открыт";
    QTest::newRow("password on the command line")
        << "option" << QStringList{"--folder", "FOLDER", "--all", "--password", "mirolvunes"} << QByteArray()
        << QByteArray() << "Пароль в командной строке не принимается";
    QTest::newRow("two kinds of sets") << "option" << QStringList{"--folder", "FOLDER", "--all", "--set", "x"}
                                       << QByteArray() << QByteArray() << "исключают друг друга";
    QTest::newRow("no folder for a stored set")
        << "option" << QStringList{"--set", "Внедорожник"} << QByteArray() << QByteArray() << "--folder";
}

// Each failure: exit 2, nothing on standard output, one Russian line on standard error naming the
// cause, no password in it.
void TestKardvalCalc::failures()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, file);
    QFETCH(QString, cause);
    RuntimeFolder folder;
    QTemporaryDir dir;
    const QString inputFile = writeFile(dir, QStringLiteral("ввод.json"), file);
    for (QString& a : args)
        a.replace(QStringLiteral("FOLDER"), folder.path()).replace(QStringLiteral("FILE"), inputFile);
    const CalcRun r = runCalc(args, input);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.out.isEmpty(), r.out.constData());
    QVERIFY2(r.err.startsWith(QStringLiteral("kardval-calc: ")), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(QLatin1Char('\n')) && r.err.count(QLatin1Char('\n')) == 1, qPrintable(r.err));
    QVERIFY2(r.err.contains(cause), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QStringLiteral("mirolvune")), "a password never reaches a message");
}

void TestKardvalCalc::exitStatus_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("failing"); // the verdicts that are false
    // In scheme 1 the off-road set's joint 1 is under a degree: B1v = |5.5 − 6| = 0.5°, B1h =
    // |atan(23/800) − 2.5°| = 0.8532°, Bres1 = atan(sqrt(tan²0.5° + tan²0.8532°)) = 0.9889° (by hand).
    QTest::newRow("off-road set exceeds a limit") << "Внедорожник" << 1 << QStringList{"minAngle"};
    QTest::newRow("set within every check") << "В пределах" << 0 << QStringList{};
}

void TestKardvalCalc::exitStatus()
{
    QFETCH(QString, set);
    QFETCH(int, status);
    QFETCH(QStringList, failing);
    RuntimeFolder folder;
    folder.exec({kWithinSet});
    const CalcRun r = runCalc(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), set, QStringLiteral("--json")});
    QCOMPARE(r.exitCode, status);
    const QJsonObject j = jsonObject(r.out);
    const QJsonObject verdicts = j.value(QStringLiteral("verdicts")).toObject();
    QCOMPARE(verdicts.size(), 7);
    QStringList no;
    for (auto it = verdicts.begin(); it != verdicts.end(); ++it)
        if (!it.value().toBool())
            no << it.key();
    QCOMPARE(no, failing);
    if (set == QLatin1String("Внедорожник")) {
        const QJsonObject angles = j.value(QStringLiteral("angles")).toObject();
        QCOMPARE(angles.value(QStringLiteral("B1v")).toDouble(), 0.5);
        QCOMPARE_NEAR(angles.value(QStringLiteral("B1h")).toDouble(), 0.8532, 1e-4);
        QCOMPARE_NEAR(angles.value(QStringLiteral("Bres1")).toDouble(), 0.9889, 1e-4);
    }
    // The table says the same in words.
    const QString text = QString::fromUtf8(
        runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), set}).out);
    QVERIFY2(text.contains(status == 0 ? QStringLiteral("Итог: OK") : QStringLiteral("Итог: NO")),
             qPrintable(text));
}

// A set whose angles cannot be calculated (the window's "Lcard =0") is an error, named on standard
// error; the other sets are still printed, and it keeps its line with the reason.
void TestKardvalCalc::setThatCannotBeCalculated()
{
    RuntimeFolder folder;
    folder.exec({kNoLcardSet});
    const CalcRun all = runCalc(
        {QStringLiteral("--folder"), folder.path(), QStringLiteral("--all"), QStringLiteral("--json")});
    QCOMPARE(all.exitCode, 2);
    QVERIFY2(all.err.contains(QStringLiteral("«Без Lcard»")) && all.err.contains(QStringLiteral("Lcard =0")),
             qPrintable(all.err));
    QList<QByteArray> lines = all.out.split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), kSeedSets.size() + 1);
    const QJsonObject failed = jsonObject(lines[0]); // "Без Lcard" sorts first
    QCOMPARE(failed.value(QStringLiteral("set")).toString(), QStringLiteral("Без Lcard"));
    QVERIFY(failed.value(QStringLiteral("error")).toString().contains(QStringLiteral("Lcard =0")));
    QVERIFY(!failed.contains(QStringLiteral("forces")));
    for (const QByteArray& line : lines.mid(1))
        QVERIFY(jsonObject(line).contains(QStringLiteral("driveline")));
}

// The password and the analysis limits are the program's settings: a database made with another
// password opens with the setting alone, and a lower torsional limit turns that verdict.
void TestKardvalCalc::settingsOfTheProgram()
{
    const QString shipped = databasePassword();
    const QString other = QStringLiteral("пароль отдела");
    QVERIFY(setDatabasePassword(other));
    DrivelineLimits lower;
    lower.torsional = 50;
    QVERIFY(storeDrivelineLimits(lower));
    RuntimeFolder folder; // made with the setting's password
    const CalcRun r = runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"),
                               QStringLiteral("Легковой автомобиль"), QStringLiteral("--json")});
    const CalcRun piped = runCalc({QStringLiteral("--folder"), folder.path(), QStringLiteral("--all"),
                                   QStringLiteral("--password-stdin")},
                                  other.toUtf8() + "\n");
    QVERIFY(setDatabasePassword(shipped));
    QVERIFY(storeDrivelineLimits(DrivelineLimits{}));

    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QJsonObject j = jsonObject(r.out);
    const QJsonObject driveline = j.value(QStringLiteral("driveline")).toObject();
    QCOMPARE(driveline.value(QStringLiteral("torsionalLimit")).toDouble(), 50.0);
    QCOMPARE(driveline.value(QStringLiteral("inertiaLimit")).toDouble(), 1000.0);
    // Its torsional excitation, about 96 rad/s², is within 300 but not within 50.
    QVERIFY(driveline.value(QStringLiteral("torsional")).toDouble() > 50);
    QCOMPARE(j.value(QStringLiteral("verdicts")).toObject().value(QStringLiteral("torsional")).toBool(),
             false);
    QCOMPARE(piped.exitCode, 1);
    QVERIFY2(piped.err.isEmpty(), qPrintable(piped.err));
}

// Whatever runs, the database file stays byte for byte as it was, and no journal is left beside it.
void TestKardvalCalc::databaseLeftAsItWas()
{
    RuntimeFolder folder;
    QTemporaryDir dir;
    const QString path = folder.databasePath();
    const QString input = writeFile(dir, QStringLiteral("набор.json"),
                                    QJsonDocument(storedSetAsJson(folder, kSeedSets[0])).toJson());
    const QByteArray before = fileHash(path);
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const QList<QStringList> runs = {
        {"--folder", folder.path(), "--all"},
        {"--folder", folder.path(), "--all", "--json"},
        {"--folder", folder.path(), "--set", kSeedSets[1], "--json"},
        {"--folder", folder.path(), "--input", input},
        {"--folder", folder.path(), "--all", "--password-stdin"},
    };
    for (const QStringList& args : runs)
        QVERIFY(runCalc(args, "mirolvunez\n").exitCode >= 0);
    QCOMPARE(fileHash(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    // The velocity table of the window is still empty.
    Database db;
    QVERIFY(db.open(path, databasePassword(), Database::ReadOnly));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tab_WE")).toInt(), 0);
}

void TestKardvalCalc::helpIsTheManualPage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stored"); // the stored language, "" for none
    QTest::addColumn<QString>("page");   // the help text it prints
    const QString english = QStringLiteral(KARDVAL_CALC_HELP);
    const QString russian = QStringLiteral(KARDVAL_CALC_HELP_RU);
    QTest::newRow("English asked for") << QStringList{"--lang", "en", "--help"} << "" << english;
    QTest::newRow("English stored") << QStringList{"--help"} << "en" << english;
    QTest::newRow("Russian, no language stored") << QStringList{"--help"} << "" << russian;
    QTest::newRow("Russian asked for over English stored")
        << QStringList{"--help", "--lang=ru"} << "en" << russian;
}

// --help prints the manual page's text (in Russian its copy beside it in packaging/man/pages.txt) in the
// run's language, naming the program where it runs from instead of where the package installs it.
void TestKardvalCalc::helpIsTheManualPage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, stored);
    QFETCH(QString, page);
    if (!stored.isEmpty())
        QVERIFY(lang::store(*lang::parse(stored)));
    const auto noLanguage = qScopeGuard([] { settings::remove(settings::keys::InterfaceLanguage); });
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected = QString::fromUtf8(file.readAll());
    // The usage lines name the installed program: "Usage: /usr/lib/kardval/kardval-calc --folder ...".
    const QString installed = QRegularExpression(QStringLiteral("^\\S+: (\\S+)")).match(expected).captured(1);
    QVERIFY(installed.endsWith(QStringLiteral("/kardval-calc")));
    const QString running =
        QDir::toNativeSeparators(QFileInfo(QStringLiteral(KARDVAL_CALC)).canonicalFilePath());
    QVERIFY(installed != running);
    expected.replace(installed, running);
    const CalcRun r = runCalc(args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(QString::fromUtf8(r.out), expected);
}

void TestKardvalCalc::languageOption_data()
{
    QTest::addColumn<QStringList>("lang"); // the language options given before the set's
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out");      // texts the table holds
    QTest::addColumn<QStringList>("notInOut"); // texts it must not hold
    QTest::addColumn<QString>("err");          // standard error, whole
    // The off-road set's Bres1 is 0.9889° (by hand, see exitStatus): under 1°, so its check fails.
    const QString set = QStringLiteral("Внедорожник");
    // Its speed line is 3999 min-1 (NE_nMax 4000 less one), written as the table's other figures are,
    // without thousands grouping (Fa 3343,36 Н, the analysis at n = 4000).
    const QStringList english{"Data set “Внедорожник”, measurement scheme 1",
                              "00.99 deg",
                              "Optimal phase (yokes phased to the bending planes: -41.71)",
                              "Result: NO, failed: Joint 1 angle at least 1 deg",
                              " 3999.00 rpm",
                              "Critical shaft speed: not stored"};
    const QStringList russian{"Набор исходных данных «Внедорожник», схема замеров 1",
                              "00,99 град",
                              "Оптимальная фаза (вилки по плоскостям изгиба: -41,71)",
                              "Итог: NO, не выполнено: Угол шарнира 1 не меньше 1 град",
                              " 3999,00 мин⁻¹",
                              "Критическая частота вала: не хранится"};
    // No figure grouped in threes, and no English word of the JSON in the Russian table.
    const QStringList russianNot{"deg", "00.99", "3\u00A0999", "not stored"};
    QTest::newRow("English") << QStringList{"--lang", "en"} << set << 1 << english
                             << QStringList{"00,99", "град", "Итог", "3,999"} << QString();
    QTest::newRow("English, written with =")
        << QStringList{"--lang=EN"} << set << 1 << english << QStringList{"град"} << QString();
    QTest::newRow("Russian asked for")
        << QStringList{"--lang", "ru"} << set << 1 << russian << russianNot << QString();
    QTest::newRow("unknown language: named, then Russian")
        << QStringList{"--lang", "xx"} << set << 1 << russian << QStringList{"deg"}
        << "kardval-calc: Неизвестный язык «xx»: укажите --lang ru или --lang en.\n";
    QTest::newRow("English failure") << QStringList{"--lang", "en"} << QStringLiteral("Нет такого") << 2
                                     << QStringList{} << QStringList{}
                                     << "kardval-calc: Data set “Нет такого” not found";
}

// --lang chooses the table's and the messages' language and the decimal separator for one run; the
// JSON stays the same whatever the language.
void TestKardvalCalc::languageOption()
{
    QFETCH(QStringList, lang);
    QFETCH(QString, set);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QStringList, notInOut);
    QFETCH(QString, err);
    RuntimeFolder folder;
    const QStringList args{QStringLiteral("--folder"), folder.path(), QStringLiteral("--set"), set};
    const CalcRun r = runCalc(lang + args);
    QCOMPARE(r.exitCode, status);
    const QString text = QString::fromUtf8(r.out);
    for (const QString& t : out)
        QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + text));
    for (const QString& t : notInOut)
        QVERIFY2(!text.contains(t), qPrintable(t + QStringLiteral(" in:\n") + text));
    if (status == 2)
        QVERIFY2(r.err.startsWith(err) && r.err.count(QLatin1Char('\n')) == 1, qPrintable(r.err));
    else
        QCOMPARE(r.err, err);
    if (status != 2)
        QCOMPARE(runCalc(lang + args + QStringList{QStringLiteral("--json")}).out,
                 runCalc(args + QStringList{QStringLiteral("--json")}).out);
}

void TestKardvalCalc::lineOverTheTravel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantMap>("geometry");  // mm and degrees, by the position's key
    QTest::addColumn<QList<double>>("joints");  // working angles β1, β2 (degrees) and the fluctuation
    QTest::addColumn<double>("worstTorsional"); // at the line's pinion angle, rad/s²
    QTest::addColumn<int>("worstPosition");     // from 1
    QTest::addColumn<double>("optimalPinion");  // degrees
    // The reference cases' rows (tests/tst_calc_travel.cpp, the script's values).
    QTest::newRow("rigid pinion, full rebound")
        << 1.0 << 0
        << QVariantMap{{"travelMm", -100},
                       {"axleJointXMm", -20.377492925},
                       {"axleJointZMm", -100},
                       {"armDeg", -10.583840794},
                       {"lastShaftSlopeDeg", -2.124215502},
                       {"pinionSlopeDeg", -14.583840794},
                       {"lastShaftLengthMm", 1379.717782925},
                       {"slipMm", -20.282217075}}
        << QList<double>{0.875784498, 12.459625292, 0.0474377788348} << 4684.55361 << 1 << 5.838090;
    QTest::newRow("half the arm's turn, full bump, optimum at the search's edge")
        << 0.5 << 18
        << QVariantMap{{"travelMm", 80},
                       {"axleJointXMm", 2.901437871},
                       {"axleJointZMm", 80},
                       {"armDeg", 8.297475300},
                       {"lastShaftSlopeDeg", 5.251180351},
                       {"pinionSlopeDeg", 0.148737650},
                       {"lastShaftLengthMm", 1407.957734701},
                       {"slipMm", 7.957734701}}
        << QList<double>{8.251180351, 5.102442701, 0.012869932567} << 1525.687 << 1 << 6.0;
}

// The travel section of a line file gives the calculation's figures for the same line and travel:
// each position's geometry and angles, the worst torsional excitation and its position, the optimal
// pinion angle; a worst figure over its limit is a NO, and the exit status 1.
void TestKardvalCalc::lineOverTheTravel()
{
    QFETCH(double, ratio);
    QFETCH(int, index);
    QFETCH(QVariantMap, geometry);
    QFETCH(QList<double>, joints);
    QFETCH(double, worstTorsional);
    QFETCH(int, worstPosition);
    QFETCH(double, optimalPinion);
    QTemporaryDir dir;
    QByteArray travel = kTravelSection;
    travel.replace("RATIO", QByteArray::number(ratio));
    const QString path = writeFile(dir, QStringLiteral("ход.json"),
                                   "{\"line\": " + kTravelLine + ", \"travel\": " + travel + "}");
    const CalcRun r = runCalc({QStringLiteral("--line"), path, QStringLiteral("--json")});
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(r.exitCode, 1);
    const QJsonObject out = jsonObject(r.out);
    QVERIFY(failing(out).contains(QStringLiteral("travelTorsional")));
    const QJsonObject t = out.value(QStringLiteral("travel")).toObject();
    const QJsonArray positions =
        t.value(QStringLiteral("design")).toObject().value(QStringLiteral("positions")).toArray();
    QCOMPARE(positions.size(), 19);
    const QJsonObject p = positions.at(index).toObject();
    for (auto it = geometry.begin(); it != geometry.end(); ++it)
        QCOMPARE_NEAR(numberAt(p, {it.key()}), it.value().toDouble(), 1e-8, it.key());
    for (int j = 0; j < 2; ++j)
        QCOMPARE_NEAR(numberAt(p, {QStringLiteral("jointAngleDeg"), j}), joints[j], 1e-8);
    QCOMPARE_NEAR(numberAt(p, {QStringLiteral("fluctuation")}), joints[2], 1e-9 * joints[2]);

    const QJsonObject design = t.value(QStringLiteral("design")).toObject();
    QCOMPARE_NEAR(numberAt(design, {QStringLiteral("worstTorsional")}), worstTorsional,
                  1e-6 * worstTorsional);
    const QJsonObject worst = design.value(QStringLiteral("worst")).toArray().at(0).toObject();
    QCOMPARE(worst.value(QStringLiteral("figure")).toString(), QStringLiteral("torsional"));
    QCOMPARE(worst.value(QStringLiteral("position")).toInt(), worstPosition);
    QCOMPARE_NEAR(numberAt(t, {QStringLiteral("designPinionSlopeDeg")}), -4.0, 1e-12);
    QCOMPARE_NEAR(numberAt(t, {QStringLiteral("optimalPinionSlopeDeg")}), optimalPinion, 1e-3);
    QCOMPARE_NEAR(numberAt(t, {QStringLiteral("pinionShimDeg")}), optimalPinion + 4, 1e-3);
}

void TestKardvalCalc::lineBending_data()
{
    QTest::addColumn<double>("stiffnessNPerMm");
    QTest::addColumn<double>("massKg"); // on the hinge, split as joints 2 + 2 and bearing 2
    QTest::addColumn<QList<double>>("omega");
    // Two equal 1200 mm pieces on a hinge over the centre bearing (tests/tst_calc_bending.cpp, the
    // script's roots of the frequency equation), rad/s.
    QTest::newRow("200 N/mm, 6 kg on the hinge")
        << 200.0 << 6.0 << QList<double>{133.6436208, 1091.049311, 1287.37414};
    QTest::newRow("10 kN/mm") << 1e4 << 0.0 << QList<double>{906.5388371, 1091.049311, 2462.622846};
}

// A two-piece bending section: the three critical speeds, in Hz and min⁻¹, as the beam model's
// reference roots; the pieces' joint masses and the bearing's mass reach the model.
void TestKardvalCalc::lineBending()
{
    QFETCH(double, stiffnessNPerMm);
    QFETCH(double, massKg);
    QFETCH(QList<double>, omega);
    const QByteArray third = QByteArray::number(massKg / 3, 'g', 17);
    const QByteArray bending =
        R"({"pieces": [{"lengthMm": 1200, "outerDiameterMm": 90, "wallMm": 3, "rearJointMassKg": MASS},
                      {"lengthMm": 1200, "outerDiameterMm": 90, "wallMm": 3, "frontJointMassKg": MASS}],
            "bearings": [{"stiffnessNPerMm": STIFFNESS, "massKg": MASS}], "operatingSpeedPerMin": 0,
            "shear": false, "rotaryInertia": false, "elementsPerPiece": 30})";
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("изгиб.json"),
                                   "{\"line\": " + kQuietLine + ", \"bending\": "
                                       + QByteArray(bending)
                                             .replace("MASS", third)
                                             .replace("STIFFNESS", QByteArray::number(stiffnessNPerMm))
                                       + "}");
    const CalcRun r = runCalc({QStringLiteral("--line"), path, QStringLiteral("--json")});
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(r.exitCode, 0);
    const QJsonArray modes = jsonObject(r.out)
                                 .value(QStringLiteral("bending"))
                                 .toObject()
                                 .value(QStringLiteral("modes"))
                                 .toArray();
    QCOMPARE(modes.size(), 3);
    for (int m = 0; m < 3; ++m) {
        const double hz = numberAt(modes, {m, QStringLiteral("hz")});
        QCOMPARE_NEAR(hz * 2 * std::numbers::pi, omega[m], 2e-6 * omega[m], QByteArray::number(m + 1));
        QCOMPARE_NEAR(numberAt(modes, {m, QStringLiteral("nPerMin")}), 60 * hz, 1e-9 * hz);
    }
}

void TestKardvalCalc::lineJointLife_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QByteArray>("anglesA");
    const QByteArray given = R"(, "jointAngleDeg": [3, 6])";
    QTest::newRow("fractions") << kQuietLine << QByteArray() << given;
    QTest::newRow("per cent") << kQuietLine << QByteArray("e2") << given;
    // Point A without angles takes the line's working angles at design height: shafts at 0°, +3°
    // and −3° in one plane bend the joints by 3° and 6°.
    QTest::newRow("angles from the line")
        << QByteArray(R"({"shafts": [{"slopeDeg": 0}, {"slopeDeg": 3}, {"slopeDeg": -3}], "nPerMin": 1000})")
        << QByteArray() << QByteArray();
}

// The life section: each joint's life, the line's (the shortest joint's, joint 2) and the joints' B10
// together as the reference cycle's; a point that consumes nothing (no torque) has no life (null), and
// point A does 97 % of joint 2's damage.
void TestKardvalCalc::lineJointLife()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, scale);
    QFETCH(QByteArray, anglesA);
    QTemporaryDir dir;
    const QByteArray life = QByteArray(kLifeSection).replace("SCALE", scale).replace("ANGLES_A", anglesA);
    const QString path =
        writeFile(dir, QStringLiteral("ресурс.json"), "{\"line\": " + line + ", \"life\": " + life + "}");
    const CalcRun r = runCalc({QStringLiteral("--line"), path, QStringLiteral("--json")});
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QJsonObject l = jsonObject(r.out).value(QStringLiteral("life")).toObject();
    QCOMPARE_NEAR(numberAt(l, {QStringLiteral("joints"), 0, QStringLiteral("lifeHours")}), 9805.435517, 1e-5);
    QCOMPARE_NEAR(numberAt(l, {QStringLiteral("joints"), 1, QStringLiteral("lifeHours")}), 4855.482536, 1e-5);
    QCOMPARE_NEAR(numberAt(l, {QStringLiteral("lineLifeHours")}), 4855.482536, 1e-5);
    QCOMPARE_NEAR(numberAt(l, {QStringLiteral("seriesLifeHours")}), 3482.202892, 1e-5);
    QCOMPARE(l.value(QStringLiteral("shortestJoint")).toInt(), 2);
    const QJsonObject joint2 = l.value(QStringLiteral("joints")).toArray().at(1).toObject();
    QCOMPARE(joint2.value(QStringLiteral("worstPoint")).toInt(), 1);
    const QJsonArray points = joint2.value(QStringLiteral("points")).toArray();
    QCOMPARE_NEAR(numberAt(points, {0, QStringLiteral("lifeHours")}), 2500.0, 1e-8);
    QCOMPARE_NEAR(numberAt(points, {1, QStringLiteral("lifeHours")}), 50396.842, 1e-3);
    QCOMPARE_NEAR(numberAt(points, {0, QStringLiteral("damageShare")}), 0.9710965072, 1e-9);
    QVERIFY(points.at(2).toObject().value(QStringLiteral("lifeHours")).isNull());
}

void TestKardvalCalc::lineExitStatus_data()
{
    QTest::addColumn<QByteArray>("file"); // "" for the example of docs/
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("verdicts"); // every verdict's key
    QTest::addColumn<QStringList>("failing");
    const QStringList lineOnly{"inertia", "torsional"};
    const QStringList withBending{"bending", "inertia", "torsional"};
    auto tube = [](double operating) {
        return "{\"line\": " + kQuietLine + ", \"bending\": "
               + QByteArray(kOneTube).replace("OPERATING", QByteArray::number(operating, 'g', 17)) + "}";
    };
    QTest::newRow("a line within its limits")
        << "{\"line\": " + kQuietLine + "}" << 0 << lineOnly << QStringList{};
    QTest::newRow("0.74 of the first critical speed")
        << tube(0.74 * kOneTubeFirstPerMin) << 0 << withBending << QStringList{};
    QTest::newRow("0.76 of the first critical speed")
        << tube(0.76 * kOneTubeFirstPerMin) << 1 << withBending << QStringList{"bending"};
    // The lives carry no check of their own.
    QTest::newRow("joint lives")
        << "{\"line\": " + kQuietLine
               + ", \"life\": " + QByteArray(kLifeSection).replace("SCALE", "").replace("ANGLES_A", "") + "}"
        << 0 << lineOnly << QStringList{};
    // The example of the documentation: within its limits at design height, but not over the whole
    // travel.
    QTest::newRow("the documentation's example")
        << QByteArray() << 1
        << QStringList{"bending", "inertia", "torsional", "travelInertia", "travelSlip", "travelTorsional"}
        << QStringList{"travelTorsional"};
}

// The exit status follows the verdicts of the sections the file holds, as for the data sets.
void TestKardvalCalc::lineExitStatus()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QStringList, verdicts);
    QFETCH(QStringList, failing);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? exampleLine() : writeFile(dir, QStringLiteral("линия.json"), file);
    const CalcRun r = runCalc({QStringLiteral("--line"), path, QStringLiteral("--json")});
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(r.exitCode, status);
    const QJsonObject out = jsonObject(r.out);
    QCOMPARE(out.value(QStringLiteral("verdicts")).toObject().keys(), verdicts);
    QCOMPARE(::failing(out), failing);
    // The table says the same.
    const CalcRun text = runCalc({QStringLiteral("--line"), path});
    QCOMPARE(text.exitCode, status);
    QVERIFY2(text.out.contains(status == 0 ? "Итог: OK" : "Итог: NO"), text.out.constData());
}

void TestKardvalCalc::lineText_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("file");  // "" for the example of docs/
    QTest::addColumn<QStringList>("rows"); // pairs: a line's start and its end
    QByteArray travel = kTravelSection;
    const QByteArray travelFile =
        "{\"line\": " + kTravelLine + ", \"travel\": " + travel.replace("RATIO", "1") + "}";
    const QByteArray tubeFile = "{\"line\": " + kQuietLine
                                + ", \"bending\": " + QByteArray(kOneTube).replace("OPERATING", "4000") + "}";
    const QByteArray lifeFile =
        "{\"line\": " + kQuietLine + ", \"life\": "
        + QByteArray(kLifeSection).replace("SCALE", "").replace("ANGLES_A", R"(, "jointAngleDeg": [3, 6])")
        + "}";
    // A duty of no torque consumes nothing.
    const QByteArray idleFile =
        "{\"line\": " + kQuietLine
        + R"(, "life": {"ratings": [{"torqueNm": 1000, "speedPerMin": 1000, "angleDeg": 3, "lifeHours": 5000}],
                        "points": [{"share": 1, "torqueNm": 0, "speedPerMin": 2000}]}})";
    // Worst torsional 4684.55361 rad/s² at full rebound; the optimal pinion angle 5.838° (9.838° up from
    // −4°): the travel's reference cases.
    QTest::newRow("travel, Russian") << "ru" << travelFile
                                     << QStringList{
                                            "  Крутильное возбуждение (наихудшее, ход -100,0 мм)",
                                            "4684,6 рад/с²  NO (предел 300)",
                                            "  Угол шестерни в передаче",
                                            "-4,00 град",
                                            "  Оптимальный угол шестерни (изменить на 9,84)",
                                            "5,84 град",
                                            "Ход подвески: сжатие 80,0 мм, отбой 100,0 мм, положений 19",
                                            "поворот шестерни 1,00 от поворота рычага"};
    QTest::newRow("travel, English") << "en" << travelFile
                                     << QStringList{"  Torsional excitation (worst, travel -100.0 mm)",
                                                    "4684.6 rad/s²  NO (limit 300)",
                                                    "  Optimal pinion angle (change by 9.84)", "5.84 deg"};
    // The tube's critical speeds 6668.002 and 26672.009 min⁻¹ (111.133 and 444.534 Hz); 4000 min⁻¹ is
    // 60.0 % and 15.0 % of them, and within 0.75 of the first, 5001.0.
    // (The mesh holds the first to 1e-6, the second only to some 4e-6: its 0.1 min⁻¹ is not compared.)
    QTest::newRow("bending, Russian")
        << "ru" << tubeFile
        << QStringList{"  Критическая частота 1 (111,13 Гц), рабочая — 60,0 % её",
                       "6668,0 мин⁻¹",
                       "  Критическая частота 2 (444,53 Гц), рабочая — 15,0 % её",
                       "мин⁻¹",
                       "  Допустимая рабочая частота (0,75 первой)",
                       "5001,0 мин⁻¹   OK"};
    QTest::newRow("bending, English")
        << "en" << tubeFile
        << QStringList{"  Critical speed 1 (111.13 Hz), the operating speed 60.0 % of it", "6668.0 rpm",
                       "  Permissible operating speed (0.75 of the first)", "5001.0 rpm     OK"};
    QTest::newRow("life, Russian") << "ru" << lifeFile
                                   << QStringList{"  Шарнир 2 (больше всего расходует точка 1",
                                                  "4855 ч",
                                                  "  Ресурс передачи (шарнир 2)",
                                                  "4855 ч",
                                                  "  Шарниры вместе (B10 последовательно)",
                                                  "3482 ч",
                                                  "Ресурс шарниров (B10): доли цикла в сумме 1",
                                                  "1"};
    QTest::newRow("life, English") << "en" << lifeFile
                                   << QStringList{"  Life of the line (joint 2)", "4855 h",
                                                  "  The joints together (B10 in series)", "3482 h"};
    QTest::newRow("nothing consumed")
        << "ru" << idleFile
        << QStringList{"  Ресурс передачи", "не расходуется", "  Шарнир 1", "не расходуется"};
    QTest::newRow("the example, Russian")
        << "ru" << QByteArray()
        << QStringList{
               "Передача при расчётной нагрузке: шарниров 3, n = 2500 мин⁻¹, фазы 0,00 / 0,00 град", "град",
               "Итог: NO, не выполнено: Крутильное возбуждение в пределе на всём ходе подвески", "подвески"};
    QTest::newRow("the example, English")
        << "en" << QByteArray()
        << QStringList{"Drive line at design height: 3 joints, n = 2500 rpm, phases 0.00 / 0.00 deg", "deg",
                       "Result: NO, failed: Torsional excitation within the limit over the whole suspension "
                       "travel",
                       "travel"};
}

// The table in the asked language with its number format; the JSON the same in every language.
void TestKardvalCalc::lineText()
{
    QFETCH(QString, lang);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? exampleLine() : writeFile(dir, QStringLiteral("линия.json"), file);
    const CalcRun r = runCalc({QStringLiteral("--line"), path, QStringLiteral("--lang"), lang});
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QString text = QString::fromUtf8(r.out);
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2)
        QVERIFY2(hasRow(text, rows[i], rows[i + 1]), qPrintable(rows[i] + QStringLiteral(" … ") + rows[i + 1]
                                                                + QStringLiteral(" not in:\n") + text));
    QVERIFY(!text.contains(lang == QLatin1String("ru") ? QStringLiteral(" deg") : QStringLiteral("град")));
    QCOMPARE(
        runCalc({QStringLiteral("--line"), path, QStringLiteral("--json"), QStringLiteral("--lang"), lang})
            .out,
        runCalc({QStringLiteral("--line"), path, QStringLiteral("--json")}).out);
}

void TestKardvalCalc::lineRefused_data()
{
    QTest::addColumn<QStringList>("args"); // FILE stands for the file
    QTest::addColumn<QByteArray>("file");  // LINE stands for a line within its limits
    QTest::addColumn<QString>("message");  // what the one line on standard error holds
    const QStringList line{"--line", "FILE"};
    const QByteArray tube = R"({"lengthMm": 1500, "outerDiameterMm": 90, "wallMm": 3})";
    auto travelAt = [](const char* positions) {
        return R"({"line": LINE, "travel": {"lastShaftLengthMm": 1400, "pivotDxMm": -550, "pivotDzMm": 60,
                   "positions": )"
               + QByteArray(positions) + "}}";
    };
    QTest::newRow("malformed, its line named")
        << line << QByteArray("{\"line\": LINE,\n \"travel\": {\n  \"bumpMm\": 80,,\n}}")
        << "не разобран как JSON: строка 3, столбец";
    QTest::newRow("not an object") << line << QByteArray("[LINE]") << "должен содержать один объект JSON";
    QTest::newRow("no line") << line << QByteArray("{}") << "нет ключа «line»";
    QTest::newRow("unknown section")
        << line << QByteArray(R"({"line": LINE, "travels": {}})")
        << "неизвестный ключ «travels» (здесь допустимы: line, travel, bending, life)";
    QTest::newRow("unknown key in a piece")
        << line
        << R"({"line": LINE, "bending": {"operatingSpeedPerMin": 3000, "pieces": [)" + tube
               + R"(, {"lenghtMm": 1}]}})"
        << "неизвестный ключ «bending.pieces[2].lenghtMm»";
    QTest::newRow("a number as text")
        << line
        << QByteArray(R"({"line": {"shafts": [{"slopeDeg": 0}, {"slopeDeg": 2}], "nPerMin": "3000"}})")
        << "Значение «line.nPerMin» в файле передачи FILE должно быть числом";
    QTest::newRow("positions not whole")
        << line << travelAt("19.5") << "«travel.positions» в файле передачи FILE должно быть целым числом";
    QTest::newRow("a switch as text")
        << line
        << R"({"line": LINE, "bending": {"operatingSpeedPerMin": 3000, "shear": "yes", "pieces": [)" + tube
               + "]}}"
        << "«bending.shear» в файле передачи FILE должно быть true или false";
    QTest::newRow("a section as an array") << line << QByteArray(R"({"line": LINE, "travel": []})")
                                           << "«travel» в файле передачи FILE должно быть объектом JSON";
    QTest::newRow("no speed") << line
                              << QByteArray(R"({"line": {"shafts": [{"slopeDeg": 0}, {"slopeDeg": 2}]}})")
                              << "нет ключа «line.nPerMin»";
    QTest::newRow("a duty point without torque")
        << line
        << QByteArray(R"({"line": LINE, "life": {"ratings": [{"torqueNm": 1, "speedPerMin": 1, "angleDeg": 3,
                     "lifeHours": 1}], "points": [{"share": 1, "speedPerMin": 2000}]}})")
        << "нет ключа «life.points[1].torqueNm»";
    QTest::newRow("shafts and joints both")
        << line
        << QByteArray(
               R"({"line": {"shafts": [{"slopeDeg": 0}], "joints": [{"BvDeg": 1, "BhDeg": 0}], "nPerMin": 1}})")
        << "либо валами («line.shafts»), либо шарнирами («line.joints»)";
    // Out of range: the calculations' own reasons.
    QTest::newRow("one position of the travel") << line << travelAt("1") << "Ход подвески не рассчитан: ";
    QTest::newRow("a bearing without stiffness")
        << line
        << R"({"line": LINE, "bending": {"operatingSpeedPerMin": 3000, "bearings": [{"stiffnessNPerMm": 0}],
              "pieces": [)"
               + tube + "," + tube + "]}}"
        << "Изгибные критические частоты не рассчитаны: Жёсткость промежуточной опоры должна быть больше нуля";
    QTest::newRow("a negative share")
        << line
        << QByteArray(R"({"line": LINE, "life": {"ratings": [{"torqueNm": 1, "speedPerMin": 1, "angleDeg": 3,
                     "lifeHours": 1}], "points": [{"share": -1, "torqueNm": 1, "speedPerMin": 2000}]}})")
        << "Ресурс шарниров не рассчитан: Доля времени не может быть отрицательной";
    QTest::newRow("a shaft turning back")
        << line
        << QByteArray(
               R"({"line": {"shafts": [{"slopeDeg": 0}, {"slopeDeg": 95}, {"slopeDeg": 0}], "nPerMin": 1}})")
        << "Передача не рассчитана: ";
    QTest::newRow("no file") << QStringList{"--line", "FILE.нет"} << QByteArray("{}") << "не открыт";
    QTest::newRow("with a database folder")
        << QStringList{"--line", "FILE", "--folder", "."} << QByteArray("{\"line\": LINE}")
        << "С --line база данных не читается";
    QTest::newRow("with a data set") << QStringList{"--line", "FILE", "--all"}
                                     << QByteArray("{\"line\": LINE}")
                                     << "--set, --all, --input и --line исключают друг друга";
    QTest::newRow("in English") << QStringList{"--lang", "en", "--line", "FILE"}
                                << QByteArray(R"({"line": LINE, "travels": {}})")
                                << "Line file FILE: unknown key “travels”";
}

// A file the line cannot be read from or calculated with: exit 2, nothing on standard output, one line
// on standard error naming the key (by its path, arrays counted from 1) or the calculation's reason.
void TestKardvalCalc::lineRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("линия.json"), file.replace("LINE", kQuietLine));
    for (QString& a : args)
        a.replace(QStringLiteral("FILE"), path);
    const CalcRun r = runCalc(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.out.isEmpty(), r.out.constData());
    QVERIFY2(r.err.startsWith(QStringLiteral("kardval-calc: ")), qPrintable(r.err));
    QVERIFY2(r.err.endsWith(QLatin1Char('\n')) && r.err.count(QLatin1Char('\n')) == 1, qPrintable(r.err));
    QVERIFY2(r.err.contains(message.replace(QStringLiteral("FILE"), path)), qPrintable(r.err));
}

QTEST_MAIN(TestKardvalCalc)
#include "tst_kardvalcalc.moc"
