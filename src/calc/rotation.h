#pragma once
// The turning joint of the 3D tab: where its parts stand at each step of the rotation, and the
// driven speed read out beside it.

/// Angles of the driven yoke and the cross for a driving-yoke angle g (degrees, -180..180).
struct RotationPose {
    double drivenYokePitchDeg = 0; // arctan(tan g / cos Bres1) − 90: repeats every half turn of g
    double crossRollDeg = 0;       // the cross's rocking: a triangle wave of amplitude 90/7 degrees
};

/// The pose of the driven yoke (after the cardan relation tan(driven) = tan(g) / cos(Bres1), shifted
/// by −90 degrees) and of the cross for the driving angle g and joint 1's resultant angle Bres1.
RotationPose CalcRotationPose(double gDeg, double bres1Deg);

/// The W2 readout: the driven shaft's speed at the driving angle alfa3D and its share of W1.
struct RotationReadout {
    double W2 = 0;      // rad/s
    double percent = 0; // W2 · 100 / W1; 0 when W1 is 0 (the shaft stands, there is no share)
};

/// W2 by the exact relation of a Hooke's joint (the one the velocity table uses) for W1 (rad/s), the
/// joint angle beta1Rad and the driving angle alfa3DRad.
RotationReadout CalcRotationReadout(double W1, double beta1Rad, double alfa3DRad);
