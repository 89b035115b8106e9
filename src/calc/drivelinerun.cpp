#include "drivelinerun.h"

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

std::string excitation(const std::string& what, double exact, double planar, double limit, bool ok,
                       const numfmt::Separators& sep)
{
    return what + ": " + fixed(exact, 1, sep) + " рад/с² (плоская оценка " + fixed(planar, 1, sep)
           + "), предел " + fixed(limit, 0, sep) + " — " + verdict(ok);
}

std::string componentsText(const std::vector<DrivelineJointAngles>& joints, const numfmt::Separators& sep)
{
    std::string out;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        out += (k ? ", B" : "B") + n + "v= " + angleText(joints[k].BvDeg, sep) + ", B" + n
               + "h= " + angleText(joints[k].BhDeg, sep);
    }
    return out + " град";
}

std::string phasesText(const std::vector<double>& phases, const numfmt::Separators& sep)
{
    const std::string values = joined(phases.size(), [&](std::size_t i) { return fixed(phases[i], 2, sep); });
    if (phases.size() == 1)
        return "фаза " + values + " град";
    return "фазы вилок валов " + joined(phases.size(), [](std::size_t i) { return std::to_string(i + 1); })
           + ": " + values + " град";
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
        return {"Анализ карданной передачи не выполнен."};
    const DrivelineEntry& e = run.entry;
    const DrivelineNResult& r = run.result;
    const std::string speed = "n= " + fixed(e.nPerMin, 0, sep) + " об/мин; " + phasesText(e.phaseDeg, sep);
    std::vector<std::string> lines;
    if (e.byShafts) {
        lines.push_back("Анализ карданной передачи по углам валов (наклон / угол в плане): "
                        + joined(
                            e.shafts.size(),
                            [&](std::size_t i) {
                                return "вал " + std::to_string(i) + " " + angleText(e.shafts[i].slopeDeg, sep)
                                       + " / " + angleText(e.shafts[i].planDeg, sep);
                            },
                            ", ")
                        + " град; " + speed);
        lines.push_back("Составляющие углов шарниров: " + componentsText(run.input.joints, sep));
    } else {
        std::string input;
        if (e.inputShaft.slopeDeg != 0 || e.inputShaft.planDeg != 0)
            input = "; входной вал: наклон " + angleText(e.inputShaft.slopeDeg, sep) + ", угол в плане "
                    + angleText(e.inputShaft.planDeg, sep) + " град";
        lines.push_back("Анализ карданной передачи: " + componentsText(e.joints, sep) + input + "; " + speed);
    }
    lines.push_back("Рабочие углы шарниров "
                    + joined(
                        r.joints.size(),
                        [&](std::size_t k) {
                            return "β" + std::to_string(k + 1) + "= " + angleText(r.joints[k].betaDeg, sep);
                        },
                        ", ")
                    + " град; эквивалентный угол " + angleText(r.equivalentAngleDeg, sep)
                    + " град (плоская оценка " + angleText(r.planarBetaEffDeg, sep) + ")");
    lines.push_back("Неравномерность вращения выходного вала " + fixed(r.fluctuation, 5, sep)
                    + " (плоская оценка " + fixed(r.planarFluctuation, 5, sep) + ")");
    lines.push_back(excitation("Крутильное возбуждение", r.torsional, r.planarTorsional, run.limits.torsional,
                               run.verdicts.torsionalOk, sep));
    const std::size_t shafts = r.intermediates.size();
    for (std::size_t k = 0; k < shafts; ++k) {
        const DrivelineIntermediateFigures& m = r.intermediates[k];
        const DrivelineEndVerdicts& v = run.verdicts.intermediates[k];
        const std::string what = shafts == 1 ? "Инерционное возбуждение, "
                                             : "Инерционное возбуждение, вал " + std::to_string(k + 1) + ", ";
        lines.push_back(excitation(what + "ведущий конец", m.inertiaDriving, m.planarInertiaDriving,
                                   run.limits.inertia, v.drivingOk, sep));
        lines.push_back(excitation(what + "ведомый конец", m.inertiaDriven, m.planarInertiaDriven,
                                   run.limits.inertia, v.drivenOk, sep));
    }
    const std::vector<double> optimal = DrivelineOptimalPhases(r);
    const std::string phases =
        joined(optimal.size(), [&](std::size_t k) { return fixed(optimal[k], 2, sep); });
    lines.push_back(shafts == 1 ? "Оптимальная фаза " + phases + " град, неравномерность при ней "
                                      + fixed(r.optimalFluctuation, 5, sep)
                                : "Оптимальные фазы вилок валов "
                                      + joined(shafts, [](std::size_t k) { return std::to_string(k + 1); })
                                      + ": " + phases + " град, неравномерность при них "
                                      + fixed(r.optimalFluctuation, 5, sep));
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
