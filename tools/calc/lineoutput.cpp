/*
 * Turns the results of one finished line run into two forms: a JSON object and a text table.
 * jsonOfLine and textOfLine take the same LineRun and walk it in parallel, the driveline first,
 * then travel, bending and life where the run has them, each handing a part to its own helper. The
 * figures and most verdicts are read ready-made from the results, so the helpers mainly choose
 * names, decimals, units and numbering. JSON keys are fixed strings, while the table's texts pass
 * through KardvalCalc::tr. Indices are 0-based in the results and 1-based in both outputs. Both
 * forms end with the list from verdictsOfLine, so they agree on what passed.
 */
#include "lineoutput.h"

#include <QJsonArray>

#include "linerun.h"
#include "localefmt.h"
#include "texttable.h"

namespace {

// toJson is called once for each item, in the order of the vector. That order matters to readers
// of the JSON, because numbers such as a sweep's "position" or a joint's "worstPoint" count into
// the arrays written here. An empty vector gives an empty array, so the key stays present.
template <class T, class F> QJsonArray jsonArray(const std::vector<T>& items, F toJson)
{
    QJsonArray out;
    for (const T& item : items)
        out.append(toJson(item));
    return out;
}

QJsonArray jsonNumbers(const std::vector<double>& values)
{
    // The lambda is needed for the value type: appending through jsonNumber keeps number lists
    // under the same conversion as the single figures.
    return jsonArray(values, [](double v) { return jsonNumber(v); });
}

/// A 0-based index as the 1-based number the user counts by; null for none (−1).
QJsonValue jsonOrdinal(int index)
{
    return index < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(index + 1);
}

// These strings become values of "figure" in the output, so changing one changes what readers of
// the JSON must match. They are spelled like the keys of the same figures in a sweep's positions,
// except that the joint angle is "jointAngle" here and "jointAngleDeg" there.
const char* figureKey(TravelFigure f)
{
    // The switch has no default, which lets a compiler warn when an enumerator is added without a
    // key. The empty string after it is reached only by a value outside the listed cases.
    switch (f) {
    case TravelFigure::Torsional:
        return "torsional";
    case TravelFigure::InertiaDriving:
        return "inertiaDriving";
    case TravelFigure::InertiaDriven:
        return "inertiaDriven";
    case TravelFigure::Fluctuation:
        return "fluctuation";
    case TravelFigure::JointAngle:
        return "jointAngle";
    case TravelFigure::Slip:
        return "slip";
    }
    return "";
}

/// Whether the figure belongs to one shaft or joint of several (its index is then printed).
bool indexed(TravelFigure f)
{
    return f == TravelFigure::InertiaDriving || f == TravelFigure::InertiaDriven
           || f == TravelFigure::JointAngle;
}

// The common start of a "worst" entry and of a "flips" entry; the caller adds its own fields to
// the returned object. For InertiaDriven with index 1 it gives "inertiaDriven" and index 2. For
// Torsional, Fluctuation and Slip the index is left out altogether, so a reader must not expect
// the key there.
QJsonObject jsonOfFigure(TravelFigure figure, int index)
{
    QJsonObject o{{QStringLiteral("figure"), QLatin1String(figureKey(figure))}};
    if (indexed(figure))
        o.insert(QStringLiteral("index"), index + 1);
    return o;
}

// Used for both the design sweep and the optimal one, so the two have the same shape in the JSON.
QJsonObject jsonOfSweep(const TravelSweep& s)
{
    QJsonObject out{{QStringLiteral("worstTorsional"), jsonNumber(s.worstTorsional)}};
    // The lambda captures by reference because each worst entry holds just the number of its
    // position, and the travel has to be looked up in s.positions. That number must be a valid
    // 0-based index, as operator[] does not check it. With w.position 0 the entry says "position"
    // 1 and takes travelMm from positions[0], which is also the first element of the "positions"
    // array below.
    out.insert(QStringLiteral("worst"), jsonArray(s.worst, [&](const TravelWorst& w) {
                   QJsonObject o = jsonOfFigure(w.figure, w.index);
                   o.insert(QStringLiteral("position"), w.position + 1);
                   o.insert(QStringLiteral("travelMm"),
                            jsonNumber(s.positions[std::size_t(w.position)].travelMm));
                   o.insert(QStringLiteral("value"), jsonNumber(w.value));
                   return o;
               }));
    // A flip is a travel at which a figure's verdict changes. withinAbove gives the verdict on the
    // side of greater travel, so false means the figure leaves its limit as the travel grows past
    // travelMm.
    out.insert(QStringLiteral("flips"), jsonArray(s.flips, [](const TravelFlip& f) {
                   QJsonObject o = jsonOfFigure(f.figure, f.index);
                   o.insert(QStringLiteral("travelMm"), jsonNumber(f.travelMm));
                   o.insert(QStringLiteral("withinAbove"), f.withinAbove);
                   return o;
               }));
    out.insert(QStringLiteral("positions"), jsonArray(s.positions, [](const TravelPosition& p) {
                   return QJsonObject{
                       {QStringLiteral("travelMm"), jsonNumber(p.travelMm)},
                       {QStringLiteral("armDeg"), jsonNumber(p.armDeg)},
                       {QStringLiteral("axleJointXMm"), jsonNumber(p.axleJointXMm)},
                       {QStringLiteral("axleJointZMm"), jsonNumber(p.axleJointZMm)},
                       {QStringLiteral("lastShaftSlopeDeg"), jsonNumber(p.lastShaftSlopeDeg)},
                       {QStringLiteral("lastShaftPlanDeg"), jsonNumber(p.lastShaftPlanDeg)},
                       {QStringLiteral("pinionSlopeDeg"), jsonNumber(p.pinionSlopeDeg)},
                       {QStringLiteral("lastShaftLengthMm"), jsonNumber(p.lastShaftLengthMm)},
                       {QStringLiteral("slipMm"), jsonNumber(p.slipMm)},
                       {QStringLiteral("slipOk"), p.slipOk},
                       {QStringLiteral("jointAngleDeg"), jsonNumbers(p.jointAngleDeg)},
                       {QStringLiteral("torsional"), jsonNumber(p.torsional)},
                       {QStringLiteral("torsionalOk"), p.verdicts.torsionalOk},
                       {QStringLiteral("fluctuation"), jsonNumber(p.fluctuation)},
                       {QStringLiteral("inertiaDriving"), jsonNumbers(p.inertiaDriving)},
                       {QStringLiteral("inertiaDriven"), jsonNumbers(p.inertiaDriven)},
                   };
               }));
    return out;
}

// Writes the input beside the result, so the JSON can be read without the input data. The planar
// figures and the optimal equivalent angle go out here but have no row in the table. The limits
// are written without d.verdicts, since jsonOfLine puts verdicts in an object of their own.
QJsonObject jsonOfDriveline(const DrivelineRun& d)
{
    const DrivelineNResult& r = d.result;
    QJsonArray joints;
    // Joint k of the input and joint k of the result describe the same joint. The loop runs over
    // the result, so the input must hold at least as many joints.
    for (std::size_t k = 0; k < r.joints.size(); ++k)
        joints.append(QJsonObject{{QStringLiteral("BvDeg"), jsonNumber(d.input.joints[k].BvDeg)},
                                  {QStringLiteral("BhDeg"), jsonNumber(d.input.joints[k].BhDeg)},
                                  {QStringLiteral("betaDeg"), jsonNumber(r.joints[k].betaDeg)},
                                  {QStringLiteral("planeDeg"), jsonNumber(r.joints[k].planeDeg)}});
    return QJsonObject{
        {QStringLiteral("nPerMin"), jsonNumber(d.input.nPerMin)},
        {QStringLiteral("phaseDeg"), jsonNumbers(d.input.phaseDeg)},
        {QStringLiteral("joints"), joints},
        {QStringLiteral("intermediates"),
         jsonArray(r.intermediates,
                   [](const DrivelineIntermediateFigures& i) {
                       return QJsonObject{
                           {QStringLiteral("inertiaDriving"), jsonNumber(i.inertiaDriving)},
                           {QStringLiteral("inertiaDriven"), jsonNumber(i.inertiaDriven)},
                           {QStringLiteral("optimalPhaseDeg"), jsonNumber(i.optimalPhaseDeg)},
                           {QStringLiteral("planarPhaseDeg"), jsonNumber(i.planarPhaseDeg)},
                       };
                   })},
        {QStringLiteral("torsional"), jsonNumber(r.torsional)},
        {QStringLiteral("fluctuation"), jsonNumber(r.fluctuation)},
        {QStringLiteral("equivalentAngleDeg"), jsonNumber(r.equivalentAngleDeg)},
        {QStringLiteral("optimalFluctuation"), jsonNumber(r.optimalFluctuation)},
        {QStringLiteral("optimalEquivalentAngleDeg"), jsonNumber(r.optimalEquivalentAngleDeg)},
        {QStringLiteral("planarBetaEDeg"), jsonNumber(r.planarBetaEDeg)},
        {QStringLiteral("planarBetaEffDeg"), jsonNumber(r.planarBetaEffDeg)},
        {QStringLiteral("planarTorsional"), jsonNumber(r.planarTorsional)},
        {QStringLiteral("planarFluctuation"), jsonNumber(r.planarFluctuation)},
        {QStringLiteral("limits"), QJsonObject{{QStringLiteral("torsional"), jsonNumber(d.limits.torsional)},
                                               {QStringLiteral("inertia"), jsonNumber(d.limits.inertia)}}},
    };
}

// Needs the input as well as the result: the operating speed and the limit factor are kept only
// there as far as this object is concerned, and limitPerMin means little to a reader without them.
QJsonObject jsonOfBending(const BendingCriticalInput& in, const BendingCriticalResult& r)
{
    return QJsonObject{
        {QStringLiteral("operatingSpeedPerMin"), jsonNumber(in.operatingSpeedPerMin)},
        {QStringLiteral("limitFactor"), jsonNumber(in.limitFactor)},
        {QStringLiteral("limitPerMin"), jsonNumber(r.limitPerMin)},
        {QStringLiteral("withinLimit"), r.withinLimit},
        {QStringLiteral("dofs"), r.dofs},
        {QStringLiteral("modes"), jsonArray(r.modes,
                                            [](const BendingCriticalMode& m) {
                                                return QJsonObject{
                                                    {QStringLiteral("nPerMin"), jsonNumber(m.nPerMin)},
                                                    {QStringLiteral("hz"), jsonNumber(m.hz)},
                                                    {QStringLiteral("sharePercent"),
                                                     jsonNumber(m.sharePercent)},
                                                    {QStringLiteral("nearHalfCritical"), m.nearHalfCritical},
                                                };
                                            })},
    };
}

// shortestJoint and worstPoint are −1 when there is none, and then go out as null through
// jsonOrdinal; 2 goes out as 3. The points are nested inside their joint, so "worstPoint" counts
// into that joint's own "points" array.
QJsonObject jsonOfLife(const JointLifeResult& r)
{
    return QJsonObject{
        {QStringLiteral("shareSum"), jsonNumber(r.shareSum)},
        {QStringLiteral("lineLifeHours"), jsonNumber(r.lineLifeHours)},
        {QStringLiteral("shortestJoint"), jsonOrdinal(r.shortestJoint)},
        {QStringLiteral("seriesLifeHours"), jsonNumber(r.seriesLifeHours)},
        {QStringLiteral("joints"),
         jsonArray(r.joints,
                   [](const JointLife& j) {
                       return QJsonObject{
                           {QStringLiteral("lifeHours"), jsonNumber(j.lifeHours)},
                           {QStringLiteral("worstPoint"), jsonOrdinal(j.worstPoint)},
                           {QStringLiteral("peakTorqueNm"), jsonNumber(j.peakTorqueNm)},
                           {QStringLiteral("points"),
                            jsonArray(j.points,
                                      [](const JointAtPoint& p) {
                                          return QJsonObject{
                                              {QStringLiteral("torqueNm"), jsonNumber(p.torqueNm)},
                                              {QStringLiteral("peakTorqueNm"), jsonNumber(p.peakTorqueNm)},
                                              {QStringLiteral("angleDeg"), jsonNumber(p.angleDeg)},
                                              {QStringLiteral("lifeHours"), jsonNumber(p.lifeHours)},
                                              {QStringLiteral("damageShare"), jsonNumber(p.damageShare)},
                                          };
                                      })},
                       };
                   })},
    };
}

// The texts of the table.

QString degrees()
{
    return KardvalCalc::tr("град");
}

QString radPerS2()
{
    return KardvalCalc::tr("рад/с²");
}

// The verdict is decided before this call, and the limit is rounded to whole units just for
// display. A figure very near its limit may therefore look equal to the printed limit, while the
// verdict still follows the ok flag.
QString limitVerdict(bool ok, double limit)
{
    return KardvalCalc::tr("%1 (предел %2)").arg(verdictText(ok), fmtFixed(limit, 0));
}

// Two values give two texts with " / " between them, one value gives no separator, and an empty
// list gives an empty string.
QString listed(const std::vector<double>& values, int decimals)
{
    QStringList texts;
    for (double v : values)
        texts << fmtFixed(v, decimals);
    return texts.join(QStringLiteral(" / "));
}

/// An intermediate shaft's end: "shaft 2, driven end" (just the end on a line of one such shaft).
QString shaftEnd(bool driving, int shaft, bool oneShaft)
{
    const QString end = driving ? KardvalCalc::tr("ведущий конец") : KardvalCalc::tr("ведомый конец");
    return oneShaft ? end : KardvalCalc::tr("вал %1, %2").arg(shaft + 1).arg(end);
}

// Rows for the line at its design load. It takes the limits and verdicts from the run itself, so
// nothing is compared again here.
void lineRows(Table& t, const DrivelineRun& d)
{
    const DrivelineNResult& r = d.result;
    // QString::arg fills the lowest-numbered place marker still left, so the chained calls must
    // follow the numbering: the joint count takes %1, then the two-string call takes %2 and %3
    // together. The same holds for the other chains in this file.
    t.heading(KardvalCalc::tr("Передача при расчётной нагрузке: шарниров %1, n = %2 мин⁻¹, фазы %3 град")
                  .arg(r.joints.size())
                  .arg(fmtFixed(d.input.nPerMin, 0), listed(d.input.phaseDeg, 2)));
    for (std::size_t k = 0; k < r.joints.size(); ++k)
        t.row(KardvalCalc::tr("Рабочий угол шарнира %1 (плоскость изгиба %2 град)")
                  .arg(k + 1)
                  .arg(fmtFixed(r.joints[k].planeDeg, 1)),
              fmtPattern("00.00", r.joints[k].betaDeg), degrees());
    t.row(KardvalCalc::tr("Эквивалентный угол"), fmtPattern("00.00", r.equivalentAngleDeg), degrees());
    t.row(KardvalCalc::tr("Неравномерность (ωmax − ωmin)/ω1"), fmtFixed(r.fluctuation, 5));
    t.row(KardvalCalc::tr("Крутильное возбуждение"), fmtFixed(r.torsional, 1), radPerS2(),
          limitVerdict(d.verdicts.torsionalOk, d.limits.torsional));
    const bool oneShaft = r.intermediates.size() == 1;
    // The verdicts run parallel to r.intermediates, one entry with two flags per shaft. Each shaft
    // gives two rows, the driving end before the driven one, so two shafts give four rows. With a
    // single shaft, shaftEnd leaves its number out.
    for (std::size_t k = 0; k < r.intermediates.size(); ++k) {
        const DrivelineEndVerdicts& v = d.verdicts.intermediates[k];
        for (const bool driving : {true, false})
            t.row(KardvalCalc::tr("Инерционное возбуждение, %1").arg(shaftEnd(driving, int(k), oneShaft)),
                  fmtFixed(driving ? r.intermediates[k].inertiaDriving : r.intermediates[k].inertiaDriven, 1),
                  radPerS2(), limitVerdict(driving ? v.drivingOk : v.drivenOk, d.limits.inertia));
    }
    t.row(KardvalCalc::tr("Оптимальные фазы"), listed(DrivelineOptimalPhases(r), 2), degrees());
    t.row(KardvalCalc::tr("Неравномерность при оптимальных фазах"), fmtFixed(r.optimalFluctuation, 5));
}

// Shared by the worst-figure rows and the flip notes, so a figure has the same title in both. The
// index is used just for the inertia and joint angle titles and ignored for the rest. For
// InertiaDriven with index 1 on a line of several shafts the title names shaft 2 and its driven
// end.
QString figureTitle(TravelFigure f, int index, bool oneShaft)
{
    switch (f) {
    case TravelFigure::Torsional:
        return KardvalCalc::tr("Крутильное возбуждение");
    case TravelFigure::InertiaDriving:
    case TravelFigure::InertiaDriven:
        return KardvalCalc::tr("Инерционное возбуждение, %1")
            .arg(shaftEnd(f == TravelFigure::InertiaDriving, index, oneShaft));
    case TravelFigure::Fluctuation:
        return KardvalCalc::tr("Неравномерность");
    case TravelFigure::JointAngle:
        return KardvalCalc::tr("Рабочий угол шарнира %1").arg(index + 1);
    case TravelFigure::Slip:
        return KardvalCalc::tr("Ход шлицев (+ удлинение)");
    }
    return {};
}

// Prints the worst figures and flips of the design sweep. Of the optimal sweep only the worst
// torsional figure is shown, in the last row; its full positions are in the JSON.
void travelRows(Table& t, const SuspensionTravelInput& in, const SuspensionTravelResult& r)
{
    t.heading(KardvalCalc::tr("Ход подвески: сжатие %1 мм, отбой %2 мм, положений %3, поворот шестерни %4 "
                              "от поворота рычага")
                  .arg(fmtFixed(in.bumpMm, 1), fmtFixed(in.reboundMm, 1))
                  .arg(in.positions)
                  .arg(fmtFixed(in.pinionRatio, 2)));
    // Two joints have one intermediate shaft between them, so the joint count tells here what the
    // number of intermediates tells in lineRows.
    const bool oneShaft = in.line.joints.size() == 2;
    const QString mm = KardvalCalc::tr("мм");
    for (const TravelWorst& w : r.design.worst) {
        // The verdicts and the travel come from the position where the worst value occurred, so
        // value, travel and verdict in a row belong together. w.position must be a valid index
        // into the design sweep's positions.
        const TravelPosition& p = r.design.positions[std::size_t(w.position)];
        const QString what = KardvalCalc::tr("%1 (наихудшее, ход %2 мм)")
                                 .arg(figureTitle(w.figure, w.index, oneShaft), fmtFixed(p.travelMm, 1));
        // The figure decides decimals, unit and verdict. Fluctuation and joint angle rows carry no
        // verdict. For the inertia figures w.index picks the shaft, and the figure itself picks
        // which of that shaft's two flags applies.
        switch (w.figure) {
        case TravelFigure::Torsional:
            t.row(what, fmtFixed(w.value, 1), radPerS2(),
                  limitVerdict(p.verdicts.torsionalOk, in.limits.torsional));
            break;
        case TravelFigure::InertiaDriving:
        case TravelFigure::InertiaDriven: {
            const DrivelineEndVerdicts& v = p.verdicts.intermediates[std::size_t(w.index)];
            t.row(what, fmtFixed(w.value, 1), radPerS2(),
                  limitVerdict(w.figure == TravelFigure::InertiaDriving ? v.drivingOk : v.drivenOk,
                               in.limits.inertia));
            break;
        }
        case TravelFigure::Fluctuation:
            t.row(what, fmtFixed(w.value, 5));
            break;
        case TravelFigure::JointAngle:
            t.row(what, fmtPattern("00.00", w.value), degrees());
            break;
        case TravelFigure::Slip:
            // The minus and plus signs are part of the text, so both slip allowances are expected
            // as positive lengths: 40 and 50 print as (−40 … +50).
            t.row(what, fmtFixed(w.value, 1), mm,
                  QStringLiteral("%1 (−%2 … +%3)")
                      .arg(verdictText(p.slipOk), fmtFixed(in.slipCompressMm, 0),
                           fmtFixed(in.slipExtendMm, 0)));
            break;
        }
    }
    for (const TravelFlip& f : r.design.flips)
        t.note(KardvalCalc::tr("%1: вывод меняется при ходе %2 мм, при большем ходе %3")
                   .arg(figureTitle(f.figure, f.index, oneShaft), fmtFixed(f.travelMm, 1),
                        verdictText(f.withinAbove)));
    t.row(KardvalCalc::tr("Угол шестерни в передаче"), fmtFixed(r.designPinionSlopeDeg, 2), degrees());
    t.row(KardvalCalc::tr("Оптимальный угол шестерни (изменить на %1)").arg(fmtFixed(r.pinionShimDeg, 2)),
          fmtFixed(r.optimalPinionSlopeDeg, 2), degrees());
    t.row(KardvalCalc::tr("Наихудшее крутильное возбуждение при оптимальном угле"),
          fmtFixed(r.optimal.worstTorsional, 1), radPerS2());
}

// One row per critical speed, numbered from 1 in the order of the result, then the permitted speed
// with its verdict. If there are no modes, the heading and that last row still appear.
void bendingRows(Table& t, const BendingCriticalInput& in, const BendingCriticalResult& r)
{
    t.heading(KardvalCalc::tr("Изгибные критические частоты: частей %1, рабочая частота %2 мин⁻¹")
                  .arg(in.pieces.size())
                  .arg(fmtFixed(in.operatingSpeedPerMin, 0)));
    const QString perMin = KardvalCalc::tr("мин⁻¹");
    for (std::size_t m = 0; m < r.modes.size(); ++m) {
        const BendingCriticalMode& mode = r.modes[m];
        QString what = KardvalCalc::tr("Критическая частота %1 (%2 Гц), рабочая — %3 % её")
                           .arg(m + 1)
                           .arg(fmtFixed(mode.hz, 2), fmtFixed(mode.sharePercent, 1));
        // The remark is appended after the arg calls, so it is a separate text to translate and
        // leaves the numbered markers of the main one alone.
        if (mode.nearHalfCritical)
            what += KardvalCalc::tr(", у её половины");
        t.row(what, fmtFixed(mode.nPerMin, 1), perMin);
    }
    t.row(KardvalCalc::tr("Допустимая рабочая частота (%1 первой)").arg(fmtFixed(in.limitFactor, 2)),
          fmtFixed(r.limitPerMin, 1), perMin, verdictText(r.withinLimit));
}

// A life that is not finite is put in words, as a joint that uses up nothing has no number of
// hours to print.
QString hoursText(double hours)
{
    return std::isfinite(hours) ? fmtFixed(hours, 0) : KardvalCalc::tr("не расходуется");
}

// Must make the same test as hoursText: the unit goes only with a number, so a row in words ends
// without a stray "ч".
QString hoursUnit(double hours)
{
    return std::isfinite(hours) ? KardvalCalc::tr("ч") : QString();
}

void lifeRows(Table& t, const JointLifeResult& r)
{
    t.heading(KardvalCalc::tr("Ресурс шарниров (B10): доли цикла в сумме %1").arg(fmtGeneral(r.shareSum, 6)));
    for (std::size_t k = 0; k < r.joints.size(); ++k) {
        const JointLife& j = r.joints[k];
        // The longer title is used only when a worst point exists, as its number is worstPoint + 1
        // and −1 would print as point 0. The second joint with worstPoint 0 reads as joint 2,
        // point 1.
        const QString what =
            j.worstPoint < 0 ? KardvalCalc::tr("Шарнир %1").arg(k + 1)
                             : KardvalCalc::tr("Шарнир %1 (больше всего расходует точка %2, пиковый момент "
                                               "%3 Н·м)")
                                   .arg(k + 1)
                                   .arg(j.worstPoint + 1)
                                   .arg(fmtFixed(j.peakTorqueNm, 0));
        t.row(what, hoursText(j.lifeHours), hoursUnit(j.lifeHours));
    }
    // With no shortest joint the title leaves out the number, and the row keeps its place in the
    // table.
    t.row(r.shortestJoint < 0 ? KardvalCalc::tr("Ресурс передачи")
                              : KardvalCalc::tr("Ресурс передачи (шарнир %1)").arg(r.shortestJoint + 1),
          hoursText(r.lineLifeHours), hoursUnit(r.lineLifeHours));
    t.row(KardvalCalc::tr("Шарниры вместе (B10 последовательно)"), hoursText(r.seriesLifeHours),
          hoursUnit(r.seriesLifeHours));
}

} // namespace

// "line" and "verdicts" are present for every run, whereas "travel", "bending" and "life" appear
// only if that part was calculated. A reader must test for those keys.
QJsonObject jsonOfLine(const LineRun& run)
{
    QJsonObject out{{QStringLiteral("line"), jsonOfDriveline(run.line)}};
    if (run.travel)
        out.insert(
            QStringLiteral("travel"),
            QJsonObject{
                {QStringLiteral("designPinionSlopeDeg"), jsonNumber(run.travel->designPinionSlopeDeg)},
                {QStringLiteral("optimalPinionSlopeDeg"), jsonNumber(run.travel->optimalPinionSlopeDeg)},
                {QStringLiteral("pinionShimDeg"), jsonNumber(run.travel->pinionShimDeg)},
                {QStringLiteral("design"), jsonOfSweep(run.travel->design)},
                {QStringLiteral("optimal"), jsonOfSweep(run.travel->optimal)},
            });
    // bendingInput is dereferenced without a test of its own, so whoever fills a LineRun must set
    // it together with bending.
    if (run.bending)
        out.insert(QStringLiteral("bending"), jsonOfBending(*run.bendingInput, *run.bending));
    if (run.life)
        out.insert(QStringLiteral("life"), jsonOfLife(*run.life));
    QJsonObject verdicts;
    // Each verdict's key becomes a member name, so keys have to be unique within a run: inserting
    // the same key again replaces the earlier value.
    for (const Verdict& v : verdictsOfLine(run))
        verdicts.insert(QLatin1String(v.key), v.ok);
    out.insert(QStringLiteral("verdicts"), verdicts);
    return out;
}

// Builds the table in a fixed order, with the optional parts skipped when not calculated. As with
// bending, travelInput must be set whenever travel is, because only the result is tested.
QString textOfLine(const LineRun& run)
{
    Table t;
    lineRows(t, run.line);
    if (run.travel)
        travelRows(t, *run.travelInput, *run.travel);
    if (run.bending)
        bendingRows(t, *run.bendingInput, *run.bending);
    if (run.life)
        lifeRows(t, *run.life);
    // Collects the titles of failed checks in the order verdictsOfLine returns them, for the
    // closing line. An empty list means OK, which is also the outcome if there were no verdicts at
    // all.
    QStringList failed;
    for (const Verdict& v : verdictsOfLine(run))
        if (!v.ok)
            failed << v.title;
    t.heading(failed.isEmpty()
                  ? KardvalCalc::tr("Итог: OK, все проверки выполнены")
                  : KardvalCalc::tr("Итог: NO, не выполнено: %1").arg(failed.join(QStringLiteral("; "))));
    return t.text();
}
