#!/usr/bin/python3
"""Reference values for tst_calc_driveline: two cross joints with an intermediate shaft.

Written apart from the C++ code, in another formulation:
- the shafts' frames are products of elementary rotation matrices, Rx(-g) Ry(-b) Rx(g) (the joint's
  tilt conjugated into its bending plane), not a Rodrigues rotation;
- each driven shaft's angle is the root of the cross's constraint p . q = 0 (the driving arm p and the
  driven arm q of one cross stay perpendicular), the root being chosen next to the expected angle;
- speeds and accelerations are fourth-order central differences of those angles, not derivatives;
- extremes are taken over a fine grid of the input angle with a parabola through the best three
  points; the optimal phase is a brute-force grid search (1 deg, then 0.02 deg, then 0.0005 deg).
The geometry convention is the one the calculation states (input along X, Y horizontal, Z up; joint 2's
components measured in the intermediate shaft's frame, bending back; phase 0 = the intermediate
shaft's two yokes in one plane).

Run: /usr/bin/python3 tests/ref/driveline_ref.py   (about half a minute)
"""
import cmath
import math

DEG = math.pi / 180


def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def matvec(a, v):
    return [sum(a[i][k] * v[k] for k in range(3)) for i in range(3)]


def rx(t):
    c, s = math.cos(t), math.sin(t)
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def ry(t):
    c, s = math.cos(t), math.sin(t)
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def tilt(v_deg, h_deg, back=False):
    """Rotation turning X onto a shaft whose side-view and top-view angles are v and h."""
    tv, th = math.tan(v_deg * DEG), math.tan(h_deg * DEG)
    beta = math.atan(math.hypot(tv, th))
    plane = math.atan2(th, tv)
    if back:
        plane += math.pi
    return matmul(rx(-plane), matmul(ry(-beta), rx(plane))), beta, math.atan2(th, tv)


class Line:
    def __init__(self, b1v, b1h, b2v, b2h):
        self.r1, self.beta1, self.plane1 = tilt(b1v, b1h)
        s, self.beta2, self.plane2 = tilt(b2v, b2h, back=True)
        self.r2 = matmul(self.r1, s)
        # Input arm at angle 0 in joint 1's bending plane; the arm frame travels with each shaft.
        self.u = matvec(rx(-self.plane1), [0, 0, 1])
        self.w = matvec(rx(-self.plane1), [0, -1, 0])  # X x u
        self.axis1 = matvec(self.r1, [1, 0, 0])
        self.axis2 = matvec(self.r2, [1, 0, 0])

    def arm(self, frame, angle):
        """The arm of shaft `frame` turned by `angle` about its own axis: frame . Rx' (angle) . w."""
        c, s = math.cos(angle), math.sin(angle)
        # Rx about the shaft's own X, acting on the arm frame (u, w): w -> cos w - sin u.
        local = [c * self.w[i] - s * self.u[i] for i in range(3)]
        return matvec(frame, local)

    def solve(self, p, frame, guess):
        """Angle x of shaft `frame` with p . arm(frame, x) = 0, the root next to guess."""
        a = dot(p, self.arm(frame, 0.0))
        b = dot(p, self.arm(frame, math.pi / 2))
        root = math.atan2(a, -b)  # a cos x + b sin x = 0
        return root + math.pi * round((guess - root) / math.pi)

    def angles(self, theta, phase, guess1=None, guess2=None):
        p = [math.cos(theta) * self.u[i] + math.sin(theta) * self.w[i] for i in range(3)]
        ident = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        p = matvec(ident, p)
        chi = self.solve(p, self.r1, theta if guess1 is None else guess1)
        # The joint-2 yoke: its arm is joint 1's driven arm turned by the phase.
        p2 = self.arm(self.r1, chi + phase)
        xi_arm = self.solve(p2, self.r2, chi + phase + math.pi / 2 if guess2 is None else guess2)
        return chi, xi_arm - phase - math.pi / 2

    def motion(self, theta, phase, h=1e-3):
        """Angles, speed ratios and acceleration ratios of the intermediate and output shafts."""
        c1, c2 = self.angles(theta, phase)
        pts = {}
        for k in (-2, -1, 1, 2):
            a1, a2 = self.angles(theta + k * h, phase, c1 + k * h, c2 + phase + math.pi / 2 + k * h)
            pts[k] = (a1, a2)
        pts[0] = (c1, c2)
        out = []
        for j in (0, 1):
            f = {k: pts[k][j] for k in pts}
            d1 = (-f[2] + 8 * f[1] - 8 * f[-1] + f[-2]) / (12 * h)
            d2 = (-f[2] + 16 * f[1] - 30 * f[0] + 16 * f[-1] - f[-2]) / (12 * h * h)
            out.append((f[0], d1, d2))
        return out

    def driven_end(self, x, h=1e-3):
        """Intermediate shaft's acceleration ratio when the output turns uniformly: x is the output arm's
        angle; the intermediate angle solves the constraint backwards."""
        def inter(xa):
            q2 = self.arm(self.r2, xa)
            return self.solve(q2, self.r1, xa - math.pi / 2)
        f = {k: inter(x + k * h) for k in (-2, -1, 0, 1, 2)}
        for k in (-2, -1, 1, 2):  # keep every root on the branch of the centre
            f[k] += 2 * math.pi * round((f[0] + k * h - f[k]) / (2 * math.pi))
        return (-f[2] + 16 * f[1] - 30 * f[0] + 16 * f[-1] - f[-2]) / (12 * h * h)


def extreme(values, step, sign=1):
    """Largest of sign*values on a periodic grid, refined by a parabola through the best three."""
    n = len(values)
    i = max(range(n), key=lambda k: sign * values[k])
    a, b, c = (sign * values[(i - 1) % n], sign * values[i], sign * values[(i + 1) % n])
    den = a - 2 * b + c
    off = 0.5 * (a - c) / den if den != 0 else 0.0
    return sign * (b - 0.25 * (a - c) * off)


def fluctuation(line, phase, grid=720):
    step = math.pi / grid
    r = [line.motion(k * step, phase)[1][1] for k in range(grid)]
    return extreme(r, step, 1) - extreme(r, step, -1)


def figures(line, n, phase_deg, grid=720):
    w1 = n * math.pi / 30
    phase = phase_deg * DEG
    step = math.pi / grid
    m = [line.motion(k * step, phase) for k in range(grid)]
    e3 = [abs(x[1][2]) for x in m]
    e2 = [abs(x[0][2]) for x in m]
    r3 = [x[1][1] for x in m]
    ed = [abs(line.driven_end(k * step)) for k in range(grid)]
    return dict(torsional=w1 * w1 * extreme(e3, step), inertiaDriving=w1 * w1 * extreme(e2, step),
                inertiaDriven=w1 * w1 * extreme(ed, step),
                fluctuation=extreme(r3, step) - extreme(r3, step, -1))


def brute_optimum(line):
    best = min((fluctuation(line, k * DEG, 180), k) for k in range(-90, 90))[1]
    for step, span in ((0.02, 1.0), (0.0005, 0.02)):
        lo = best - span
        cands = [lo + i * step for i in range(int(round(2 * span / step)) + 1)]
        best = min((fluctuation(line, c * DEG, 360), c) for c in cands)[1]
    return best, fluctuation(line, best * DEG, 1440)


def driven_velocity(w1, b, alfa):
    # The velocity tab's single-joint relation in its sine/cosine form.
    return w1 * math.cos(b) / (1 - math.sin(b) ** 2 * math.cos(alfa) ** 2)


def planar(line, n, phase_deg):
    w1 = n * math.pi / 30
    b1, b2 = line.beta1 ** 2, line.beta2 ** 2
    phi0 = line.plane1 - line.plane2
    eff = abs(b1 - b2 * cmath.exp(2j * (phase_deg * DEG - phi0)))
    return dict(torsional=w1 * w1 * eff, inertiaDriving=w1 * w1 * b1, inertiaDriven=w1 * w1 * b2, fluctuation=eff)


if __name__ == '__main__':
    print('# geometry of the angles-tab example (3, 0.6457628, 4, 1.1457628)')
    L = Line(3, 0.6457628, 4, 1.1457628)
    print('beta1', L.beta1 / DEG, 'beta2', L.beta2 / DEG, 'axis2', L.axis2)
    print('angle(axis1, axis2)', math.acos(dot(L.axis1, L.axis2)) / DEG)

    print('# uniform output: Z in-phase equal angles')
    for case in ((5, 0, 5, 0), (6, 8, 6, 8), (5, 0, -5, 0)):
        print(case, 'fluctuation', fluctuation(Line(*case), 0.0), 'axis2', Line(*case).axis2)

    print('# beta2 = 0: intermediate = single joint (B1v 6, B1h 8), n 3000')
    L = Line(6, 8, 0, 0)
    w1 = 3000 * math.pi / 30
    for t in (0, 30, 45, 90, 135, 200):
        m = L.motion(t * DEG, 0.0)
        print(f'theta {t}: formula W2 {driven_velocity(w1, L.beta1, t * DEG)!r} '
              f'fd W2 {w1 * m[0][1]!r} E2 {w1 * w1 * m[0][2]!r} angle {m[0][0] / DEG!r}')

    print('# phase 90, equal planar angles: against twice the single joint tan(b) sin(b)')
    for b in (5, 10):
        L = Line(b, 0, b, 0)
        single = math.tan(b * DEG) * math.sin(b * DEG)
        f = fluctuation(L, 90 * DEG, 1440)
        print(b, 'exact', f, 'twice single', 2 * single, 'rel diff', f / (2 * single) - 1)

    print('# compound cases: figures at phase 0 and n 3000, brute-force optimum')
    for case in ((3, 0.6457628, 4, 1.1457628), (8, 3, 2, 6)):
        L = Line(*case)
        print(case, 'planes', L.plane1 / DEG, L.plane2 / DEG)
        print('  exact ', figures(L, 3000, 0.0, 1440))
        print('  planar', planar(L, 3000, 0.0))
        print('  optimum', brute_optimum(L))

    print('# planar cases, n 3000, phase 0')
    for case in ((10, 0, 0, 0), (20, 0, 0, 0), (20, 0, 10, 0)):
        L = Line(*case)
        e = figures(L, 3000, 0.0, 1440)
        p = planar(L, 3000, 0.0)
        print(case, 'exact', e)
        print('   planar', p, 'ratios', {k: e[k] / p[k] for k in e if p[k]})
