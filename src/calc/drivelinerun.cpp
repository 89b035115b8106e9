#include "drivelinerun.h"

#include <utility>

#include "calctext.h"

namespace {

std::string angleText(double deg, const numfmt::Separators& sep)
{
    return numfmt::FormatFloat("00.00", deg, sep);
}

std::string fixed(double value, int decimals, const numfmt::Separators& sep)
{
    return numfmt::FormatFixed(value, decimals, sep);
}

// count texts with `separator` between them ("a / b / c" by default)
template <class F> std::string joined(std::size_t count, F text, const char* separator = " / ")
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i ? separator : "") + text(i);
    return out;
}

std::string verdict(bool ok)
{
    return ok ? "OK" : "NO";
}

/// One excitation against its limit; `what` names it (translated already).
std::string excitation(const std::string& what, double exact, double planar, double limit, bool ok,
                       const numfmt::Separators& sep)
{
    return calc::fillText(
        calcText("Driveline", "%1: %2 рад/с² (плоская оценка %3), предел %4 — %5"),
        {what, fixed(exact, 1, sep), fixed(planar, 1, sep), fixed(limit, 0, sep), verdict(ok)});
}

/// The joints' components "B1v= …, B1h= …, B2v= …" (no unit).
std::string componentsText(const std::vector<DrivelineJointAngles>& joints, const numfmt::Separators& sep)
{
    std::string out;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        out += (k ? ", B" : "B") + n + "v= " + angleText(joints[k].BvDeg, sep) + ", B" + n
               + "h= " + angleText(joints[k].BhDeg, sep);
    }
    return out;
}

std::string phasesText(const std::vector<double>& phases, const numfmt::Separators& sep)
{
    const std::string values = joined(phases.size(), [&](std::size_t i) { return fixed(phases[i], 2, sep); });
    if (phases.size() == 1)
        return calc::fillText(calcText("Driveline", "фаза %1 град"), {values});
    return calc::fillText(
        calcText("Driveline", "фазы вилок валов %1: %2 град"),
        {joined(phases.size(), [](std::size_t i) { return std::to_string(i + 1); }), values});
}

/// The names of intermediate shaft k's (0-based) two inertia excitations, driving end first.
std::pair<std::string, std::string> inertiaNames(std::size_t k, std::size_t shafts)
{
    if (shafts == 1)
        return {calcText("Driveline", "Инерционное возбуждение, ведущий конец"),
                calcText("Driveline", "Инерционное возбуждение, ведомый конец")};
    const std::string shaft = std::to_string(k + 1);
    return {calc::fillText(calcText("Driveline", "Инерционное возбуждение, вал %1, ведущий конец"), {shaft}),
            calc::fillText(calcText("Driveline", "Инерционное возбуждение, вал %1, ведомый конец"), {shaft})};
}

} // namespace

DrivelineRun RunDriveline(const DrivelineEntry& entry, const DrivelineLimits& limits, int steps)
{
    DrivelineRun run;
    run.entry = entry;
    run.limits = limits;
    run.input.inputShaft = entry.inputShaft;
    run.input.joints = entry.joints;
    if (entry.byShafts) {
        const DrivelineJointLayout layout = DrivelineJointsFromShafts(entry.shafts);
        if (!layout.ok) {
            run.result.ok = false;
            run.result.error = layout.error;
            return run;
        }
        run.input.inputShaft = layout.inputShaft;
        run.input.joints = layout.joints;
    }
    run.input.phaseDeg = entry.phaseDeg;
    run.input.nPerMin = entry.nPerMin;
    run.input.steps = steps;
    run.result = CalcDrivelineN(run.input);
    if (!run.result.ok)
        return run;
    run.verdicts = JudgeDrivelineN(run.result, limits);
    run.done = true;
    return run;
}

std::vector<double> DrivelineOptimalPhases(const DrivelineNResult& r)
{
    std::vector<double> phases;
    for (const DrivelineIntermediateFigures& m : r.intermediates)
        phases.push_back(m.optimalPhaseDeg);
    return phases;
}

std::vector<std::string> DrivelineReportLines(const DrivelineRun& run, const numfmt::Separators& sep)
{
    if (!run.done)
        return {calcText("Driveline", "Анализ карданной передачи не выполнен.")};
    const DrivelineEntry& e = run.entry;
    const DrivelineNResult& r = run.result;
    const std::string speed = calc::fillText(calcText("Driveline", "n= %1 об/мин; %2"),
                                             {fixed(e.nPerMin, 0, sep), phasesText(e.phaseDeg, sep)});
    std::vector<std::string> lines;
    if (e.byShafts) {
        const std::string shafts = joined(
            e.shafts.size(),
            [&](std::size_t i) {
                return calc::fillText(calcText("Driveline", "вал %1 %2 / %3"),
                                      {std::to_string(i), angleText(e.shafts[i].slopeDeg, sep),
                                       angleText(e.shafts[i].planDeg, sep)});
            },
            ", ");
        lines.push_back(calc::fillText(
            calcText("Driveline",
                     "Анализ карданной передачи по углам валов (наклон / угол в плане): %1 град; %2"),
            {shafts, speed}));
        lines.push_back(calc::fillText(calcText("Driveline", "Составляющие углов шарниров: %1 град"),
                                       {componentsText(run.input.joints, sep)}));
    } else if (e.inputShaft.slopeDeg != 0 || e.inputShaft.planDeg != 0) {
        lines.push_back(
            calc::fillText(calcText("Driveline", "Анализ карданной передачи: %1 град; входной вал: "
                                                 "наклон %2, угол в плане %3 град; %4"),
                           {componentsText(e.joints, sep), angleText(e.inputShaft.slopeDeg, sep),
                            angleText(e.inputShaft.planDeg, sep), speed}));
    } else {
        lines.push_back(calc::fillText(calcText("Driveline", "Анализ карданной передачи: %1 град; %2"),
                                       {componentsText(e.joints, sep), speed}));
    }
    const std::string betas = joined(
        r.joints.size(),
        [&](std::size_t k) {
            return "β" + std::to_string(k + 1) + "= " + angleText(r.joints[k].betaDeg, sep);
        },
        ", ");
    lines.push_back(calc::fillText(
        calcText("Driveline",
                 "Рабочие углы шарниров %1 град; эквивалентный угол %2 град (плоская оценка %3)"),
        {betas, angleText(r.equivalentAngleDeg, sep), angleText(r.planarBetaEffDeg, sep)}));
    lines.push_back(calc::fillText(
        calcText("Driveline", "Неравномерность вращения выходного вала %1 (плоская оценка %2)"),
        {fixed(r.fluctuation, 5, sep), fixed(r.planarFluctuation, 5, sep)}));
    lines.push_back(excitation(calcText("Driveline", "Крутильное возбуждение"), r.torsional,
                               r.planarTorsional, run.limits.torsional, run.verdicts.torsionalOk, sep));
    const std::size_t shafts = r.intermediates.size();
    for (std::size_t k = 0; k < shafts; ++k) {
        const DrivelineIntermediateFigures& m = r.intermediates[k];
        const DrivelineEndVerdicts& v = run.verdicts.intermediates[k];
        const auto [driving, driven] = inertiaNames(k, shafts);
        lines.push_back(excitation(driving, m.inertiaDriving, m.planarInertiaDriving, run.limits.inertia,
                                   v.drivingOk, sep));
        lines.push_back(
            excitation(driven, m.inertiaDriven, m.planarInertiaDriven, run.limits.inertia, v.drivenOk, sep));
    }
    const std::vector<double> optimal = DrivelineOptimalPhases(r);
    const std::string phases =
        joined(optimal.size(), [&](std::size_t k) { return fixed(optimal[k], 2, sep); });
    const std::string optimalFluctuation = fixed(r.optimalFluctuation, 5, sep);
    if (shafts == 1)
        lines.push_back(
            calc::fillText(calcText("Driveline", "Оптимальная фаза %1 град, неравномерность при ней %2"),
                           {phases, optimalFluctuation}));
    else
        lines.push_back(calc::fillText(
            calcText("Driveline", "Оптимальные фазы вилок валов %1: %2 град, неравномерность при них %3"),
            {joined(shafts, [](std::size_t k) { return std::to_string(k + 1); }), phases,
             optimalFluctuation}));
    return lines;
}

std::string SwitchDrivelineEntry(DrivelineEntry& entry, bool byShafts)
{
    DrivelineEntry e = entry;
    if (byShafts) {
        const DrivelineShaftLayout layout = DrivelineShaftsFromJoints(e.inputShaft, e.joints);
        if (!layout.error.empty())
            return layout.error;
        e.shafts = layout.shafts;
    } else {
        const DrivelineJointLayout layout = DrivelineJointsFromShafts(e.shafts);
        if (!layout.error.empty())
            return layout.error;
        e.inputShaft = layout.inputShaft;
        e.joints = layout.joints;
    }
    e.byShafts = byShafts;
    entry = e;
    return {};
}
