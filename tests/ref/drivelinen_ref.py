#!/usr/bin/python3
"""Reference values for tst_calc_drivelinen: drive lines of two, three and four cross joints.

Written apart from the C++ code, in another formulation (the one of driveline_ref.py, carried on joint
by joint):
- each shaft's frame is a product of elementary rotation matrices, Rx(-g) Ry(-b) Rx(g) per joint (the
  joint's tilt conjugated into its bending plane), composed joint by joint; from shaft angles the frames
  are built in the vehicle frame instead, each the one before turned about d(k-1) x d(k) by the angle
  between the two shafts (axis-angle), and the two constructions are checked against each other;
- each driven shaft's angle is the root of the cross's constraint p . q = 0 (the driving arm p and the
  driven arm q of one cross stay perpendicular), the root being chosen next to the expected angle;
- speeds and accelerations are fourth-order central differences of those angles, not derivatives
  (steps of 1e-3 for speeds, 1e-2 for accelerations);
- extremes are taken over a fine grid of the input angle with a parabola through the best three
  points; the optimal phases of a three-joint line come from a brute-force grid over both phases
  (5 deg over the whole square, then nested grids down to 0.0005 deg);
- beside the grid, a closed form: a cross joint maps tan(driving arm angle) to tan(driven) / cos(beta),
  a Moebius map of the arm's direction, i.e. a translation of the hyperbolic plane by
  l = ln(1 / cos beta); a yoke phase is a rotation. The output turns uniformly when the translations
  close a polygon, and otherwise the best phasing leaves the fluctuation 2 sinh(lmax - sum of the other
  l), that of one joint whose cos is cos(beta max) / product of the other cosines. For joints in one
  plane with in-phase yokes the translations lie on one line with alternating signs: the fluctuation is
  2 sinh|l1 - l2 + l3 - l4| exactly.
The geometry convention is the one the calculation states (vehicle frame X along the power flow, Y to
the left, Z up; odd joints' components in the frame of the shaft before them, even joints bending back;
phase 0 = an intermediate shaft's two yokes in one plane; shaft k's angle counted back by k quarter
turns and the phases before it).

Run: /usr/bin/python3 tests/ref/drivelinen_ref.py [section]   (no section: all but confirm and
equivalent, about five minutes, the brute-force grid of the three-joint lines nearly all of it); sections:
conversions, two, three, four, planar, tab (the analysis tab's three-joint truck line), confirm CASE
PHASE1 PHASE2 (the fluctuation of three-joint case 0 or 1 at the given phases, degrees), and equivalent
(the single joint of a given fluctuation, by bisection of tan b sin b = F in 60-digit arithmetic; needs
a python3 with mpmath).
"""
import cmath
import math
import random
import sys

DEG = math.pi / 180


def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def matvec(a, v):
    return [sum(a[i][k] * v[k] for k in range(3)) for i in range(3)]


def transpose(a):
    return [[a[j][i] for j in range(3)] for i in range(3)]


def rx(t):
    c, s = math.cos(t), math.sin(t)
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def ry(t):
    c, s = math.cos(t), math.sin(t)
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def crossv(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def tilt(v_deg, h_deg, back=False):
    """Rotation turning X onto a shaft seen at side-view angle v and top-view angle h (bent back: -v, -h)."""
    tv, th = math.tan(v_deg * DEG), math.tan(h_deg * DEG)
    beta = math.atan(math.hypot(tv, th))
    plane = math.atan2(th, tv)
    if back:
        plane += math.pi
    return matmul(rx(-plane), matmul(ry(-beta), rx(plane))), beta, math.atan2(th, tv)


def axis_angle(n, a):
    """Rotation by a about the unit axis n, as a matrix."""
    c, s, t = math.cos(a), math.sin(a), 1 - math.cos(a)
    x, y, z = n
    return [[c + t * x * x, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, c + t * y * y, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, c + t * z * z]]


def direction(slope_deg, plan_deg):
    d = [1.0, math.tan(plan_deg * DEG), math.tan(slope_deg * DEG)]
    n = math.sqrt(dot(d, d))
    return [x / n for x in d]


class Line:
    """joints: [(Bv, Bh), ...] in degrees; input_shaft: (slope, plan) in degrees."""

    def __init__(self, joints, input_shaft=(0.0, 0.0)):
        self.n = len(joints)
        f0, _, _ = tilt(input_shaft[0], input_shaft[1])
        self.frames = [f0]
        self.beta, self.plane = [], []
        for k, (v, h) in enumerate(joints):
            t, b, p = tilt(v, h, back=(k % 2 == 1))
            self.frames.append(matmul(self.frames[-1], t))
            self.beta.append(b)
            self.plane.append(p)
        # Input arm at angle 0 in joint 1's bending plane; the arm frame travels with each shaft.
        self.u = matvec(rx(-self.plane[0]), [0, 0, 1])
        self.w = matvec(rx(-self.plane[0]), [0, -1, 0])  # X x u
        self.axes = [matvec(f, [1, 0, 0]) for f in self.frames]

    def shafts(self):
        """(slope, plan) of every shaft in the vehicle frame, degrees."""
        return [(math.atan(d[2] / d[0]) / DEG, math.atan(d[1] / d[0]) / DEG) for d in self.axes]

    def arm(self, k, angle):
        """The arm of shaft k at `angle` about its own axis: frame_k . (cos a w - sin a u)."""
        c, s = math.cos(angle), math.sin(angle)
        local = [c * self.w[i] - s * self.u[i] for i in range(3)]
        return matvec(self.frames[k], local)

    def solve(self, p, k, guess):
        """Angle x of shaft k with p . arm(k, x) = 0, the root next to guess."""
        a = dot(p, self.arm(k, 0.0))
        b = dot(p, self.arm(k, math.pi / 2))
        root = math.atan2(a, -b)  # a cos x + b sin x = 0
        return root + math.pi * round((guess - root) / math.pi)

    def raw(self, theta, phases, guess=None):
        """Each driven arm's angle (in arm() terms) for input angle theta."""
        p = [math.cos(theta) * self.u[i] + math.sin(theta) * self.w[i] for i in range(3)]
        p = matvec(self.frames[0], p)
        out = []
        for k in range(self.n):
            g = guess[k] if guess else (theta if k == 0 else out[-1] + phases[k - 1] + math.pi / 2)
            x = self.solve(p, k + 1, g)
            out.append(x)
            if k + 1 < self.n:
                # The next joint's yoke: its arm is this joint's driven arm turned by the phase.
                p = self.arm(k + 1, x + phases[k])
        return out

    def angles(self, theta, phases, guess=None):
        """Shaft angles 1..n by the calculation's reference, and the raw arm angles."""
        r = self.raw(theta, phases, guess)
        out, back = [], 0.0
        for k in range(self.n):
            if k > 0:
                back += phases[k - 1]
            out.append(r[k] - k * math.pi / 2 - back)
        return out, r

    def motion(self, theta, phases, h=1e-3, h2=1e-2):
        """(angle, speed ratio, acceleration ratio) of shafts 1..n. Speeds from steps of h, accelerations
        from steps of h2 (a second difference over 1e-3 would carry 1e-9 of rounding)."""
        c, r0 = self.angles(theta, phases)
        pts = {(0, 0): c}
        for step in (h, h2):
            for j in (-2, -1, 1, 2):
                pts[(step, j)] = self.angles(theta + j * step, phases, [x + j * step for x in r0])[0]
        out = []
        for k in range(self.n):
            f = {j: pts[(h, j)][k] for j in (-2, -1, 1, 2)}
            g = {j: pts[(h2, j)][k] for j in (-2, -1, 1, 2)}
            d1 = (-f[2] + 8 * f[1] - 8 * f[-1] + f[-2]) / (12 * h)
            d2 = (-g[2] + 16 * g[1] - 30 * c[k] + 16 * g[-1] - g[-2]) / (12 * h2 * h2)
            out.append((c[k], d1, d2))
        return out

    def output_ratio(self, theta, phases, h=1e-3):
        r0 = self.raw(theta, phases)
        f = {}
        for j in (-2, -1, 1, 2):
            r = self.raw(theta + j * h, phases, [x + j * h for x in r0])
            f[j] = r[-1]
        return (-f[2] + 8 * f[1] - 8 * f[-1] + f[-2]) / (12 * h)

    def driving_end(self, k, t, h=1e-2):
        """Acceleration ratio of shaft k when shaft k-1's arm turns uniformly (t its angle)."""
        def inter(x, guess):
            return self.solve(self.arm(k - 1, x), k, guess)
        c = inter(t, t + math.pi / 2)
        f = {j: inter(t + j * h, c + j * h) for j in (-2, -1, 1, 2)}
        f[0] = c
        return (-f[2] + 16 * f[1] - 30 * f[0] + 16 * f[-1] - f[-2]) / (12 * h * h)

    def driven_end(self, k, x, h=1e-2):
        """Acceleration ratio of shaft k when shaft k+1's arm turns uniformly (x its angle): the
        constraint solved backwards."""
        def inter(xa, guess):
            return self.solve(self.arm(k + 1, xa), k, guess)
        c = inter(x, x - math.pi / 2)
        f = {j: inter(x + j * h, c + j * h) for j in (-2, -1, 1, 2)}
        f[0] = c
        return (-f[2] + 16 * f[1] - 30 * f[0] + 16 * f[-1] - f[-2]) / (12 * h * h)


def line_from_shafts(shafts):
    """The joint components of a line given by its shafts' angles, through frames built in the vehicle
    frame (axis-angle between consecutive shafts)."""
    d = [direction(*s) for s in shafts]
    frame, _, _ = tilt(shafts[0][0], shafts[0][1])
    joints = []
    for k in range(1, len(shafts)):
        axis = crossv(d[k - 1], d[k])
        s = math.sqrt(dot(axis, axis))
        angle = math.atan2(s, dot(d[k - 1], d[k]))
        turn = axis_angle([a / s for a in axis], angle) if s > 0 else [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        local = matvec(transpose(frame), d[k])
        sign = 1 if k % 2 == 1 else -1
        joints.append((math.atan(sign * local[2] / local[0]) / DEG, math.atan(sign * local[1] / local[0]) / DEG))
        frame = matmul(turn, frame)
    line = Line(joints, shafts[0])
    # The two constructions of the frames agree.
    assert max(abs(line.frames[-1][i][j] - frame[i][j]) for i in range(3) for j in range(3)) < 1e-12
    return joints


def extreme(values, sign=1):
    """Largest of sign*values on a periodic grid, refined by a parabola through the best three."""
    n = len(values)
    i = max(range(n), key=lambda k: sign * values[k])
    a, b, c = (sign * values[(i - 1) % n], sign * values[i], sign * values[(i + 1) % n])
    den = a - 2 * b + c
    off = 0.5 * (a - c) / den if den != 0 else 0.0
    return sign * (b - 0.25 * (a - c) * off)


def fluctuation(line, phases, grid=720):
    step = math.pi / grid
    r = [line.output_ratio(k * step, phases) for k in range(grid)]
    return extreme(r, 1) - extreme(r, -1)


def figures(line, n, phases_deg, grid=1440):
    w1 = n * math.pi / 30
    ph = [p * DEG for p in phases_deg]
    step = math.pi / grid
    m = [line.motion(k * step, ph)[-1] for k in range(grid)]
    out = dict(torsional=w1 * w1 * extreme([abs(x[2]) for x in m]),
               fluctuation=extreme([x[1] for x in m]) - extreme([x[1] for x in m], -1))
    for k in range(1, line.n):
        out['driving%d' % k] = w1 * w1 * extreme([abs(line.driving_end(k, j * step)) for j in range(grid)])
        out['driven%d' % k] = w1 * w1 * extreme([abs(line.driven_end(k, j * step)) for j in range(grid)])
    return out


def brute_optimum2(line):
    """Both phases of a three-joint line by nested grids; returns (phases in degrees, fluctuation)."""
    cands = [(a, b) for a in range(0, 180, 5) for b in range(0, 180, 5)]
    best = min(cands, key=lambda c: fluctuation(line, [c[0] * DEG, c[1] * DEG], 90))
    for step, half, grid in ((0.5, 10, 180), (0.05, 10, 360), (0.005, 10, 720), (0.0005, 10, 1440)):
        cands = [(best[0] + i * step, best[1] + j * step) for i in range(-half, half + 1)
                 for j in range(-half, half + 1)]
        best = min(cands, key=lambda c: fluctuation(line, [c[0] * DEG, c[1] * DEG], grid))
    return best, fluctuation(line, [best[0] * DEG, best[1] * DEG], 1440)


def closed_form_optimum(line):
    ell = sorted(-math.log(math.cos(b)) for b in line.beta)
    return 2 * math.sinh(max(0.0, ell[-1] - sum(ell[:-1])))


def planar_eff(line, phases_deg):
    s, cum = 0, 0.0
    for k in range(line.n):
        if k > 0:
            cum += phases_deg[k - 1] * DEG
        s += (-1) ** k * line.beta[k] ** 2 * cmath.exp(2j * (cum - (line.plane[0] - line.plane[k])))
    return abs(s)


def fmt(x):
    return repr(float(x))


def section_conversions():
    print('# shaft angles <-> joint components')
    shafts = [(-3.0, 0.0), (1.5, 2.0), (-1.0, -1.5), (3.5, 1.0), (-2.0, 0.5)]
    joints = line_from_shafts(shafts)
    print('shafts', shafts)
    print('joints', [(fmt(v), fmt(h)) for v, h in joints])
    back = Line(joints, shafts[0]).shafts()
    print('round trip error', max(abs(a - b) for s, t in zip(shafts, back) for a, b in zip(s, t)))
    joints = [(6.0, 2.0), (3.0, -4.0), (-5.0, 1.0), (2.5, 3.5)]
    print('joints', joints, 'input (2, -1)')
    print('shafts', [(fmt(s), fmt(p)) for s, p in Line(joints, (2.0, -1.0)).shafts()])


def section_two():
    print('# two joints: the figures of driveline_ref.py for its compound cases (phase 0, n 3000)')
    for case in (((3, 0.6457628), (4, 1.1457628)), ((8, 3), (2, 6))):
        L = Line(case)
        print(case, figures(L, 3000, [0.0]))
        print('  planar eff', fmt(planar_eff(L, [0.0])))
        print('  closed-form optimum', fmt(closed_form_optimum(L)))


def section_three():
    print('# three joints, compound, n 3000')
    for case, phases in ((((9, 4), (3, -2), (2, 3)), [15.0, -30.0]), (((5, 2), (4, -1), (3, 3)), [0.0, 0.0])):
        L = Line(case)
        print(case, 'betas', [fmt(b / DEG) for b in L.beta], 'planes', [fmt(p / DEG) for p in L.plane])
        print('  at', phases, {k: fmt(v) for k, v in figures(L, 3000, phases).items()})
        print('  planar eff', fmt(planar_eff(L, phases)))
        print('  closed-form optimum', fmt(closed_form_optimum(L)))
        sys.stdout.flush()
        best, f = brute_optimum2(L)
        print('  brute-force optimum', best, fmt(f))
        sys.stdout.flush()


def section_confirm():
    print('# fluctuation at the phases the program returns (given on the command line: case index, phases)')
    cases = (((9, 4), (3, -2), (2, 3)), ((5, 2), (4, -1), (3, 3)))
    i = int(sys.argv[2])
    phases = [float(x) for x in sys.argv[3:]]
    print(cases[i], phases, fmt(fluctuation(Line(cases[i]), [p * DEG for p in phases], 1440)))


def section_four():
    print('# four joints from shaft angles, phases (10, -25, 40), n 3000')
    shafts = [(-3.0, 0.0), (1.5, 2.0), (-1.0, -1.5), (3.5, 1.0), (-2.0, 0.5)]
    L = Line(line_from_shafts(shafts), shafts[0])
    phases = [10.0, -25.0, 40.0]
    print('betas', [fmt(b / DEG) for b in L.beta], 'planes', [fmt(p / DEG) for p in L.plane])
    print('axes', [[fmt(x) for x in a] for a in L.axes])
    print({k: fmt(v) for k, v in figures(L, 3000, phases).items()})
    print('planar eff', fmt(planar_eff(L, phases)))
    print('closed-form optimum', fmt(closed_form_optimum(L)))
    w1 = 3000 * math.pi / 30
    for t in (0, 50, 135, 290):
        m = L.motion(t * DEG, [p * DEG for p in phases])
        for k, (a, r, e) in enumerate(m):
            print('   << %d << %d << %s << %s << %s;' % (t, k + 1, fmt(a / DEG), fmt(w1 * r), fmt(w1 * w1 * e)))


def section_tab():
    print('# the analysis tab: a three-joint truck line entered per shaft, yokes in phase, n 2500')
    shafts = [(-3.0, 0.0), (1.0, 0.5), (4.0, -0.5), (1.5, 0.0)]
    joints = line_from_shafts(shafts)
    L = Line(joints, shafts[0])
    print('joints', [(fmt(v), fmt(h)) for v, h in joints])
    print('betas', [fmt(b / DEG) for b in L.beta], 'planes', [fmt(p / DEG) for p in L.plane])
    print({k: fmt(v) for k, v in figures(L, 2500, [0.0, 0.0]).items()})
    print('planar shares', [fmt((2500 * math.pi / 30) ** 2 * b * b) for b in L.beta])
    print('closed-form optimum', fmt(closed_form_optimum(L)))


def section_equivalent():
    print('# the single joint whose output fluctuation is F: tan b sin b = F solved by bisection, 60 digits')
    import mpmath
    mpmath.mp.dps = 60
    for f in (0.0, 1e-16, 1e-15, 1e-13, 1e-12, 1e-10, 1e-6, 0.0024616450255590117, 1.0, 1000.0):
        F = mpmath.mpf(f)
        lo, hi = mpmath.mpf(0), mpmath.pi / 2
        for _ in range(400):
            mid = (lo + hi) / 2
            if mpmath.tan(mid) * mpmath.sin(mid) < F:
                lo = mid
            else:
                hi = mid
        print('        QTest::newRow("%r") << %r << %s;' % (f, f, fmt(lo * 180 / mpmath.pi)))


def section_planar():
    print('# joints in one plane: exact fluctuation against the industry formula (in phase) and the signs')
    print('# a yoke at 90 deg sets (shaft 1 at 90 deg: joints 2 and 3 change sign)')
    for case, phases in (((10, 6, 3), (0, 0)), ((3, 10, 8), (0, 0)), ((10, 6, 8, 3), (0, 0, 0)),
                         ((5, 10, 3, 7), (0, 0, 0)), ((4, 3, 4, 3), (0, 0, 0)), ((10, 6, 3), (90, 0))):
        joints = [(b, 0) for b in case]
        L = Line(joints)
        f = fluctuation(L, [p * DEG for p in phases], 1440)
        signs, sign = [], 1
        for k in range(len(case)):
            if k > 0:
                sign = -sign if phases[k - 1] == 0 else sign
            signs.append(sign)
        ell = sum(s * -math.log(math.cos(b * DEG)) for s, b in zip(signs, case))
        industry = abs(sum(s * (b * DEG) ** 2 for s, b in zip(signs, case)))
        print(case, phases, 'exact', fmt(f), 'closed form', fmt(2 * math.sinh(abs(ell))), 'planar', fmt(industry),
              'ratio-1', f / industry - 1)


if __name__ == '__main__':
    sections = dict(conversions=section_conversions, two=section_two, three=section_three,
                    confirm=section_confirm, four=section_four, planar=section_planar, tab=section_tab,
                    equivalent=section_equivalent)
    wanted = sys.argv[1:2] or ['conversions', 'two', 'four', 'planar', 'three']
    for name in wanted:
        sections[name]()
