#pragma once
// Comparing reals within a stated tolerance, with both values in the failure message.

#include <QString>
#include <QtTest>
#include <cmath>

#define QCOMPARE_NEAR(actual, expected, tolerance)                                                           \
    do {                                                                                                     \
        const double near_a = double(actual);                                                                \
        const double near_e = double(expected);                                                              \
        QVERIFY2(std::abs(near_a - near_e) <= double(tolerance),                                             \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 (tolerance %4)")                           \
                                .arg(QString::fromUtf8(#actual))                                             \
                                .arg(near_a, 0, 'g', 17)                                                     \
                                .arg(near_e, 0, 'g', 17)                                                     \
                                .arg(double(tolerance))));                                                   \
    } while (false)
