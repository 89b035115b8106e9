#!/usr/bin/python3
"""Reference values for tst_calc_bending: bending natural frequencies of tubes and drive lines.

Written apart from the C++ finite elements, from closed forms and frequency equations solved here:
- a uniform pinned-pinned beam: w = sin(n pi x / L), omega = (n pi / L)^2 sqrt(EI / rhoA) (Euler-Bernoulli);
  with shear and rotary inertia (Timoshenko) the same mode shape turns the equations into a quadratic in
  omega^2:  (rho^2 I / (kappa G)) w^4 - (rhoA + rhoI k^2 + rho E I k^2 / (kappa G)) w^2 + E I k^4 = 0,
  k = n pi / L, the lower root;
- a two-span continuous beam, pinned at both ends, on a rigid middle support: each span pinned at its far
  end with no deflection at the support; the end moment per unit end rotation of such a span is
  2 EI lam / (coth lam l - cot lam l), and the support passes the moment, so the frequency equation is
  (cosh a sin a - sinh a cos a) sinh b sin b + (cosh b sin b - sinh b cos b) sinh a sin a = 0
  with a = lam l1, b = lam l2, lam^4 = rhoA omega^2 / EI; roots by a scan and bisection;
- two equal pieces joined by a hinge (no moment) on a centre spring of stiffness k, pinned at the far
  ends. k -> infinity: each piece pinned-pinned, (n pi / L)^2 c, every root twice. k -> 0: a mechanism,
  the two tubes turning about their far ends, the first omega^2 -> k / (2 rhoA L / 3) (each tube's tip
  mass rhoA L / 3); antisymmetric modes keep the hinge still (pinned-pinned, lam L = n pi), symmetric ones
  leave each piece pinned-free (tan lam L = tanh lam L, lam L = 3.9266...). Between the limits, the
  symmetric modes' frequency equation: a span pinned at its far end and free of moment at the hinge,
  w = A sin(lam x) + B sinh(lam x) with A sin(lam L) = B sinh(lam L), takes the force
  -(EI lam^3 / 2)(coth lam L - cot lam L) per unit deflection of its end; the hinge's balance with the
  spring (and a point mass m there) is  k - m omega^2 = EI lam^3 (coth lam L - cot lam L).
- the share the shear and the rotary inertia take off the first three modes of a 90 x 3 mm steel tube
  at L/D = 10, 20, 30 (the figures the header states);
- the single-tube constant 11 850 000: n = 750 pi sqrt(E/rho) sqrt(D^2 + d^2) / L^2 (cm, min-1), so
  sqrt(E/rho) = 15800/pi m/s.

Run: python3 tests/ref/bending_ref.py   (pure python, a second or two)
"""
import math

PI = math.pi


def tube(D_mm, wall_mm, E=210e9, rho=7850.0, nu=0.3):
    D = D_mm / 1000
    d = (D_mm - 2 * wall_mm) / 1000
    A = PI * (D * D - d * d) / 4
    I = PI * (D ** 4 - d ** 4) / 64
    m = d / D
    m2 = m * m
    kappa = 6 * (1 + nu) * (1 + m2) ** 2 / ((7 + 6 * nu) * (1 + m2) ** 2 + (20 + 12 * nu) * m2)
    G = E / (2 * (1 + nu))
    return dict(E=E, rho=rho, A=A, I=I, EI=E * I, rhoA=rho * A, rhoI=rho * I, kGA=kappa * G * A, kappa=kappa, G=G)


def eb_pinned(t, L, n):
    return (n * PI / L) ** 2 * math.sqrt(t['EI'] / t['rhoA'])


def timo_pinned(t, L, n, shear=True, rotary=True):
    k = n * PI / L
    rhoI = t['rhoI'] if rotary else 0.0
    s = t['rho'] / (t['kappa'] * t['G']) if shear else 0.0  # rho / (kappa G)
    a = rhoI * s  # rho^2 I / (kappa G)
    b = t['rhoA'] + rhoI * k * k + t['EI'] * k * k * s
    c = t['EI'] * k ** 4
    if a == 0:
        return math.sqrt(c / b)
    disc = b * b - 4 * a * c
    return math.sqrt((b - math.sqrt(disc)) / (2 * a))


def bisect(f, a, b, tol=1e-15):
    fa = f(a)
    for _ in range(200):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
        if b - a < tol * max(1.0, abs(m)):
            break
    return 0.5 * (a + b)


def roots(f, lo, hi, count, steps=20000):
    out = []
    h = (hi - lo) / steps
    x0, f0 = lo, f(lo)
    for i in range(1, steps + 1):
        x1 = lo + i * h
        f1 = f(x1)
        if f0 == 0:
            out.append(x0)
        elif (f0 < 0) != (f1 < 0):
            r = bisect(f, x0, x1)
            # a sign change through a pole is not a root
            if abs(f(r)) < 1e-6 * (abs(f0) + abs(f1)) + 1e-300:
                out.append(r)
        if len(out) >= count:
            break
        x0, f0 = x1, f1
    return out


def two_span(t, l1, l2, count=3):
    def f(lam):
        a, b = lam * l1, lam * l2
        return ((math.cosh(a) * math.sin(a) - math.sinh(a) * math.cos(a)) * math.sinh(b) * math.sin(b)
                + (math.cosh(b) * math.sin(b) - math.sinh(b) * math.cos(b)) * math.sinh(a) * math.sin(a))

    # scale: lam in 1/m; scan in units of 1/max span
    L = max(l1, l2)
    rs = roots(lambda u: f(u / L) / math.cosh(u * min(l1, l2) / L) / math.cosh(u), 0.5, 12, count)
    c = math.sqrt(t['EI'] / t['rhoA'])
    return [(u / L) ** 2 * c for u in rs]


def hinge_spring(t, L, k, tip_mass=0.0, count=3):
    """Two equal pieces, pinned at the far ends, hinged on a spring k (N/m) with a point mass at the hinge."""
    c = math.sqrt(t['EI'] / t['rhoA'])
    EI = t['EI']
    # antisymmetric: hinge still, each piece pinned-pinned
    anti = [(n * PI / L) ** 2 * c for n in range(1, count + 1)]

    # symmetric: the hinge's balance  k - m w^2 = EI lam^3 (coth u - cot u), u = lam L, the right side
    # being twice the force per unit deflection a span (pinned at its far end, free of moment at the
    # hinge) takes, -(rhoA L / 3) w^2 each as lam -> 0; multiplied by sin u sinh u (no poles) and scaled
    def g(u):
        lam = u / L
        w2 = (lam * lam * c) ** 2
        s, sh, co, ch = math.sin(u), math.sinh(u), math.cos(u), math.cosh(u)
        return ((k - tip_mass * w2) * s * sh - EI * lam ** 3 * (ch * s - co * sh)) / ch

    sym = [(u / L) ** 2 * c for u in roots(g, 1e-6, 12, count)]
    return sorted(anti + sym)[:count]


def main():
    print("single-tube constant: sqrt(E/rho) = 15800/pi =", 15800 / PI, " E/rho =", (15800 / PI) ** 2,
          " E at 7850 kg/m3 =", (15800 / PI) ** 2 * 7850 / 1e9, "GPa")
    print("  default steel 210 GPa / 7850: factor", math.sqrt(210e9 / 7850) / (15800 / PI))
    # the single-tube tab's figure for D 9 cm, d 8.4 cm, L 150 cm
    print("  tab 90x3, L 1500: ncr =", 11850000 * math.sqrt(9 ** 2 + 8.4 ** 2) / 150 ** 2)

    t = tube(90, 3)
    print("\ntube 90 x 3 mm steel: EI %.6g N m2, rhoA %.6g kg/m, rhoI %.6g kg m, kappa %.6f, kGA %.6g N" %
          (t['EI'], t['rhoA'], t['rhoI'], t['kappa'], t['kGA']))
    print("\nshear and rotary inertia against Euler-Bernoulli, pinned-pinned, modes 1..3 (per cent lower):")
    for ratio in (10, 20, 30):
        L = ratio * 0.090
        full = [100 * (1 - timo_pinned(t, L, n) / eb_pinned(t, L, n)) for n in (1, 2, 3)]
        rot = [100 * (1 - timo_pinned(t, L, n, shear=False) / eb_pinned(t, L, n)) for n in (1, 2, 3)]
        print("  L/D %d (L %.3f m): both %s; rotary inertia alone %s" %
              (ratio, L, " ".join("%.3f" % v for v in full), " ".join("%.3f" % v for v in rot)))
    print("\nTimoshenko pinned-pinned, 90 x 3, L 0.9 m, rad/s:", ["%.10g" % timo_pinned(t, 0.9, n) for n in (1, 2, 3)])
    print("Euler-Bernoulli pinned-pinned, 90 x 3, L 0.9 m, rad/s:", ["%.10g" % eb_pinned(t, 0.9, n) for n in (1, 2, 3)])
    print("Timoshenko pinned-pinned, 90 x 3, L 2.7 m, rad/s:", ["%.10g" % timo_pinned(t, 2.7, n) for n in (1, 2, 3)])
    t2 = tube(60, 8, E=70e9, rho=2700, nu=0.33)
    print("Timoshenko pinned-pinned, aluminium 60 x 8, L 0.8 m, rad/s:",
          ["%.10g" % timo_pinned(t2, 0.8, n) for n in (1, 2, 3)])
    print("Euler-Bernoulli pinned-pinned, 90 x 3, L 1.5 m, min-1:",
          ["%.10g" % (30 / PI * eb_pinned(t, 1.5, n)) for n in (1, 2, 3)])

    print("\ntwo-span continuous beam, 90 x 3, spans 1.0 m and 1.6 m, Euler-Bernoulli, rad/s:",
          ["%.10g" % w for w in two_span(t, 1.0, 1.6)])
    print("two-span continuous beam, equal spans 1.2 m (pinned-pinned pi, then 3.9266):",
          ["%.10g" % w for w in two_span(t, 1.2, 1.2)])

    L = 1.2
    print("\nhinge on a spring, two pieces 90 x 3 of 1.2 m, Euler-Bernoulli, rad/s:")
    for k in (1e3, 1e5, 1e7, 1e9, 1e12):
        print("  k %.0e N/m:" % k, ["%.10g" % w for w in hinge_spring(t, L, k)],
              " mechanism limit sqrt(k / (2 rhoA L / 3)) = %.10g" % math.sqrt(k / (2 * t['rhoA'] * L / 3)))
    print("  k -> inf: pinned-pinned", ["%.10g" % eb_pinned(t, L, n) for n in (1, 2)])
    u = bisect(lambda u: math.tan(u) - math.tanh(u), 3.8, 3.95)
    print("  k -> 0: 0, pinned-pinned %.10g, pinned-free (lam L = %.10f) %.10g" %
          (eb_pinned(t, L, 1), u, (u / L) ** 2 * math.sqrt(t['EI'] / t['rhoA'])))
    print("  k 2e5 N/m, hinge mass 6 kg:", ["%.10g" % w for w in hinge_spring(t, L, 2e5, 6.0)])


if __name__ == '__main__':
    main()
