#include "permissibleangle.h"

bool SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // Each segment's end points must lie strictly on opposite sides of the other segment's line.
    const double d1 = (x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3);
    const double d2 = (x4 - x3) * (y2 - y3) - (y4 - y3) * (x2 - x3);
    const double d3 = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    const double d4 = (x2 - x1) * (y4 - y1) - (y2 - y1) * (x4 - x1);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

TPointInterseption GetPointInterseption(double x1, double y1, double x2, double y2, double x3, double y3,
                                        double x4, double y4)
{
    const TPointInterseption none{-1, -1};
    const double det = (x2 - x1) * (y3 - y4) - (x3 - x4) * (y2 - y1);
    double t = 10; // parallel segments: parameters outside [0, 1], so no meeting point
    double u = 10;
    if (det != 0) {
        t = ((x3 - x1) * (y3 - y4) - (y3 - y1) * (x3 - x4)) / det;
        u = ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / det;
    }
    if (u < 0 || u > 1 || t < 0 || t > 1)
        return none;
    return {(1 - t) * x1 + t * x2, (1 - t) * y1 + t * y2};
}

PermissibleAngleResult CalcPermissibleAngle(const std::vector<TPointInterseption>& curve, double nLine)
{
    PermissibleAngleResult r;
    // The search line spans the angles a joint can have, 0 to 100 degrees, at the shaft's speed.
    r.lineN = {{nLine, 0}, {nLine, 100}};
    for (std::size_t i = 1; i < curve.size(); ++i) {
        for (std::size_t j = 1; j < r.lineN.size(); ++j) {
            const TPointInterseption& p = curve[i];
            const TPointInterseption& pPrev = curve[i - 1];
            const TPointInterseption& q = r.lineN[j];
            const TPointInterseption& qPrev = r.lineN[j - 1];
            if (SegmentsCross(p.X, p.Y, pPrev.X, pPrev.Y, q.X, q.Y, qPrev.X, qPrev.Y))
                r.cross.push_back(
                    GetPointInterseption(p.X, p.Y, pPrev.X, pPrev.Y, q.X, q.Y, qPrev.X, qPrev.Y));
        }
    }
    r.found = !r.cross.empty();
    if (r.found)
        r.betaDop = r.cross.back().Y;
    return r;
}

double SpeedLine(double nMaxPerMin)
{
    return nMaxPerMin - 1;
}

bool JointAnglePermissible(double beta1Deg, double betaDopDeg)
{
    // A joint exactly at the permissible angle passes.
    return !(beta1Deg > betaDopDeg);
}
