// kardval-calc run as a script runs it (a separate process) on a runtime folder of its own: its JSON for
// every seed data set against what the window shows after the same runs, --all, the matching of set
// names, the JSON input file, its failures and their messages, the settings it reads, the database
// file left byte for byte as it was, and the exit status following the verdicts.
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
    QVERIFY(db.open(path, databasePassword(), nullptr, nullptr, Database::ReadOnly));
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

QTEST_MAIN(TestKardvalCalc)
#include "tst_kardvalcalc.moc"
