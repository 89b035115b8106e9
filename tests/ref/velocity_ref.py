#!/usr/bin/python3
"""Reference values for tst_calc_velocity: the driven shaft's rows, extremes, U and full cycle.

Written apart from the C++ code: Python's math for the joint relation and the decimal module for
the table's rounding (shortest text of the double, rounded half away from zero), so the two agree
only if both are right. Run: /usr/bin/python3 tests/ref/velocity_ref.py [betta1 n end step]
"""
import math
import sys
from decimal import Decimal, ROUND_HALF_UP, ROUND_HALF_EVEN


def stored(value, decimals):
    """The number a table cell holds after the value was written with `decimals` decimals."""
    if not math.isfinite(value):
        return value
    q = Decimal(1).scaleb(-decimals)
    return float(Decimal(repr(value)).quantize(q, rounding=ROUND_HALF_UP)) + 0.0


def driven_velocity(w1, b, alfa):
    # W2 = W1 cos B / (1 - sin^2 B cos^2 alfa): the Hooke's joint relation, in its sine/cosine form.
    return w1 * math.cos(b) / (1 - math.sin(b) ** 2 * math.cos(alfa) ** 2)


def run(betta1, n, end, step, previous_udivisor=0.0):
    b = betta1 * math.pi / 180
    w1 = n * math.pi / 30
    step_time = 60 / n * step / 360 if n != 0 else math.inf
    rows = [dict(Alfa=0.0, Alfa2=0.0, W=stored(driven_velocity(w1, b, 0), 5), E=0.0)]
    count = int(end / step) if step != 0 else 0
    a = 0
    for _ in range(count):
        alfa_deg = stored(a + step, 2)
        a = int(Decimal(repr(alfa_deg)).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))
        alfa = a * math.pi / 180
        alfa2 = math.atan(math.tan(alfa) / math.cos(b)) * 180 / math.pi
        rows.append(dict(Alfa=alfa_deg, Alfa2=stored(alfa2, 4), W=stored(driven_velocity(w1, b, alfa), 5), E=0.0))
    for k in range(1, count + 1):
        rows[k]['E'] = stored((rows[k]['W'] - rows[k - 1]['W']) / step_time, 5)
    udiv = rows[count - 1]['W'] if count >= 1 else previous_udivisor
    wmax = max(r['W'] for r in rows)
    wmin = min(r['W'] for r in rows)
    emax = max(r['E'] for r in rows)
    emin = min(r['E'] for r in rows)
    u = (wmax - wmin) / udiv if udiv != 0 else math.nan
    return rows, dict(Wmax=wmax, Wmin=wmin, Emax=emax, Emin=emin, U=u,
                      fullCycle=abs(emin) + abs(emax), UDivisor=udiv, W1=w1, stepTime=step_time)


if __name__ == '__main__':
    args = [float(x) for x in sys.argv[1:5]] if len(sys.argv) >= 5 else [10, 3000, 180, 5]
    rows, summary = run(args[0], args[1], int(args[2]), int(args[3]))
    for r in rows:
        print(f"{r['Alfa']:8.2f} {r['Alfa2']:10.4f} {r['W']!r:>14} {r['E']!r:>14}")
    for key, value in summary.items():
        print(f"{key} = {value!r}")
