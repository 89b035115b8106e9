#include "setrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "database.h"
#include "recordset.h"

namespace {

// The statements of the window's record sets, so that the order of the sets and of the curve's
// points is the one the window works with.
const QString kDataSetsSql = QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model");
const QString kCurveSql = QStringLiteral("SELECT * FROM Tab_ResUgol ORDER BY n");

QString columnName(const DataSetColumn& c)
{
    return QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
}

NamedDataSet currentSet(const RecordSet& rs)
{
    NamedDataSet set;
    set.name = rs.asString(QStringLiteral("Model"));
    // An empty cell reads as 0, as it loads into the window's field.
    for (const DataSetColumn& c : kDataSetColumns)
        set.values.*c.value = rs.asFloat(columnName(c));
    return set;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

SetRun runDataSet(const NamedDataSet& set, const std::vector<TPointInterseption>* curve,
                  const DrivelineLimits& limits)
{
    SetRun run;
    run.name = set.name;
    run.stored = set.values;
    JointAnglesResult measured;
    run.session = RunScheme1(set.values, curve, &measured);
    if (!measured.ok) {
        run.error = KardvalCalc::tr("углы шарниров не рассчитаны: %1 (длина Lsвар2, на которой взяты "
                                    "поперечные расстояния, равна нулю)")
                        .arg(QString::fromStdString(measured.error));
        return run;
    }
    const CalculationSession& s = run.session;
    const DataSetValues& v = set.values;

    // The analysis tab as a scheme-1 run fills it: the four components, the shaft speed, phase 0. The
    // line runs with the power: its joint 1 is the joint at the gearbox's end G (B2), joint 2 the one
    // at the axle's end A (B1).
    TwoJointRun& d = run.driveline;
    d.input.B1vDeg = s.anglesState.B2v;
    d.input.B1hDeg = s.anglesState.B2h;
    d.input.B2vDeg = s.anglesState.B1v;
    d.input.B2hDeg = s.anglesState.B1h;
    d.input.nPerMin = v.nMaxPerMin;
    d.input.phaseDeg = 0;
    d.input.steps = kDrivelineAnalysisSteps;
    d.limits = limits;
    d.result = CalcDriveline(d.input);
    if (!d.result.ok) {
        run.error = KardvalCalc::tr("анализ карданной передачи не выполнен: %1")
                        .arg(QString::fromStdString(d.result.error));
        return run;
    }
    d.verdicts = JudgeDriveline(d.result, d.limits);
    d.done = true;
    return run;
}

std::vector<Verdict> verdictsOf(const SetRun& run)
{
    const CalculationSession& s = run.session;
    std::vector<Verdict> out;
    if (s.angles.done) {
        const JointAnglesResult& c = s.angles.checks;
        out.push_back(
            {"BettaE", KardvalCalc::tr("Разность углов шарниров BettaE не больше 3 град"), c.betaEOk});
        out.push_back({"shaftLength", KardvalCalc::tr("Длина вала по шарнирам от 460 до 1450 мм"),
                       !c.lengthBelow && !c.lengthAbove});
        out.push_back({"minAngle", KardvalCalc::tr("Угол шарнира 1 не меньше 1 град"), c.minAngleOk});
    }
    if (s.permissible.done)
        out.push_back({"permissibleAngle", KardvalCalc::tr("Угол шарнира 1 не больше допустимого"),
                       s.permissible.angleOk});
    if (run.driveline.done) {
        const DrivelineVerdicts& d = run.driveline.verdicts;
        out.push_back({"torsional", KardvalCalc::tr("Крутильное возбуждение в пределе"), d.torsionalOk});
        out.push_back({"inertiaDriving", KardvalCalc::tr("Инерционное возбуждение ведущего конца в пределе"),
                       d.inertiaDrivingOk});
        out.push_back({"inertiaDriven", KardvalCalc::tr("Инерционное возбуждение ведомого конца в пределе"),
                       d.inertiaDrivenOk});
    }
    return out;
}

std::vector<NamedDataSet> readDataSets(Database& db)
{
    RecordSet rs(db, kDataSetsSql);
    rs.open();
    std::vector<NamedDataSet> sets;
    sets.reserve(std::size_t(rs.RecordCount()));
    for (int recNo = 1; recNo <= rs.RecordCount(); ++recNo) {
        rs.setRecNo(recNo);
        sets.push_back(currentSet(rs));
    }
    return sets;
}

std::optional<NamedDataSet> findDataSet(Database& db, const QString& name)
{
    RecordSet rs(db, kDataSetsSql);
    rs.open();
    if (!rs.Locate(QStringLiteral("Model"), name, int(LocateOption::CaseInsensitive)))
        return std::nullopt;
    return currentSet(rs);
}

std::vector<TPointInterseption> readCurve(Database& db)
{
    RecordSet rs(db, kCurveSql);
    rs.open();
    std::vector<TPointInterseption> curve;
    for (int recNo = 1; recNo <= rs.RecordCount(); ++recNo) {
        rs.setRecNo(recNo);
        curve.push_back({rs.asFloat(QStringLiteral("n")), rs.asFloat(QStringLiteral("Betta"))});
    }
    return curve;
}

bool readInputFile(const QString& path, NamedDataSet& set, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error,
                 KardvalCalc::tr("Файл исходных данных %1 не открыт: %2").arg(shown, file.errorString()));
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        setError(error,
                 KardvalCalc::tr("Файл исходных данных %1 не разобран как JSON: ошибка в позиции %2 (%3)")
                     .arg(shown)
                     .arg(parse.offset)
                     .arg(parse.errorString()));
        return false;
    }
    if (!doc.isObject()) {
        setError(error, KardvalCalc::tr("Файл исходных данных %1 должен содержать один объект JSON с полями "
                                        "таблицы Tab_Dannye")
                            .arg(shown));
        return false;
    }
    const QJsonObject object = doc.object();
    const QString model = QStringLiteral("Model");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != model && !DataSetColumnValue(it.key().toStdString())) {
            setError(error,
                     KardvalCalc::tr("В файле исходных данных %1 неизвестное поле «%2»: поля — столбцы "
                                     "таблицы Tab_Dannye")
                         .arg(shown, it.key()));
            return false;
        }
    }
    NamedDataSet read;
    for (const DataSetColumn& c : kDataSetColumns) {
        const QString name = columnName(c);
        const QJsonValue value = object.value(name);
        if (value.isUndefined()) {
            setError(error, KardvalCalc::tr("В файле исходных данных %1 нет поля «%2»").arg(shown, name));
            return false;
        }
        if (!value.isDouble()) {
            setError(error,
                     KardvalCalc::tr("Поле «%2» в файле исходных данных %1 — не число").arg(shown, name));
            return false;
        }
        read.values.*c.value = value.toDouble();
    }
    if (object.contains(model)) {
        if (!object.value(model).isString()) {
            setError(error, KardvalCalc::tr("Поле «Model» в файле исходных данных %1 — не текст").arg(shown));
            return false;
        }
        read.name = object.value(model).toString();
    } else {
        read.name = QFileInfo(path).completeBaseName();
    }
    set = read;
    return true;
}
