#include "jointlife.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calctext.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kInf = std::numeric_limits<double>::infinity();

bool positive(double v)
{
    return std::isfinite(v) && v > 0;
}

std::string inputError(const JointLifeInput& in)
{
    if (in.points.empty() || in.points[0].jointAngleDeg.empty())
        return calcText("JointLife", "Нужна хотя бы одна точка нагрузки с углами шарниров");
    const std::size_t joints = in.points[0].jointAngleDeg.size();
    if (in.ratings.size() != 1 && in.ratings.size() != joints)
        return calcText("JointLife",
                        "Нужна одна характеристика шарнира для всех или по одной на каждый шарнир");
    for (const JointRating& r : in.ratings)
        if (!positive(r.torqueNm) || !positive(r.speedPerMin) || !positive(r.angleDeg)
            || !positive(r.lifeHours) || !(r.angleDeg < 90))
            return calcText("JointLife",
                            "Момент, частота, угол и ресурс характеристики шарнира должны быть больше нуля");
    if (!(in.minAngleDeg > 0) || !(in.minAngleDeg < 90))
        return calcText("JointLife", "Наименьший угол шарнира должен лежать между 0 и 90 градусами");
    if (!positive(in.weibullSlope))
        return calcText("JointLife", "Показатель распределения Вейбулла должен быть больше нуля");
    if (!in.torqueRatio.empty()) {
        if (in.torqueRatio.size() != joints)
            return calcText("JointLife", "Передаточное число нужно для каждого шарнира");
        for (double k : in.torqueRatio)
            if (!positive(k))
                return calcText("JointLife", "Передаточное число до шарнира должно быть больше нуля");
    }
    double sum = 0;
    for (const DutyPoint& p : in.points) {
        if (p.jointAngleDeg.size() != joints)
            return calcText("JointLife", "В каждой точке нагрузки нужен угол каждого шарнира");
        if (!std::isfinite(p.share) || !std::isfinite(p.torqueNm) || !std::isfinite(p.speedPerMin))
            return calcText("JointLife", "Доля времени, момент и частота вращения должны быть числами");
        if (p.share < 0)
            return calcText("JointLife", "Доля времени не может быть отрицательной");
        for (double b : p.jointAngleDeg)
            if (!(std::abs(b) < 90))
                return calcText("JointLife", "Угол шарнира должен лежать между -90 и 90 градусами");
        sum += p.share;
    }
    if (!(sum > 0) || !std::isfinite(sum))
        return calcText("JointLife", "Сумма долей времени должна быть больше нуля");
    return {};
}

} // namespace

JointLifeResult CalcJointLife(const JointLifeInput& in)
{
    JointLifeResult r;
    r.error = inputError(in);
    if (!r.error.empty())
        return r;
    const std::size_t joints = in.points[0].jointAngleDeg.size();
    for (const DutyPoint& p : in.points)
        r.shareSum += p.share;

    double series = 0;
    for (std::size_t j = 0; j < joints; ++j) {
        const JointRating& rating = in.ratings.size() == 1 ? in.ratings[0] : in.ratings[j];
        const double ratio = in.torqueRatio.empty() ? 1 : in.torqueRatio[j];
        JointLife life;
        double damage = 0; // per hour of the cycle
        for (const DutyPoint& p : in.points) {
            JointAtPoint at;
            const double beta = std::abs(p.jointAngleDeg[j]);
            at.angleDeg = std::max(beta, in.minAngleDeg);
            at.torqueNm = std::abs(p.torqueNm) * ratio;
            at.peakTorqueNm = at.torqueNm / std::cos(beta * kDeg);
            const double n = std::abs(p.speedPerMin);
            at.lifeHours = at.torqueNm == 0 || n == 0
                               ? kInf
                               : rating.lifeHours * (rating.speedPerMin * rating.angleDeg) / (n * at.angleDeg)
                                     * std::pow(rating.torqueNm / at.torqueNm, 10.0 / 3.0);
            const double d = p.share / r.shareSum / at.lifeHours; // 0 for an infinite life
            at.damageShare = d;
            damage += d;
            life.peakTorqueNm = std::max(life.peakTorqueNm, at.peakTorqueNm);
            life.meanTorqueNm += p.share / r.shareSum * at.torqueNm;
            life.points.push_back(at);
        }
        life.lifeHours = damage > 0 ? 1 / damage : kInf;
        double most = 0;
        for (std::size_t i = 0; i < life.points.size(); ++i) {
            JointAtPoint& at = life.points[i];
            at.damageShare = damage > 0 ? at.damageShare / damage : 0;
            if (at.damageShare > most) {
                most = at.damageShare;
                life.worstPoint = int(i);
            }
        }
        if (std::isfinite(life.lifeHours)) {
            series += std::pow(life.lifeHours, -in.weibullSlope);
            if (r.shortestJoint < 0 || life.lifeHours < r.joints[r.shortestJoint].lifeHours)
                r.shortestJoint = int(j);
        }
        r.joints.push_back(std::move(life));
    }
    r.lineLifeHours = r.shortestJoint >= 0 ? r.joints[r.shortestJoint].lifeHours : kInf;
    r.seriesLifeHours = series > 0 ? std::pow(series, -1 / in.weibullSlope) : kInf;
    r.ok = true;
    return r;
}
