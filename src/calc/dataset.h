#pragma once
// A data set's inputs as the database stores them (one row of Tab_Dannye) and the calculation inputs
// built from them. The input tab and the command-line calculator both go through these functions, so
// a stored set gives the same angles, checks and forces in either.
//
// The order of a scheme-1 run: the measured geometry gives the resultant angles (MeasuredAnglesInput);
// they replace the joint angles (TakeResultantAngles), and every later step reads the joint angles:
// the checks (AngleChecksInput), the permissible angle (PermissibleAngleOk on joint 1) and the forces
// (SupportForcesInputOf).

#include <array>
#include <string_view>

#include "jointangles.h"
#include "permissibleangle.h"
#include "supportforces.h"

/// The twenty values of a data set, in the units of their columns.
struct DataSetValues {
    double nMaxPerMin = 0;           // n_eng: maximum shaft speed, min-1
    double splineDiameterM = 0;      // W: mean spline diameter, m
    double M1 = 0;                   // M1_eng: torque on the shaft, N·m
    double MU = 0;                   // friction coefficient of the spline
    double jointsM = 0;              // L: between the joints' centres, m
    double abM = 0, bJoint1M = 0;    // a, b: bearings A–B, bearing B to joint 1; m
    double joint2EM = 0, efM = 0;    // e, f: joint 2 to bearing E, bearings E–F; m
    double altsADeg = 0;             // Aaxv: unit at end A, vertical plane, degrees
    double altsGDeg = 0;             // Agev: unit at end G, vertical plane, degrees
    double altoADeg = 0;             // Aaxg: unit at end A, horizontal plane, degrees
    double altoGDeg = 0;             // Ageg: unit at end G, horizontal plane, degrees
    double ltopMax = 0, ltopMin = 0; // Lbag, Lbgeg: transverse distances of ends A and G
    double lsMm = 0;                 // Lsвар1: shaft length between the joints, mm
    double lcard = 0;                // Lsвар2: length across which Lbag and Lbgeg are taken
    double betvDeg = 0;              // Betv: shaft inclination in the vertical plane, degrees
    double beta1Deg = 0;             // Betta1: spatial angle of joint 1, degrees
    double beta2Deg = 0;             // Betta2: spatial angle of joint 2, degrees

    bool operator==(const DataSetValues&) const = default;
};

/// A column of Tab_Dannye (UTF-8, as the table spells it) and the value it holds.
struct DataSetColumn {
    std::string_view name;
    double DataSetValues::*value;
};

/// The value columns of Tab_Dannye in the table's order (the name column "Model" apart).
inline constexpr std::array<DataSetColumn, 20> kDataSetColumns{{
    {"n_eng", &DataSetValues::nMaxPerMin},
    {"W", &DataSetValues::splineDiameterM},
    {"M1_eng", &DataSetValues::M1},
    {"MU", &DataSetValues::MU},
    {"L", &DataSetValues::jointsM},
    {"a", &DataSetValues::abM},
    {"b", &DataSetValues::bJoint1M},
    {"e", &DataSetValues::joint2EM},
    {"f", &DataSetValues::efM},
    {"Aaxv", &DataSetValues::altsADeg},
    {"Agev", &DataSetValues::altsGDeg},
    {"Aaxg", &DataSetValues::altoADeg},
    {"Ageg", &DataSetValues::altoGDeg},
    {"Lbag", &DataSetValues::ltopMax},
    {"Lbgeg", &DataSetValues::ltopMin},
    {"Lsвар1", &DataSetValues::lsMm},
    {"Lsвар2", &DataSetValues::lcard},
    {"Betv", &DataSetValues::betvDeg},
    {"Betta1", &DataSetValues::beta1Deg},
    {"Betta2", &DataSetValues::beta2Deg},
}};

/// The value a column (UTF-8 name, exact spelling) holds; nullptr for a name that is no value column.
double DataSetValues::*DataSetColumnValue(std::string_view column);

/// Scheme 1: the measured geometry of the joints.
JointAnglesInput MeasuredAnglesInput(const DataSetValues& v);

/// After a successful scheme-1 run the resultant angles are the joints' angles (Bres1, Bres2).
void TakeResultantAngles(DataSetValues& v, const JointAnglesResult& measured);

/// The checks of the joint angles (angle difference, shaft length, minimum angle), in either scheme.
JointAnglesInput AngleChecksInput(const DataSetValues& v);

/// The forces of both arrangements at the joint angles.
SupportForcesInput SupportForcesInputOf(const DataSetValues& v);

/// Joint 1 against the permissible angle: false also when the curve gave no permissible angle at
/// the shaft's speed (nothing to compare with).
bool PermissibleAngleOk(const PermissibleAngleResult& r, double beta1Deg);
