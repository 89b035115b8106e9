#!/usr/bin/python3
"""Reference values of the forces and moments for tst_angles and tst_calc_forces.

Written apart from the C++ code, from the textbook relations of a shaft with two cross joints:
driven torque M2 = M1 / cos B1, spline force Fa = 2 M2 mu / W, the bending couples of each joint
carried by its two bearings (a, b at joint 1; e, f at joint 2) over the shaft length L.
Run: /usr/bin/python3 tests/ref/forces_ref.py [M1 W MU L a b e f betta1 betta2]
"""
import math
import sys

args = [float(x) for x in sys.argv[1:]] or [1000, 0.05, 0.1, 1, 0.1, 0.2, 0.1, 0.15, 6, 4]
M1, W, MU, L, a, b, e, f, d1, d2 = args
b1, b2 = math.radians(d1), math.radians(d2)

M2 = M1 / math.cos(b1)
rows = {
    "M2max": M2,
    "Fa": 2 * M2 * MU / W,
}
for tag, t in (("z", math.tan(b1) - math.tan(b2)), ("w", math.tan(b1) + math.tan(b2))):
    # the couple M1 * t / L acts on the shaft; each joint's two bearings share it by their levers
    q = M1 * math.cos(b1) * t / L
    rows["A1" + tag] = q * b / a
    rows["B1" + tag] = q * (a + b) / a
    rows["F1" + tag] = q * e / f
    rows["E1" + tag] = q * (e + f) / f
    rows["A2B2" + tag] = M1 * math.tan(b1) / a
    rows["F2E2" + tag] = M1 * math.tan(b2) / f
for k, v in rows.items():
    print(f"{k:6s} {v:.7f}")
