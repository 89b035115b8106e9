#!/usr/bin/python3
"""Reference rows and label texts for tst_velocity (the velocity tab run against Tab_WE).

Derived from the joint's angle relation alone: tan(a2) = tan(a) / cos(B), so the driven speed is
W1 * da2/da = W1 * cos(B) / (cos^2(B) cos^2(a) + sin^2(a)). Every table value is rounded as its text
pattern writes it (half away from zero on the shortest decimal text of the double), and everything
after a row (E, extremes, U, full cycle) works on the rounded values, as the table holds them.

Run: /usr/bin/python3 tests/ref/velocity_window_ref.py BETTA1 N END STEP
"""
import math
import sys
from decimal import Decimal, ROUND_HALF_UP


def rounded(x, decimals):
    return float(Decimal(repr(x)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)) + 0.0


def driven_speed(w1, b, a):
    return w1 * math.cos(b) / (math.cos(b) ** 2 * math.cos(a) ** 2 + math.sin(a) ** 2)


def driven_angle(b, a):
    return math.degrees(math.atan(math.tan(a) / math.cos(b)))


def ru(text):
    return text.replace('.', ',')


def general(x):
    """Shortest general text: up to 15 significant digits, trailing zeros dropped."""
    text = ('%.15g' % x)
    return ru(text)


def main(betta1, n, end, step):
    b = math.radians(betta1)
    w1 = n * math.pi / 30
    step_time = 60 / n * step / 360 if n else math.inf
    count = end // step if step > 0 else 0
    rows = [(0.0, 0.0, rounded(driven_speed(w1, b, 0), 5), 0.0)]
    for j in range(1, count + 1):
        a = j * step
        w = rounded(driven_speed(w1, b, math.radians(a)), 5)
        e = rounded((w - rows[-1][2]) / step_time, 5)
        rows.append((float(a), rounded(driven_angle(b, math.radians(a)), 4), w, e))
    ws = [r[2] for r in rows]
    es = [r[3] for r in rows]
    divisor = rows[count - 1][2] if count else 0.0
    for r in rows:
        print('%7.2f %9.4f %12.5f %12.5f' % r)
    print('W1 =', repr(w1), ' UDivisor =', repr(divisor))
    print('Max W=' + general(max(ws)) + ' rad/s')
    print('Min W=' + general(min(ws)) + ' rad/s')
    print('Max E=' + general(max(es) + 0.0) + ' rad/s2')
    print('Min E=' + general(min(es) + 0.0) + ' rad/s2')
    u = (max(ws) - min(ws)) / divisor if divisor else math.nan
    print('Степень неравномерности U=' + ru('%.4f' % u))
    print('Полный цикл =' + ru('%.4f' % (abs(min(es)) + abs(max(es)))) + ' rad/s2')


if __name__ == '__main__':
    a = sys.argv[1:5] or ['10', '3000', '180', '5']
    main(float(a[0]), float(a[1]), int(a[2]), int(a[3]))
