/*
 * Turns a JSON line file into typed calculator input, runs the calculations it asks for and boils
 * the results down to pass or fail verdicts. readLineFile parses the text and walks it with
 * FileReader, whose checks throw a Refusal at the first fault; the throw is caught there and
 * becomes the error text. runLine then calculates the driveline first, because the travel and life
 * sections borrow from its result, while bending stands alone. verdictsOfLine expects a run that
 * runLine has completed. Both readLineFile and runLine write their output argument only on full
 * success and otherwise return false with *error set, so error must point to a string.
 */
#include "linerun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

/// The first thing wrong with the file; reading stops there.
struct Refusal {
    // Complete translated text with the file and the key's path already in it; readLineFile hands
    // it to the caller unchanged.
    QString message;
};

/// Reads the file's values by their paths ("travel.bumpMm", "life.points[2].share"), refusing what the
/// line's file cannot hold. Arrays are counted from 1 in the paths, as the pieces and joints are.
class FileReader {
public:
    // The reader never opens the file: the path given here serves the messages alone, and the JSON
    // objects come in through each call.
    explicit FileReader(const QString& shown) : m_shown(shown) {}

    /// Refuses a key of `o` (at `at`) that is not among `known`.
    void onlyKeys(const QJsonObject& o, const QString& at, const QStringList& known) const
    {
        // Stops at the first key that is not listed, so a misspelt optional key is reported
        // instead of quietly leaving its default in force.
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!known.contains(it.key()))
                throw Refusal{
                    KardvalCalc::tr("В файле передачи %1 неизвестный ключ «%2» (здесь допустимы: %3)")
                        .arg(m_shown, path(at, it.key()), known.join(QStringLiteral(", ")))};
    }

    /// The value of `key` in `o`; refused when it is required and missing.
    QJsonValue value(const QJsonObject& o, const QString& at, const QString& key, bool required) const
    {
        // A missing key comes back as Undefined, while an explicit null is a value of its own. So
        // "bumpMm": null does not select the default: it passes this check and is then refused by
        // the type check in number().
        const QJsonValue v = o.value(key);
        if (v.isUndefined() && required)
            throw Refusal{KardvalCalc::tr("В файле передачи %1 нет ключа «%2»").arg(m_shown, path(at, key))};
        return v;
    }

    // The type is checked before converting because toObject() on another type would yield an
    // empty object, and the fault would surface later as missing keys.
    QJsonObject object(const QJsonValue& v, const QString& where) const
    {
        if (!v.isObject())
            wrongType(where, KardvalCalc::tr("объектом JSON"));
        return v.toObject();
    }

    // Checked first for the same reason as in object(): toArray() on a non-array gives an empty
    // array, which would look like an empty list in the file.
    QJsonArray array(const QJsonValue& v, const QString& where) const
    {
        if (!v.isArray())
            wrongType(where, KardvalCalc::tr("массивом JSON"));
        return v.toArray();
    }

    /// `target` from `key` when it is there (it keeps its default otherwise).
    void number(const QJsonObject& o, const QString& at, const QString& key, double& target,
                bool required = false) const
    {
        const QJsonValue v = value(o, at, key, required);
        if (!v.isUndefined())
            target = number(v, path(at, key));
    }

    // Accepts JSON numbers alone; a number in quotes such as "12" is refused, not converted. No
    // range is checked here, so limits on the values are left to the calculations.
    double number(const QJsonValue& v, const QString& where) const
    {
        if (!v.isDouble())
            wrongType(where, KardvalCalc::tr("числом"));
        return v.toDouble();
    }

    /// An object (at `at`) of numbers: each of `keys` read when there (refused when required and
    /// missing); besides them only the keys `others` the caller reads itself.
    struct NumberKey {
        // Written as a plain literal in the callers' tables and turned into a string through
        // QLatin1String, so keys have to stay Latin-1.
        const char* key;
        // Points into the structure the caller is filling, which must outlive the numbersOf call.
        // It is left untouched when an optional key is absent, so the structure's own initial
        // value acts as the default.
        double* target;
        bool required = false;
    };
    // One table both lists the permitted keys and says where their values go, so a key added to it
    // is accepted and read together.
    void numbersOf(const QJsonObject& o, const QString& at, std::initializer_list<NumberKey> keys,
                   QStringList others = {}) const
    {
        // The list is taken by value, so it can be extended here into the full set of permitted
        // keys without touching the caller's.
        for (const NumberKey& k : keys)
            others << QLatin1String(k.key);
        // Unknown keys are refused before any number is read, so a misspelt required key is
        // reported under the name the user typed, not as a missing one.
        onlyKeys(o, at, others);
        for (const NumberKey& k : keys)
            number(o, at, QLatin1String(k.key), *k.target, k.required);
    }

    // An absent key leaves the target at its default. JSON has a single number type, so 3 and 3.0
    // both give 3, while 2.5 is refused.
    void integer(const QJsonObject& o, const QString& at, const QString& key, int& target) const
    {
        const QJsonValue v = value(o, at, key, false);
        if (v.isUndefined())
            return;
        // The fallback 0.5 is not whole, so a value that is not a number also fails the
        // whole-number test below.
        const double d = v.toDouble(0.5);
        // The magnitude is tested before the cast because converting a double outside int's range
        // is undefined behaviour. The test is symmetric: 2147483647 and -2147483647 pass,
        // 2147483648 and -2147483648 are refused.
        if (!v.isDouble() || d != std::floor(d) || std::abs(d) > std::numeric_limits<int>::max())
            wrongType(path(at, key), KardvalCalc::tr("целым числом"));
        target = int(d);
    }

    // Takes true or false and nothing else; 0, 1 and quoted words are refused. An absent key
    // leaves the target at its default.
    void flag(const QJsonObject& o, const QString& at, const QString& key, bool& target) const
    {
        const QJsonValue v = value(o, at, key, false);
        if (v.isUndefined())
            return;
        if (!v.isBool())
            wrongType(path(at, key), KardvalCalc::tr("true или false"));
        target = v.toBool();
    }

    // Reads a plain array of numbers in file order; a wrong element is named by its own path, so a
    // bad second entry of "line.phaseDeg" is reported as "line.phaseDeg[2]".
    std::vector<double> numbers(const QJsonValue& v, const QString& where) const
    {
        std::vector<double> out;
        const QJsonArray a = array(v, where);
        for (qsizetype i = 0; i < a.size(); ++i)
            out.push_back(number(a[i], item(where, i)));
        return out;
    }

    /// Each object of the array `key` (at `at`) read by `read(object, its path)`.
    template <class T, class Read>
    std::vector<T> objects(const QJsonObject& o, const QString& at, const QString& key, bool required,
                           Read read) const
    {
        // A missing optional key and an empty array both give an empty vector. Being required
        // concerns the key alone: "pieces": [] passes here, and judging the count is left to the
        // calculation.
        std::vector<T> out;
        const QJsonValue v = value(o, at, key, required);
        if (v.isUndefined())
            return out;
        const QString where = path(at, key);
        const QJsonArray a = array(v, where);
        for (qsizetype i = 0; i < a.size(); ++i)
            out.push_back(read(object(a[i], item(where, i)), item(where, i)));
        return out;
    }

    // Top-level keys have an empty parent and so get no leading dot: "" with "line" gives "line",
    // and "line" with "shafts" gives "line.shafts".
    static QString path(const QString& at, const QString& key)
    {
        return at.isEmpty() ? key : at + QLatin1Char('.') + key;
    }

    // Takes the index from 0, as the loops count, and shows it from 1: index 1 in "life.points"
    // becomes "life.points[2]".
    static QString item(const QString& where, qsizetype index)
    {
        return where + QStringLiteral("[%1]").arg(index + 1);
    }

    const QString& shown() const { return m_shown; }

private:
    // Declared as never returning because the callers convert the value straight after the check
    // and rely on not getting there with a wrong type.
    [[noreturn]] void wrongType(const QString& where, const QString& kind) const
    {
        // The three texts go in through one arg() call, which substitutes them in a single pass,
        // so a percent sign in the file name is not taken for a placeholder.
        throw Refusal{
            KardvalCalc::tr("Значение «%2» в файле передачи %1 должно быть %3").arg(m_shown, where, kind)};
    }

    QString m_shown;
};

// These names are shared by the permitted-key list and the lookups in readLine. Its refusal
// messages spell the keys out again, so renaming one means changing the messages too.
const QString kShafts = QStringLiteral("shafts");
const QString kJoints = QStringLiteral("joints");
const QString kInputShaft = QStringLiteral("inputShaft");

// Shared by the elements of "line.shafts" and by "line.inputShaft", so both take the same keys:
// the slope is required and the plan angle optional.
DrivelineShaftAngles shaftAngles(const FileReader& r, const QJsonObject& o, const QString& at)
{
    DrivelineShaftAngles s;
    r.numbersOf(o, at, {{"slopeDeg", &s.slopeDeg, true}, {"planDeg", &s.planDeg}});
    return s;
}

// Fills the entry and the limits from the "line" section. The entry keeps the form the file used,
// shafts or joints; turning it into the calculation's input is left to RunDriveline in runLine.
void readLine(const FileReader& r, const QJsonObject& o, LineFile& file)
{
    const QString at = QStringLiteral("line");
    r.onlyKeys(o, at,
               {kShafts, kJoints, kInputShaft, QStringLiteral("phaseDeg"), QStringLiteral("nPerMin"),
                QStringLiteral("limits")});
    DrivelineEntry& e = file.entry;
    const bool byShafts = o.contains(kShafts);
    // Equality catches both bad cases at once: the two keys together (true == true) and neither of
    // them (false == false). Past this point exactly one is present, so byShafts alone picks the
    // branch.
    if (byShafts == o.contains(kJoints))
        throw Refusal{
            KardvalCalc::tr("В файле передачи %1 передача задаётся либо валами («line.shafts»), либо "
                            "шарнирами («line.joints»): одним из двух")
                .arg(r.shown())};
    if (byShafts && o.contains(kInputShaft))
        throw Refusal{
            KardvalCalc::tr("В файле передачи %1 «line.inputShaft» задаётся только с «line.joints»: "
                            "при «line.shafts» первый вал — входной")
                .arg(r.shown())};
    e.byShafts = byShafts;
    if (byShafts) {
        e.shafts = r.objects<DrivelineShaftAngles>(
            o, at, kShafts, true,
            [&](const QJsonObject& s, const QString& where) { return shaftAngles(r, s, where); });
    } else {
        e.joints = r.objects<DrivelineJointAngles>(
            o, at, kJoints, true, [&](const QJsonObject& j, const QString& where) {
                DrivelineJointAngles a;
                r.numbersOf(j, where, {{"BvDeg", &a.BvDeg, true}, {"BhDeg", &a.BhDeg, true}});
                return a;
            });
        // Optional even with joints: without it the entry's initial input shaft stays.
        const QJsonValue input = r.value(o, at, kInputShaft, false);
        if (!input.isUndefined())
            e.inputShaft = shaftAngles(r, r.object(input, FileReader::path(at, kInputShaft)),
                                       FileReader::path(at, kInputShaft));
    }
    // In phase unless given: one phase an intermediate shaft.
    const QJsonValue phases = r.value(o, at, QStringLiteral("phaseDeg"), false);
    // N shafts meet in N - 1 joints, and N joints have N - 1 intermediate shafts between them.
    // Three shafts therefore give 2 joints and one phase of 0. The max with 1 comes before each
    // subtraction because the sizes are unsigned: an empty list would otherwise wrap to a huge
    // count and a huge vector.
    const std::size_t joints = byShafts ? std::max<std::size_t>(e.shafts.size(), 1) - 1 : e.joints.size();
    // Phases given in the file are taken as they are; their count is not compared with the joints
    // here.
    e.phaseDeg = phases.isUndefined() ? std::vector<double>(std::max<std::size_t>(joints, 1) - 1, 0.0)
                                      : r.numbers(phases, FileReader::path(at, QStringLiteral("phaseDeg")));
    r.number(o, at, QStringLiteral("nPerMin"), e.nPerMin, true);
    const QJsonValue limits = r.value(o, at, QStringLiteral("limits"), false);
    if (!limits.isUndefined()) {
        const QString where = FileReader::path(at, QStringLiteral("limits"));
        const QJsonObject l = r.object(limits, where);
        // Both limits are optional, and one may be given without the other: the one left out keeps
        // the value file.limits started with.
        r.numbersOf(l, where, {{"torsional", &file.limits.torsional}, {"inertia", &file.limits.inertia}});
    }
}

// Reads just what the file says about the travel. The line and limits members of the result stay
// unset here; runLine fills them from the analysed line.
SuspensionTravelInput readTravel(const FileReader& r, const QJsonObject& o)
{
    const QString at = QStringLiteral("travel");
    SuspensionTravelInput in;
    r.numbersOf(o, at,
                {{"lastShaftLengthMm", &in.lastShaftLengthMm, true},
                 {"pivotDxMm", &in.pivotDxMm, true},
                 {"pivotDzMm", &in.pivotDzMm, true},
                 {"bumpMm", &in.bumpMm},
                 {"reboundMm", &in.reboundMm},
                 {"pinionRatio", &in.pinionRatio},
                 {"slipCompressMm", &in.slipCompressMm},
                 {"slipExtendMm", &in.slipExtendMm},
                 {"pinionSearchDeg", &in.pinionSearchDeg}},
                {QStringLiteral("positions")});
    // An int cannot go through the table of doubles above, so its key is passed there as an extra
    // permitted name and the value is read here with the whole-number check.
    r.integer(o, at, QStringLiteral("positions"), in.positions);
    return in;
}

// Gathers the whole bending input from the file. Pieces and the operating speed are required, the
// bearings list may be left out, and the remaining settings keep the structure's defaults when
// absent.
BendingCriticalInput readBending(const FileReader& r, const QJsonObject& o)
{
    const QString at = QStringLiteral("bending");
    r.onlyKeys(o, at,
               {QStringLiteral("pieces"), QStringLiteral("bearings"), QStringLiteral("operatingSpeedPerMin"),
                QStringLiteral("limitFactor"), QStringLiteral("shear"), QStringLiteral("rotaryInertia"),
                QStringLiteral("elementsPerPiece")});
    BendingCriticalInput in;
    in.pieces = r.objects<BendingTube>(o, at, QStringLiteral("pieces"), true,
                                       [&](const QJsonObject& p, const QString& where) {
                                           BendingTube t;
                                           r.numbersOf(p, where,
                                                       {{"lengthMm", &t.lengthMm, true},
                                                        {"outerDiameterMm", &t.outerDiameterMm, true},
                                                        {"wallMm", &t.wallMm, true},
                                                        {"modulusGPa", &t.modulusGPa},
                                                        {"densityKgPerM3", &t.densityKgPerM3},
                                                        {"poissonRatio", &t.poissonRatio},
                                                        {"frontJointMassKg", &t.frontJointMassKg},
                                                        {"rearJointMassKg", &t.rearJointMassKg}});
                                           return t;
                                       });
    in.bearings = r.objects<BendingCentreBearing>(
        o, at, QStringLiteral("bearings"), false, [&](const QJsonObject& b, const QString& where) {
            BendingCentreBearing c;
            r.numbersOf(b, where,
                        {{"stiffnessNPerMm", &c.stiffnessNPerMm, true},
                         {"massKg", &c.massKg},
                         {"overhangMm", &c.overhangMm}});
            return c;
        });
    r.number(o, at, QStringLiteral("operatingSpeedPerMin"), in.operatingSpeedPerMin, true);
    r.number(o, at, QStringLiteral("limitFactor"), in.limitFactor);
    r.flag(o, at, QStringLiteral("shear"), in.shear);
    r.flag(o, at, QStringLiteral("rotaryInertia"), in.rotaryInertia);
    r.integer(o, at, QStringLiteral("elementsPerPiece"), in.elementsPerPiece);
    return in;
}

// anglesFromLine receives one flag for each duty point, in the order of the points, and runLine
// matches the two by index. It must therefore be empty on entry.
JointLifeInput readLife(const FileReader& r, const QJsonObject& o, std::vector<bool>& anglesFromLine)
{
    const QString at = QStringLiteral("life");
    r.onlyKeys(o, at,
               {QStringLiteral("ratings"), QStringLiteral("points"), QStringLiteral("torqueRatio"),
                QStringLiteral("minAngleDeg"), QStringLiteral("weibullSlope")});
    JointLifeInput in;
    in.ratings = r.objects<JointRating>(o, at, QStringLiteral("ratings"), true,
                                        [&](const QJsonObject& g, const QString& where) {
                                            JointRating rating;
                                            r.numbersOf(g, where,
                                                        {{"torqueNm", &rating.torqueNm, true},
                                                         {"speedPerMin", &rating.speedPerMin, true},
                                                         {"angleDeg", &rating.angleDeg, true},
                                                         {"lifeHours", &rating.lifeHours, true}});
                                            return rating;
                                        });
    in.points = r.objects<DutyPoint>(
        o, at, QStringLiteral("points"), true, [&](const QJsonObject& p, const QString& where) {
            DutyPoint d;
            r.numbersOf(p, where,
                        {{"share", &d.share, true},
                         {"torqueNm", &d.torqueNm, true},
                         {"speedPerMin", &d.speedPerMin, true}},
                        {QStringLiteral("jointAngleDeg")});
            const QJsonValue angles = r.value(p, where, QStringLiteral("jointAngleDeg"), false);
            // Set by the key's absence, not by an empty list: "jointAngleDeg": [] counts as given
            // and is not replaced with the line's angles later.
            anglesFromLine.push_back(angles.isUndefined());
            if (!angles.isUndefined())
                d.jointAngleDeg = r.numbers(angles, FileReader::path(where, QStringLiteral("jointAngleDeg")));
            return d;
        });
    const QJsonValue ratio = r.value(o, at, QStringLiteral("torqueRatio"), false);
    if (!ratio.isUndefined())
        in.torqueRatio = r.numbers(ratio, FileReader::path(at, QStringLiteral("torqueRatio")));
    r.number(o, at, QStringLiteral("minAngleDeg"), in.minAngleDeg);
    r.number(o, at, QStringLiteral("weibullSlope"), in.weibullSlope);
    return in;
}

/// Line and column (both from 1) of a byte offset into UTF-8 text, the column in characters.
std::pair<int, int> lineAndColumn(const QByteArray& text, qsizetype offset)
{
    // Keeps the offset within the text, so the line and column stay meaningful whatever position
    // comes in.
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    // Decoded before counting because a Cyrillic letter takes two bytes in UTF-8: two such letters
    // before the offset give column 3, not 5.
    return {line, int(QString::fromUtf8(before.mid(lineStart)).size()) + 1};
}

} // namespace

// Faults are found in stages: opening, JSON syntax, the root being an object, then the contents.
// Each stage has its own message, and a later one is not reached once an earlier one fails.
bool readLineFile(const QString& path, LineFile& file, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = KardvalCalc::tr("Файл передачи %1 не открыт: %2").arg(shown, f.errorString());
        return false;
    }
    const QByteArray text = f.readAll();
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(text, parse.offset);
        *error = KardvalCalc::tr("Файл передачи %1 не разобран как JSON: строка %2, столбец %3: %4")
                     .arg(shown)
                     .arg(line)
                     .arg(column)
                     .arg(parse.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = KardvalCalc::tr("Файл передачи %1 должен содержать один объект JSON").arg(shown);
        return false;
    }
    const FileReader r(shown);
    const QJsonObject root = doc.object();
    // Filled separately from the caller's file, because a refusal may come when some sections have
    // already been read.
    LineFile read;
    try {
        r.onlyKeys(root, QString(),
                   {QStringLiteral("line"), QStringLiteral("travel"), QStringLiteral("bending"),
                    QStringLiteral("life")});
        const QString lineKey = QStringLiteral("line");
        readLine(r, r.object(r.value(root, QString(), lineKey, true), lineKey), read);
        // The sections are optional and are read in this order, so with faults in two of them the
        // earlier name here is the one reported. The last branch below takes whatever is neither
        // travel nor bending, so a name added to this list needs its own branch.
        for (const char* section : {"travel", "bending", "life"}) {
            const QString key = QLatin1String(section);
            const QJsonValue v = r.value(root, QString(), key, false);
            if (v.isUndefined())
                continue;
            const QJsonObject o = r.object(v, key);
            if (key == QLatin1String("travel"))
                read.travel = readTravel(r, o);
            else if (key == QLatin1String("bending"))
                read.bending = readBending(r, o);
            else
                read.life = readLife(r, o, read.lifeAnglesFromLine);
        }
    } catch (const Refusal& refusal) {
        *error = refusal.message;
        return false;
    }
    file = std::move(read);
    return true;
}

bool runLine(const LineFile& file, LineRun& run, QString* error)
{
    // Results gather here and reach the caller at the end, so a failure in a later section also
    // discards the sections already calculated.
    LineRun out;
    out.line = RunDriveline(file.entry, file.limits, kDrivelineAnalysisSteps);
    if (!out.line.done) {
        *error =
            KardvalCalc::tr("Передача не рассчитана: %1").arg(QString::fromStdString(out.line.result.error));
        return false;
    }
    if (file.travel) {
        // Over the travel from the analysed line, its joint components and limits.
        SuspensionTravelInput in = *file.travel;
        // Taken from the line's own run rather than from the file, so the travel starts from the
        // same geometry whether the line was entered by shafts or by joints.
        in.line = out.line.input;
        in.limits = out.line.limits;
        SuspensionTravelResult r = CalcSuspensionTravel(in);
        if (!r.ok) {
            *error = KardvalCalc::tr("Ход подвески не рассчитан: %1").arg(QString::fromStdString(r.error));
            return false;
        }
        // Keeps the completed input, line and limits included, so that it matches the result
        // stored next to it. Both are set after the ok check, so a travel result in the run means
        // the calculation succeeded.
        out.travelInput = std::move(in);
        out.travel = std::move(r);
    }
    if (file.bending) {
        BendingCriticalResult r = CalcBendingCritical(*file.bending);
        if (!r.ok) {
            *error = KardvalCalc::tr("Изгибные критические частоты не рассчитаны: %1")
                         .arg(QString::fromStdString(r.error));
            return false;
        }
        // Nothing was filled in for this section, so the file's input is kept as it is.
        out.bendingInput = file.bending;
        out.bending = std::move(r);
    }
    if (file.life) {
        // A point without its angles takes the line's working angles at design height.
        JointLifeInput in = *file.life;
        // One angle for each joint, in the order of the line's result; the same list is given to
        // each point that left its angles out.
        std::vector<double> working;
        for (const DrivelineJointFigures& j : out.line.result.joints)
            working.push_back(j.betaDeg);
        // The size check covers a LineFile whose flags are fewer than its points: with 3 points
        // and 1 flag, the second and third keep the angles they have.
        for (std::size_t i = 0; i < in.points.size(); ++i)
            if (i < file.lifeAnglesFromLine.size() && file.lifeAnglesFromLine[i])
                in.points[i].jointAngleDeg = working;
        JointLifeResult r = CalcJointLife(in);
        if (!r.ok) {
            *error = KardvalCalc::tr("Ресурс шарниров не рассчитан: %1").arg(QString::fromStdString(r.error));
            return false;
        }
        out.lifeInput = std::move(in);
        out.life = std::move(r);
    }
    run = std::move(out);
    return true;
}

// Verdicts come in a fixed order: two for the line itself, then three for the travel and one for
// bending when those were run. The life section adds none, as its result carries no limit that is
// checked here.
std::vector<Verdict> verdictsOfLine(const LineRun& run)
{
    std::vector<Verdict> out;
    const DrivelineNVerdicts& v = run.line.verdicts;
    // Starts true and is only ever lowered, so one end over the limit on one shaft fails the
    // verdict, and a line without intermediate shafts passes it.
    bool inertiaOk = true;
    for (const DrivelineEndVerdicts& e : v.intermediates)
        inertiaOk = inertiaOk && e.drivingOk && e.drivenOk;
    out.push_back({"torsional", KardvalCalc::tr("Крутильное возбуждение в пределе"), v.torsionalOk});
    out.push_back(
        {"inertia", KardvalCalc::tr("Инерционное возбуждение на концах валов в пределе"), inertiaOk});
    // The verdicts of all positions are folded into one for each check, so a single position out
    // of limits fails that check for the whole travel.
    if (run.travel) {
        // Every position at the line's pinion angle (the optimal angle is advice, not the line).
        bool torsionalOk = true, travelInertiaOk = true, slipOk = true;
        for (const TravelPosition& p : run.travel->design.positions) {
            torsionalOk = torsionalOk && p.verdicts.torsionalOk;
            for (const DrivelineEndVerdicts& e : p.verdicts.intermediates)
                travelInertiaOk = travelInertiaOk && e.drivingOk && e.drivenOk;
            slipOk = slipOk && p.slipOk;
        }
        out.push_back({"travelTorsional",
                       KardvalCalc::tr("Крутильное возбуждение в пределе на всём ходе подвески"),
                       torsionalOk});
        out.push_back({"travelInertia",
                       KardvalCalc::tr("Инерционное возбуждение в пределе на всём ходе подвески"),
                       travelInertiaOk});
        out.push_back({"travelSlip", KardvalCalc::tr("Ход шлицев в пределах их запаса"), slipOk});
    }
    // The comparison was made by the bending calculation; its answer is passed on here, and a run
    // without bending gets no such verdict rather than a passed one.
    if (run.bending)
        out.push_back({"bending",
                       KardvalCalc::tr("Рабочая частота не выше допустимой доли первой критической"),
                       run.bending->withinLimit});
    return out;
}
