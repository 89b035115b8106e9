#!/usr/bin/python3
"""Reference values for tst_calc_jointlife: cross joints' lives over a duty cycle, worked by hand.

Each life written out from the rating formula L = Lref (nref bref)/(n b) (Tref/T)^(10/3), the angle held
at the minimum, Miner's rule over the normalised shares, the line's life the shortest joint's, the
series B10 (sum L^-e)^(-1/e), and the driven side's peak torque T / cos b.

Rating: 1000 N m at 1000 min-1 and 3 deg for 5000 h.
Cycle (shares 0.5, 0.3, 0.2):
  A: 1000 N m, 1000 min-1, joints at 3 and 6 deg
  B:  500 N m, 2000 min-1, joints at 0.2 (held at 0.5) and 1.5 deg
  C:    0 N m, 3000 min-1 (no torque: consumes nothing)

Run: python3 tests/ref/jointlife_ref.py
"""
import math

TREF, NREF, BREF, LREF = 1000.0, 1000.0, 3.0, 5000.0


def life(T, n, b, bmin=0.5):
    if T == 0 or n == 0:
        return math.inf
    b = max(abs(b), bmin)
    return LREF * (NREF * BREF) / (abs(n) * b) * (TREF / abs(T)) ** (10 / 3)


def cycle(points, ratios=(1.0, 1.0), e=9 / 8):
    total = sum(p[0] for p in points)
    lives = []
    for j in range(2):
        pts = [life(T * ratios[j], n, angles[j]) for (_, T, n, angles) in points]
        dmg = [s / total / L for (s, _, _, _), L in zip(points, pts)]
        D = sum(dmg)
        lives.append((1 / D, pts, [d / D for d in dmg]))
    series = sum(L ** -e for L, _, _ in lives) ** (-1 / e)
    return lives, series


def show(name, points, ratios=(1.0, 1.0)):
    lives, series = cycle(points, ratios)
    print(name)
    for j, (L, pts, shares) in enumerate(lives):
        print("  joint %d: life %.10g h; points %s; damage shares %s" %
              (j + 1, L, ["%.10g" % x for x in pts], ["%.10g" % x for x in shares]))
    print("  line (shortest) %.10g h, series B10 (e 9/8) %.10g h" % (min(L for L, _, _ in lives), series))


A = (0.5, 1000.0, 1000.0, (3.0, 6.0))
B = (0.3, 500.0, 2000.0, (0.2, 1.5))
C = (0.2, 0.0, 3000.0, (4.0, 4.0))
show("cycle in fractions", [A, B, C])
show("joint 2 behind a ratio of 2", [A, B, C], ratios=(1.0, 2.0))
print("peak torque, joint 2 at A: %.10g N m; joint 1 at A: %.10g" %
      (1000 / math.cos(6 * math.pi / 180), 1000 / math.cos(3 * math.pi / 180)))
