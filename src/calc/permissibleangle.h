#pragma once
// Permissible joint angle at the shaft's speed, read off the user's curve of angle against speed.

#include <vector>

/// A point of a chart: X a shaft speed (min-1), Y an angle (degrees).
struct TPointInterseption {
    double X = 0;
    double Y = 0;
};

/// Whether segment (x1,y1)-(x2,y2) and segment (x3,y3)-(x4,y4) cross strictly: an end point on
/// the other segment's line, and collinear segments, do not count.
bool SegmentsCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

/// Meeting point of the same two segments, bounds inclusive; (-1, -1) when they do not meet
/// within both (parallel segments, det exactly 0, included).
TPointInterseption GetPointInterseption(double x1, double y1, double x2, double y2, double x3, double y3,
                                        double x4, double y4);

struct PermissibleAngleResult {
    std::vector<TPointInterseption> lineN; // the search line: (nLine, 0), (nLine, 100)
    std::vector<TPointInterseption> cross; // crossings in the order found
    bool found = false;                    // cross is not empty
    double betaDop = 0;                   // Y of the last crossing when found
};

/// The speed at which the permissible angle is searched: one below the shaft's maximum speed
/// (min-1), so a curve point exactly at the maximum speed is crossed, not touched.
double SpeedLine(double nMaxPerMin);

/// Joint 1's angle against the permissible one: true ("ОК") unless it exceeds it.
bool JointAnglePermissible(double beta1Deg, double betaDopDeg);

/// Intersects the curve (points in the table's order) with the vertical line at nLine,
/// trying every curve segment.
PermissibleAngleResult CalcPermissibleAngle(const std::vector<TPointInterseption>& curve, double nLine);
