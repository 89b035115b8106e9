#pragma once
// Bending critical speeds of a drive line of one, two or three pieces: each piece a tube between the
// centres of its two joints, the pieces in a row in the direction of power flow, the gearbox end and the
// axle end pinned supports (deflection held, the joint free to turn), two pieces meeting at a centre
// bearing through their cardan joint.
//
// Geometry. x runs along the line from the gearbox joint's centre (x = 0) towards the axle; piece k
// occupies [x0k, x0k + Lk], its length L between its joints' centres (as the single-tube calculation's
// "length between the joints"). The centre bearing behind piece k holds piece k at x0k + Lk − e, e the
// joint's overhang behind the bearing (0: the bearing at the joint's centre); the overhang is taken as
// part of piece k's tube. The bearing is a radial spring of the given stiffness carrying its own mass
// (the bearing, its housing and rubber's moving share). The cardan joint between the pieces passes the
// deflection and shear but no bending moment: a hinge, the two pieces' rotations there independent.
// Each piece carries the masses of its joints' hardware at its two ends as point masses (at a joint
// between two pieces both shares sit on the one hinge node; at the pinned ends they do not move and
// change nothing). Deflections are taken in one plane: the tube is round and the supports isotropic.
// The bearing's stiffness limits: as it softens, the hinge becomes a mechanism (the two pieces turning
// about their far ends; for two equal pieces and nothing on the hinge ω1² → k / (2ρAL/3), while the
// next modes tend to those of a hinge held still, each piece pinned–pinned, and of each piece
// pinned–free); as it stiffens, every piece tends to a pinned–pinned tube of its own. A stiffness of 0
// (the mechanism itself, a critical speed of 0) is refused.
//
// Model. Beam finite elements over the whole line (two DOFs a node, deflection and rotation; a hinge
// node has one deflection and two rotations), at least two elements per stretch between supports and
// about `elementsPerPiece` per piece; the generalised problem K·φ = ω²·M·φ is solved densely
// (generalizedeigen.h), the lowest three ω taken as the critical speeds n = 30·ω/π. Elements: Timoshenko
// beam elements (the cubic deflection with the shear-dependent shape functions, φs = 12·E·I/(κ·G·A·h²)),
// consistent translational mass and rotary inertia ρ·I; with shear and rotary inertia off they are the
// Euler–Bernoulli Hermite cubics with consistent mass. The section: A = π(D² − d²)/4, I = π(D⁴ − d⁴)/64,
// d = D − 2·wall, G = E / (2(1 + ν)), κ Cowper's for a hollow circle,
// κ = 6(1 + ν)(1 + m²)² / ((7 + 6ν)(1 + m²)² + (20 + 12ν)m²), m = d/D (0.53 for a thin tube, ν = 0.3).
//
// Mesh. The Euler–Bernoulli part converges as h⁴ (a pinned tube's third mode 1.6e-5 high at 24
// elements, its first 2e-7); the shear part as h² (the shear strain is constant along an element): with
// shear at L/D = 10 and 24 elements the modes are high by 4e-5, 5e-4 and 2e-3 (a share of their shear
// lowering of 0.1 % to 1 %). Raise elementsPerPiece for more; the time grows as its cube.
//
// Shear and rotary inertia: kept (on by default), because at propshaft proportions they change the first
// three critical speeds by more than 1 %. A tube's radius of gyration is r = √(D² + d²)/4, about 0.35·D
// for a thin tube, and a pinned–pinned mode n of span L falls by about ½·(nπr/L)²·(1 + E/(κG)) (rotary
// inertia the 1, shear the E/(κG) ≈ 4.9). For a 90 × 3 mm tube (Timoshenko's exact pinned–pinned roots
// against Euler–Bernoulli, tests/ref/bending_ref.py):
//   L/D = 10: modes 1, 2, 3 lower by 3.2 %, 11 %, 20 % (rotary inertia alone 0.6 %, 2.2 %, 4.8 %);
//   L/D = 20: 0.8 %, 3.2 %, 6.8 %;   L/D = 30: 0.4 %, 1.5 %, 3.2 %.
// A piece between a bearing and a joint is shorter than the line, so its L/D is nearer the first row.
// The figures are the standing shaft's natural frequencies (as the single-tube formula's are); the spin's
// gyroscopic moment on a forward synchronous whirl works against the rotary inertia (it would raise the
// figures by about the rotary-inertia share above, 0.6 % for the first mode at L/D = 10) and is left out.
//
// Against the single-tube figure (criticalspeed.h, ncr = 11 850 000·√(D² + d²)/L², cm, min⁻¹): that is
// the Euler–Bernoulli pinned–pinned tube, n = (30/π)·(π/L)²·√(E·I/(ρ·A)) with I/A = (D² + d²)/16, i.e.
// n = 750π·√(E/ρ)·√(D² + d²)/L² in those units; so the constant's steel has √(E/ρ) = 15 800/π m/s,
// E/ρ = 2.5294e7 m²/s² (E = 198.6 GPa at ρ = 7850 kg/m³; kCriticalSpeedSteelEOverRho). A one-piece line
// without joint masses, with shear and rotary inertia off and E/ρ that value gives the single-tube figure to
// its displayed 0.1 min⁻¹ (the mesh's own error is below 1e-6 of it at 24 elements). The figures differ
// - by the material: √((E/ρ) / 2.5294e7), +2.84 % for the default steel (210 GPa, 7850 kg/m³);
// - by shear and rotary inertia (above: −0.4 % to −3 % for the first mode at L/D = 30 to 10);
// - by the joints' masses on the tube's ends (none at pinned ends; at a hinge they lower the figures).
// CompareWithSingleTube splits the difference so a page can say which part is which.
//
// Failure: ok false and the reason in `error` (UTF-8, the user's language) when there are not one to three
// pieces, not one bearing fewer than pieces, a length, diameter, wall, modulus, density or bearing
// stiffness is not positive and finite, the wall is not under half the diameter, a mass or overhang is
// negative, an overhang is not shorter than its piece, ν is not within [0, 0.5), the operating speed is
// negative or the limit factor not positive, elementsPerPiece is not within 2 … 60, or the solver fails.

#include <string>
#include <vector>

/// E/ρ, m²/s², of the steel the single-tube constant 11 850 000 implies (see above).
inline constexpr double kCriticalSpeedSteelEOverRho =
    (15800 / 3.141592653589793) * (15800 / 3.141592653589793);

/// One piece of the line: a tube between its joints' centres.
struct BendingTube {
    double lengthMm = 0;          // between the centres of its two joints
    double outerDiameterMm = 0;   // D
    double wallMm = 0;            // (D − d) / 2
    double modulusGPa = 210;      // E
    double densityKgPerM3 = 7850; // ρ
    double poissonRatio = 0.3;    // ν, for the shear modulus
    double frontJointMassKg = 0;  // the joint hardware carried at its gearbox-side end
    double rearJointMassKg = 0;   // at its axle-side end
};

/// The centre bearing behind a piece (between it and the next).
struct BendingCentreBearing {
    double stiffnessNPerMm = 0; // radial
    double massKg = 0;          // moving with the shaft
    double overhangMm = 0;      // the joint's centre behind the bearing, on the piece before it
};

struct BendingCriticalInput {
    std::vector<BendingTube> pieces;            // 1 to 3, from the gearbox
    std::vector<BendingCentreBearing> bearings; // one fewer than pieces
    double operatingSpeedPerMin = 0;            // the shaft's highest operating speed, min⁻¹
    double limitFactor = 0.75;                  // the operating speed may be at most this × the first
    bool shear = true;                          // Timoshenko's shear deformation
    bool rotaryInertia = true;                  // the sections' rotary inertia
    int elementsPerPiece = 24;                  // 2 to 60
};

struct BendingCriticalMode {
    double nPerMin = 0;             // critical speed, min⁻¹
    double hz = 0;                  // the same, Hz
    double sharePercent = 0;        // operating speed · 100 / this critical speed
    bool nearHalfCritical = false;  // the operating speed within ±10 % of half of it (twice-a-turn joint
                                    // excitation there)
    std::vector<double> deflection; // at BendingCriticalResult::xMm, the largest magnitude +1
};

struct BendingCriticalResult {
    bool ok = false;
    std::string error;
    std::vector<double> xMm;                // the model's nodes along the line (a hinge once)
    std::vector<BendingCriticalMode> modes; // the lowest three
    double limitPerMin = 0;                 // limitFactor × the first critical speed
    bool withinLimit = false;               // operating speed ≤ limitPerMin
    int dofs = 0;                           // the model's size
};

/// The first three bending critical speeds of the line, their mode shapes and the operating speed
/// against them. Fails as stated above (ok false, error set, nothing else).
BendingCriticalResult CalcBendingCritical(const BendingCriticalInput& in);

/// A one-piece line's first critical speed beside the single-tube tab's figure for the same tube, the
/// difference split into its causes (see the header comment). ok false for a line of more than one piece
/// or a result that is not ok.
struct BendingSingleTubeComparison {
    bool ok = false;
    double singleTubePerMin = 0; // CalcCriticalSpeed's ncr (the constant's steel)
    double materialPerMin = 0;   // the same closed form with this tube's E and ρ
    double firstPerMin = 0;      // this calculation's first critical speed
    double materialPercent = 0;  // (materialPerMin / singleTubePerMin − 1)·100
    double modelPercent = 0;     // (firstPerMin / materialPerMin − 1)·100: shear, rotary inertia,
                                 // joint masses, mesh
};
BendingSingleTubeComparison CompareWithSingleTube(const BendingCriticalInput& in,
                                                  const BendingCriticalResult& r);

// The beam model underneath, in SI units: segments in a row, nodes between and at their ends. Used by
// CalcBendingCritical; open for checks against closed forms (continuous beams, hinges, springs).
struct BendingBeamSegment {
    double lengthM = 0;
    double bendingStiffnessNm2 = 0; // E·I
    double massPerLengthKgPerM = 0; // ρ·A
    double rotaryInertiaKgM = 0;    // ρ·I, 0 = none
    double shearStiffnessN = 0;     // κ·G·A, 0 = rigid in shear (Euler–Bernoulli)
    int elements = 1;               // equal elements over the segment, ≥ 1
};
struct BendingBeamNode {
    bool pinned = false;    // deflection held
    bool hinge = false;     // passes no moment (an end node's flag is not read)
    double springNPerM = 0; // radial spring to ground
    double massKg = 0;      // point mass
};
struct BendingBeamModel {
    std::vector<BendingBeamSegment> segments;
    std::vector<BendingBeamNode> nodes; // segments + 1
};
struct BendingBeamModes {
    bool ok = false;                             // false on a bad model or when the solver fails
    std::vector<double> xM;                      // every element node
    std::vector<double> omegaRadPerS;            // the lowest `count`, ascending
    std::vector<std::vector<double>> deflection; // per mode, at xM, M-orthonormal
    int dofs = 0;
};
/// The lowest `count` natural frequencies of the beam model. A mechanism (a hinge nothing holds) gives
/// a frequency of 0 (to rounding).
BendingBeamModes CalcBendingBeamModes(const BendingBeamModel& model, int count);
