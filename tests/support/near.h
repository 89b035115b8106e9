#pragma once
// Comparing reals within a stated tolerance, with both values in the failure message. An optional
// last argument says where the check stands when it runs in a loop (a row, an angle, a field):
//   QCOMPARE_NEAR(row.w, 314.15927, 1e-5, "row 3");

#include <QByteArray>
#include <QString>
#include <QtTest>
#include <cmath>

namespace nearsupport {
inline QString where()
{
    return {};
}
inline QString where(const QString& w)
{
    return QStringLiteral(" at ") + w;
}
inline QString where(const QByteArray& w)
{
    return where(QString::fromUtf8(w));
}
inline QString where(const char* w)
{
    return where(QString::fromUtf8(w));
}
} // namespace nearsupport

#define QCOMPARE_NEAR(actual, expected, tolerance, ...)                                                      \
    do {                                                                                                     \
        const double near_a = double(actual);                                                                \
        const double near_e = double(expected);                                                              \
        QVERIFY2(std::abs(near_a - near_e) <= double(tolerance),                                             \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 (tolerance %4)%5")                         \
                                .arg(QString::fromUtf8(#actual))                                             \
                                .arg(near_a, 0, 'g', 17)                                                     \
                                .arg(near_e, 0, 'g', 17)                                                     \
                                .arg(double(tolerance))                                                      \
                                .arg(nearsupport::where(__VA_ARGS__))));                                     \
    } while (false)

#ifdef QT_GUI_LIB
#include <QVector3D>

namespace nearsupport {
inline QString text(const QVector3D& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x(), 0, 'g', 9).arg(v.y(), 0, 'g', 9).arg(v.z(), 0, 'g', 9);
}
} // namespace nearsupport

/// Two points or directions of the 3D scene no further apart than `tolerance` (the length of their
/// difference).
#define QCOMPARE_NEAR_3D(actual, expected, tolerance)                                                        \
    do {                                                                                                     \
        const QVector3D near_a = (actual);                                                                   \
        const QVector3D near_e = (expected);                                                                 \
        QVERIFY2((near_a - near_e).length() <= (tolerance),                                                  \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 (tolerance %4)")                           \
                                .arg(QString::fromUtf8(#actual), nearsupport::text(near_a),                  \
                                     nearsupport::text(near_e))                                              \
                                .arg(double(tolerance))));                                                   \
    } while (false)
#endif
