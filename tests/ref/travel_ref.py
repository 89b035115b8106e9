#!/usr/bin/python3
"""Reference values for tst_calc_travel: a drive line over the axle's suspension travel.

Written apart from the C++ code, by a direct construction in the side view:
- the axle's joint on a circle about the arm's pivot: its point is pivot + R (cos t, sin t); the angle t
  that puts it at height delta is found by bisection on t (on the arc's half that holds the design
  point), the arm's turn is t - t0;
- the last shaft runs between two points in space: joint N - 1 fixed (its design position laid back
  from the axle's joint by the shaft's length along its design direction), joint N moved in X and Z;
  its slope is atan2(dz, dx), its plan angle atan2(dy, dx), its length the distance;
- the pinion's slope turns by ratio * (t - t0);
- for a line in one plane with in-phase yokes the joints' working angles are the differences of the
  shafts' slopes, and the output's fluctuation is 2 sinh|l1 - l2| with l = ln(1 / cos beta) (the closed
  form the drive line's own reference states); the torsional excitation is then that of one joint of
  the same fluctuation (cos b = 2 / (sqrt(F^2 + 4) + F)): the peak over the turn of
  w1^2 |d/dtheta (cos b / (1 - sin^2 b cos^2 theta))|, here on a grid of 200 000 points and a parabola;
- the optimal pinion angle by brute force: the worst fluctuation over the positions on a grid of the
  pinion's slope, refined by nested grids down to 1e-6 degrees;
- the shafts' axes at a position: each shaft's direction from its slope and plan angle, (1, tan plan,
  tan slope) normalised (the gearbox output as at design, the slip shaft and the pinion as moved).

Run: python3 tests/ref/travel_ref.py   (pure python, some seconds)
"""
import math

DEG = math.pi / 180


def arm_point(px, pz, jx0, jz0, delta):
    """The joint at height delta on the circle about (px, pz) through (jx0, jz0); its turn, radians."""
    R = math.hypot(jx0 - px, jz0 - pz)
    t0 = math.atan2(jz0 - pz, jx0 - px)
    # the half of the circle that holds the design point: t within t0's half (cos t of the same sign)
    if math.cos(t0) >= 0:
        lo, hi = -math.pi / 2, math.pi / 2
    else:
        lo, hi = math.pi / 2, 3 * math.pi / 2
    f = lambda t: pz + R * math.sin(t) - delta
    flo = f(lo)
    for _ in range(200):
        m = 0.5 * (lo + hi)
        if (f(m) > 0) == (flo > 0):
            lo, flo = m, f(m)
        else:
            hi = m
    t = 0.5 * (lo + hi)
    turn = math.atan2(math.sin(t - t0), math.cos(t - t0))
    return px + R * math.cos(t), pz + R * math.sin(t), turn


def last_shaft(slope_deg, plan_deg, length, jx, jz):
    d = [1, math.tan(plan_deg * DEG), math.tan(slope_deg * DEG)]
    n = math.sqrt(sum(c * c for c in d))
    F = [-length * c / n for c in d]
    dx, dy, dz = jx - F[0], 0 - F[1], jz - F[2]
    return math.atan2(dz, dx) / DEG, math.atan2(dy, dx) / DEG, math.sqrt(dx * dx + dy * dy + dz * dz)


def single_joint_torsional(beta, w1):
    c, s2 = math.cos(beta), math.sin(beta) ** 2
    g = lambda th: abs(c * (-s2 * 2 * math.cos(th) * (-math.sin(th))) / (1 - s2 * math.cos(th) ** 2) ** 2)
    N = 200000
    best, bi = 0, 0
    for i in range(N):
        v = g(math.pi * i / N)
        if v > best:
            best, bi = v, i
    h = math.pi / N
    a, b, cc = g((bi - 1) * h), best, g((bi + 1) * h)
    den = a - 2 * b + cc
    x = 0.5 * (a - cc) / den if den != 0 else 0
    return w1 * w1 * (b - 0.25 * (a - cc) * x)


def planar_line(s0, s1, pinion):
    b1, b2 = abs(s1 - s0) * DEG, abs(pinion - s1) * DEG
    l1, l2 = -math.log(math.cos(b1)), -math.log(math.cos(b2))
    return b1 / DEG, b2 / DEG, 2 * math.sinh(abs(l1 - l2))


def axis(slope_deg, plan_deg):
    d = [1, math.tan(plan_deg * DEG), math.tan(slope_deg * DEG)]
    n = math.sqrt(sum(c * c for c in d))
    return [c / n for c in d]


def equivalent_beta(F):
    c = 2 / (math.sqrt(F * F + 4) + F)
    return math.atan2(math.sqrt(F * c), c)


# The two-joint line of the test: gearbox output -3 deg, the slip shaft (1400 mm) +2 deg, pinion -4 deg at
# design; the arm's pivot 550 mm ahead of the axle's joint and 60 mm above it; bump 80, rebound 100.
S0, S1, P0, LEN = -3.0, 2.0, -4.0, 1400.0
PX, PZ = -550.0, 60.0
W1 = 3000 * math.pi / 30


def positions(ratio, count, pinion):
    out = []
    for i in range(count):
        delta = -100 + 180 * i / (count - 1)
        jx, jz, turn = arm_point(PX, PZ, 0.0, 0.0, delta)
        s1, plan, length = last_shaft(S1, 0.0, LEN, jx, jz)
        p = pinion + ratio * turn / DEG
        b1, b2, fl = planar_line(S0, s1, p)
        out.append(dict(delta=delta, jx=jx, jz=jz, arm=turn / DEG, s1=s1, pinion=p, length=length,
                        slip=length - LEN, b1=b1, b2=b2, fluct=fl))
    return out


def optimum(ratio, count):
    def worst(p):
        return max(q['fluct'] for q in positions(ratio, count, p))
    lo, hi, step = P0 - 10, P0 + 10, 0.5
    best = P0
    while step > 1e-6:
        n = int(round((hi - lo) / step))
        vals = [(worst(lo + k * step), lo + k * step) for k in range(n + 1)]
        v, best = min(vals)
        # the search stays within 10 degrees of the design pinion angle
        lo, hi, step = max(P0 - 10, best - step), min(P0 + 10, best + step), step / 10
    return best, worst(best)


def main():
    for ratio in (1.0, 0.0, 0.5):
        print("ratio %.1f, 19 positions:" % ratio)
        for i in (0, 6, 9, 18):
            q = positions(ratio, 19, P0)[i]
            print("  [%2d] delta %7.2f  joint (%.9f, %.9f)  arm %.9f  slope %.9f  pinion %.9f  length %.9f  "
                  "slip %.9f  b1 %.9f  b2 %.9f  fluct %.12g" %
                  (i, q['delta'], q['jx'], q['jz'], q['arm'], q['s1'], q['pinion'], q['length'], q['slip'],
                   q['b1'], q['b2'], q['fluct']))
        worst = max(positions(ratio, 19, P0), key=lambda q: q['fluct'])
        print("  worst fluctuation %.12g at delta %.2f, torsional %.9g rad/s2" %
              (worst['fluct'], worst['delta'], single_joint_torsional(equivalent_beta(worst['fluct']), W1)))
        p, v = optimum(ratio, 19)
        print("  optimal pinion slope %.6f deg, worst fluctuation there %.12g, torsional %.9g rad/s2" %
              (p, v, single_joint_torsional(equivalent_beta(v), W1)))
    # the shafts' axes at full rebound and full bump, the pinion turning with the arm
    for i in (0, 18):
        q = positions(1.0, 19, P0)[i]
        print("  axes at delta %.0f (ratio 1):" % q['delta'],
              " ".join("(%.12f, %.12f, %.12f)" % tuple(a) for a in (axis(S0, 0), axis(q['s1'], 0),
                                                                   axis(q['pinion'], 0))))
    # a plan angle on the slip shaft: its lateral offset kept
    jx, jz, turn = arm_point(PX, PZ, 0.0, 0.0, 80.0)
    s1, plan, length = last_shaft(2.0, 3.0, LEN, jx, jz)
    print("slip shaft at slope 2, plan 3 deg, bump 80: slope %.9f plan %.9f length %.9f" % (s1, plan, length))
    print("  its axes:", " ".join("(%.12f, %.12f, %.12f)" % tuple(a) for a in (
        axis(S0, 0), axis(s1, plan), axis(P0 + turn / DEG, 0))))
    # where the torsional figure of ratio 1 crosses 300 rad/s2 over the travel (continuous, by bisection)
    def tors(delta):
        jx, jz, turn = arm_point(PX, PZ, 0.0, 0.0, delta)
        s1, plan, length = last_shaft(S1, 0.0, LEN, jx, jz)
        b1, b2, fl = planar_line(S0, s1, P0 + turn / DEG)
        return single_joint_torsional(equivalent_beta(fl), W1)
    for d in (-100, -50, 0, 40, 80):
        print("  ratio 1 torsional at delta %d: %.6f" % (d, tors(d)))
    def crossings(f, level):
        out = []
        N = 360
        prev = f(-100) - level
        for i in range(1, N + 1):
            d = -100 + 180 * i / N
            v = f(d) - level
            if (v <= 0) != (prev <= 0):
                a, b = d - 180 / N, d
                fa = prev
                for _ in range(60):
                    m = 0.5 * (a + b)
                    fm = f(m) - level
                    if (fm <= 0) == (fa <= 0):
                        a, fa = m, fm
                    else:
                        b = m
                out.append((0.5 * (a + b), v <= 0))
            prev = v
        return out
    print("  ratio 1 torsional crosses 1000 rad/s2 at (delta, within on the bump side):", crossings(tors, 1000))
    def slip(delta):
        jx, jz, turn = arm_point(PX, PZ, 0.0, 0.0, delta)
        return last_shaft(S1, 0.0, LEN, jx, jz)[2] - LEN
    print("  slip crosses -15 mm at:", crossings(lambda d: -slip(d), 15), " and +5 mm at:", crossings(slip, 5))


if __name__ == '__main__':
    main()
