#include "output.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

#include "localefmt.h"
#include "setrun.h"
#include "texttable.h"

namespace {

const QString kCriticalNotStored = QStringLiteral("not stored");
const QString kNoCurve = QStringLiteral("no curve");

QString angleText(double deg)
{
    return fmtPattern("00.00", deg);
}

QString fieldText(double v)
{
    return fmtFixed(v, 2);
}

QString extremeText(double v)
{
    return fmtGeneral(v + 0.0);
}

QString nonUniformityText(double u)
{
    return std::isfinite(u) ? fmtPattern("0.0000", u) : KardvalCalc::tr("не определена");
}

} // namespace

QJsonObject jsonOfRun(const SetRun& run)
{
    const CalculationSession& s = run.session;
    QJsonObject out{{QStringLiteral("set"), run.name}};
    if (!run.error.isEmpty())
        out.insert(QStringLiteral("error"), run.error);

    if (s.angles.done) {
        const JointAnglesResult& m = s.angles.measured;
        out.insert(QStringLiteral("angles"),
                   QJsonObject{
                       {QStringLiteral("B1v"), jsonNumber(m.B1v)},
                       {QStringLiteral("B2v"), jsonNumber(m.B2v)},
                       {QStringLiteral("B1h"), jsonNumber(m.B1h)},
                       {QStringLiteral("B2h"), jsonNumber(m.B2h)},
                       {QStringLiteral("Bres1"), jsonNumber(m.Bres1)},
                       {QStringLiteral("Bres2"), jsonNumber(m.Bres2)},
                       {QStringLiteral("BettaE"), jsonNumber(s.angles.checks.betaE)},
                   });
        if (s.permissible.done) {
            const PermissibleRun& p = s.permissible;
            out.insert(QStringLiteral("permissible"),
                       QJsonObject{
                           {QStringLiteral("n"), jsonNumber(s.anglesState.nLine)},
                           {QStringLiteral("found"), p.result.found},
                           {QStringLiteral("BettaDop"),
                            p.result.found ? jsonNumber(p.result.betaDop) : QJsonValue(QJsonValue::Null)},
                           {QStringLiteral("Betta1"), jsonNumber(p.beta1Deg)},
                       });
        } else {
            out.insert(QStringLiteral("permissible"), kNoCurve);
        }
    }
    if (s.forces.done) {
        const SupportForcesResult& f = s.forces.result;
        out.insert(QStringLiteral("forces"), QJsonObject{
                                                 {QStringLiteral("M2max"), jsonNumber(f.M2max)},
                                                 {QStringLiteral("Fa"), jsonNumber(f.Fa)},
                                                 {QStringLiteral("A1z"), jsonNumber(f.A1z)},
                                                 {QStringLiteral("B1z"), jsonNumber(f.B1z)},
                                                 {QStringLiteral("F1z"), jsonNumber(f.F1z)},
                                                 {QStringLiteral("E1z"), jsonNumber(f.E1z)},
                                                 {QStringLiteral("A2B2z"), jsonNumber(f.A2B2z)},
                                                 {QStringLiteral("F2E2z"), jsonNumber(f.F2E2z)},
                                                 {QStringLiteral("A1w"), jsonNumber(f.A1w)},
                                                 {QStringLiteral("B1w"), jsonNumber(f.B1w)},
                                                 {QStringLiteral("F1w"), jsonNumber(f.F1w)},
                                                 {QStringLiteral("E1w"), jsonNumber(f.E1w)},
                                                 {QStringLiteral("A2B2w"), jsonNumber(f.A2B2w)},
                                                 {QStringLiteral("F2E2w"), jsonNumber(f.F2E2w)},
                                             });
    }
    if (s.velocity.done) {
        const VelocityRun& w = s.velocity;
        out.insert(QStringLiteral("velocity"), QJsonObject{
                                                   {QStringLiteral("from"), 0},
                                                   {QStringLiteral("to"), w.input.endAngleDeg},
                                                   {QStringLiteral("step"), w.input.stepDeg},
                                                   {QStringLiteral("W1"), jsonNumber(w.result.W1)},
                                                   {QStringLiteral("Wmax"), jsonNumber(w.Wmax)},
                                                   {QStringLiteral("Wmin"), jsonNumber(w.Wmin)},
                                                   {QStringLiteral("Emax"), jsonNumber(w.Emax)},
                                                   {QStringLiteral("Emin"), jsonNumber(w.Emin)},
                                                   {QStringLiteral("U"), jsonNumber(w.U)},
                                                   {QStringLiteral("fullCycle"), jsonNumber(w.fullCycle)},
                                               });
        out.insert(QStringLiteral("critical"), kCriticalNotStored);
    }
    if (run.driveline.done) {
        const TwoJointRun& d = run.driveline;
        const DrivelineResult& r = d.result;
        out.insert(QStringLiteral("driveline"),
                   QJsonObject{
                       {QStringLiteral("B1v"), jsonNumber(d.input.B1vDeg)},
                       {QStringLiteral("B1h"), jsonNumber(d.input.B1hDeg)},
                       {QStringLiteral("B2v"), jsonNumber(d.input.B2vDeg)},
                       {QStringLiteral("B2h"), jsonNumber(d.input.B2hDeg)},
                       {QStringLiteral("n"), jsonNumber(d.input.nPerMin)},
                       {QStringLiteral("phase"), jsonNumber(d.input.phaseDeg)},
                       {QStringLiteral("beta1"), jsonNumber(r.beta1Deg)},
                       {QStringLiteral("beta2"), jsonNumber(r.beta2Deg)},
                       {QStringLiteral("plane1"), jsonNumber(r.plane1Deg)},
                       {QStringLiteral("plane2"), jsonNumber(r.plane2Deg)},
                       {QStringLiteral("equivalentAngle"), jsonNumber(r.equivalentAngleDeg)},
                       {QStringLiteral("fluctuation"), jsonNumber(r.fluctuation)},
                       {QStringLiteral("torsional"), jsonNumber(r.torsional)},
                       {QStringLiteral("inertiaDriving"), jsonNumber(r.inertiaDriving)},
                       {QStringLiteral("inertiaDriven"), jsonNumber(r.inertiaDriven)},
                       {QStringLiteral("optimalPhase"), jsonNumber(r.optimalPhaseDeg)},
                       {QStringLiteral("optimalFluctuation"), jsonNumber(r.optimalFluctuation)},
                       {QStringLiteral("planarBetaE"), jsonNumber(r.planarBetaEDeg)},
                       {QStringLiteral("planarBetaEff"), jsonNumber(r.planarBetaEffDeg)},
                       {QStringLiteral("planarFluctuation"), jsonNumber(r.planarFluctuation)},
                       {QStringLiteral("planarTorsional"), jsonNumber(r.planarTorsional)},
                       {QStringLiteral("planarInertiaDriving"), jsonNumber(r.planarInertiaDriving)},
                       {QStringLiteral("planarInertiaDriven"), jsonNumber(r.planarInertiaDriven)},
                       {QStringLiteral("planarPhase"), jsonNumber(r.planarPhaseDeg)},
                       {QStringLiteral("torsionalLimit"), jsonNumber(d.limits.torsional)},
                       {QStringLiteral("inertiaLimit"), jsonNumber(d.limits.inertia)},
                   });
    }
    QJsonObject verdicts;
    for (const Verdict& v : verdictsOf(run))
        verdicts.insert(QString::fromLatin1(v.key), v.ok);
    out.insert(QStringLiteral("verdicts"), verdicts);
    return out;
}

QString textOfRun(const SetRun& run)
{
    const CalculationSession& s = run.session;
    const QString grad = KardvalCalc::tr("град");
    const QString newton = KardvalCalc::tr("Н");
    const QString radPerS2 = KardvalCalc::tr("рад/с²");
    Table t;
    t.heading(KardvalCalc::tr("Набор исходных данных «%1», схема замеров 1").arg(run.name));
    if (!run.error.isEmpty())
        t.note(KardvalCalc::tr("Ошибка: %1").arg(run.error));

    if (s.angles.done) {
        const JointAnglesResult& m = s.angles.measured;
        const JointAnglesResult& c = s.angles.checks;
        t.heading(KardvalCalc::tr("Углы шарниров"));
        t.row(KardvalCalc::tr("B1v, шарнир 1 в вертикальной плоскости"), angleText(m.B1v), grad);
        t.row(KardvalCalc::tr("B2v, шарнир 2 в вертикальной плоскости"), angleText(m.B2v), grad);
        t.row(KardvalCalc::tr("B1h, шарнир 1 в горизонтальной плоскости"), angleText(m.B1h), grad);
        t.row(KardvalCalc::tr("B2h, шарнир 2 в горизонтальной плоскости"), angleText(m.B2h), grad);
        t.row(KardvalCalc::tr("Bres1, пространственный угол шарнира 1"), angleText(m.Bres1), grad,
              KardvalCalc::tr("%1 (не меньше 1)").arg(verdictText(c.minAngleOk)));
        t.row(KardvalCalc::tr("Bres2, пространственный угол шарнира 2"), angleText(m.Bres2), grad);
        t.row(KardvalCalc::tr("BettaE, разность углов"), fieldText(c.betaE), grad,
              KardvalCalc::tr("%1 (не больше 3)").arg(verdictText(c.betaEOk)));
        t.row(KardvalCalc::tr("Длина вала по шарнирам"), fmtGeneral(s.angles.checksInput.lsMm),
              KardvalCalc::tr("мм"),
              verdictText(!c.lengthBelow && !c.lengthAbove) + QStringLiteral(" (460…1450)"));

        t.heading(KardvalCalc::tr("Допустимый пространственный угол"));
        if (s.permissible.done) {
            const PermissibleRun& p = s.permissible;
            // Two decimals as the window's caption has them, without its thousands grouping: no other
            // figure of the table is grouped (the forces, the analysis's speed).
            t.row(KardvalCalc::tr("при n"), fmtFixed(s.anglesState.nLine, 2), KardvalCalc::tr("мин⁻¹"));
            if (p.result.found)
                t.row(KardvalCalc::tr("по графику (точка пересечения)"), fmtFixed(p.result.betaDop, 2), grad,
                      verdictText(p.angleOk) + QStringLiteral(" (Bres1 ") + angleText(p.beta1Deg)
                          + QStringLiteral(")"));
            else
                t.row(KardvalCalc::tr("по графику: точки пересечения не обнаружены"), QStringLiteral("—"),
                      grad, verdictText(false));
        } else {
            t.note(KardvalCalc::tr("не определён: нет графика допустимых углов (укажите --folder)"));
        }
    }

    if (s.forces.done) {
        const SupportForcesResult& f = s.forces.result;
        t.heading(KardvalCalc::tr("Моменты и силы"));
        t.row(KardvalCalc::tr("M2max, момент на ведомом валу"), fieldText(f.M2max), KardvalCalc::tr("Н·м"));
        t.row(KardvalCalc::tr("Fa, осевая сила в шлицах"), fieldText(f.Fa), newton);
        const struct {
            const char* scheme;
            double A1, B1, F1, E1, A2B2, F2E2;
        } schemes[] = {{"Z-Z", f.A1z, f.B1z, f.F1z, f.E1z, f.A2B2z, f.F2E2z},
                       {"W-W", f.A1w, f.B1w, f.F1w, f.E1w, f.A2B2w, f.F2E2w}};
        for (const auto& sc : schemes) {
            const QString scheme = QString::fromLatin1(sc.scheme);
            t.row(KardvalCalc::tr("Реакция опоры A1, схема %1").arg(scheme), fieldText(sc.A1), newton);
            t.row(KardvalCalc::tr("Реакция опоры B1, схема %1").arg(scheme), fieldText(sc.B1), newton);
            t.row(KardvalCalc::tr("Реакция опоры F1, схема %1").arg(scheme), fieldText(sc.F1), newton);
            t.row(KardvalCalc::tr("Реакция опоры E1, схема %1").arg(scheme), fieldText(sc.E1), newton);
            t.row(KardvalCalc::tr("Реакции опор A2 = B2, схема %1").arg(scheme), fieldText(sc.A2B2), newton);
            t.row(KardvalCalc::tr("Реакции опор F2 = E2, схема %1").arg(scheme), fieldText(sc.F2E2), newton);
        }
    }

    if (s.velocity.done) {
        const VelocityRun& w = s.velocity;
        t.heading(KardvalCalc::tr("Скорость и ускорение ведомого вала, угол от 0 до %1 град, шаг %2 град")
                      .arg(w.input.endAngleDeg)
                      .arg(w.input.stepDeg));
        const QString radPerS = KardvalCalc::tr("рад/с");
        t.row(QStringLiteral("Max W"), extremeText(w.Wmax), radPerS);
        t.row(QStringLiteral("Min W"), extremeText(w.Wmin), radPerS);
        t.row(QStringLiteral("Max E"), extremeText(w.Emax), radPerS2);
        t.row(QStringLiteral("Min E"), extremeText(w.Emin), radPerS2);
        t.row(KardvalCalc::tr("Степень неравномерности U"), nonUniformityText(w.U));
        t.row(KardvalCalc::tr("Полный цикл"), fmtPattern("0.0000", w.fullCycle), radPerS2);
        t.heading(KardvalCalc::tr("Критическая частота вала: не хранится (набор не хранит ни передаточного "
                                  "числа КПП, ни диаметров трубы)"));
    }

    if (run.driveline.done) {
        const TwoJointRun& d = run.driveline;
        const DrivelineResult& r = d.result;
        t.heading(KardvalCalc::tr("Анализ карданной передачи, n = %1 мин⁻¹, фаза %2 град")
                      .arg(fmtFixed(d.input.nPerMin, 0), fmtFixed(d.input.phaseDeg, 2)));
        t.row(KardvalCalc::tr("Рабочий угол шарнира 1"), angleText(r.beta1Deg), grad);
        t.row(KardvalCalc::tr("Рабочий угол шарнира 2"), angleText(r.beta2Deg), grad);
        t.row(KardvalCalc::tr("Плоскости изгиба"),
              fmtFixed(r.plane1Deg, 1) + QStringLiteral(" / ") + fmtFixed(r.plane2Deg, 1), grad);
        t.row(KardvalCalc::tr("Эквивалентный угол (плоская оценка %1)").arg(angleText(r.planarBetaEffDeg)),
              angleText(r.equivalentAngleDeg), grad);
        t.row(KardvalCalc::tr("Неравномерность (плоская оценка %1)").arg(fmtFixed(r.planarFluctuation, 5)),
              fmtFixed(r.fluctuation, 5));
        const struct {
            QString what; // with %1 for the planar estimate
            double exact, planar, limit;
            bool ok;
        } excitation[] = {
            {KardvalCalc::tr("Крутильное возбуждение (плоская оценка %1)"), r.torsional, r.planarTorsional,
             d.limits.torsional, d.verdicts.torsionalOk},
            {KardvalCalc::tr("Инерционное возбуждение, ведущий конец (плоская оценка %1)"), r.inertiaDriving,
             r.planarInertiaDriving, d.limits.inertia, d.verdicts.inertiaDrivingOk},
            {KardvalCalc::tr("Инерционное возбуждение, ведомый конец (плоская оценка %1)"), r.inertiaDriven,
             r.planarInertiaDriven, d.limits.inertia, d.verdicts.inertiaDrivenOk},
        };
        for (const auto& e : excitation)
            t.row(e.what.arg(fmtFixed(e.planar, 1)), fmtFixed(e.exact, 1), radPerS2,
                  KardvalCalc::tr("%1 (предел %2)").arg(verdictText(e.ok), fmtFixed(e.limit, 0)));
        t.row(KardvalCalc::tr("Оптимальная фаза (вилки по плоскостям изгиба: %1)")
                  .arg(fmtFixed(r.planarPhaseDeg, 2)),
              fmtFixed(r.optimalPhaseDeg, 2), grad);
        t.row(KardvalCalc::tr("Неравномерность при оптимальной фазе"), fmtFixed(r.optimalFluctuation, 5));
    }

    const std::vector<Verdict> verdicts = verdictsOf(run);
    QStringList failed;
    for (const Verdict& v : verdicts)
        if (!v.ok)
            failed << v.title;
    if (!run.error.isEmpty())
        t.heading(KardvalCalc::tr("Итог: ошибка, расчёт не завершён"));
    else if (failed.isEmpty())
        t.heading(KardvalCalc::tr("Итог: OK, все проверки выполнены"));
    else
        t.heading(KardvalCalc::tr("Итог: NO, не выполнено: %1").arg(failed.join(QStringLiteral("; "))));
    return t.text();
}
