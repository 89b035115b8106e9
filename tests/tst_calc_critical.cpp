// Critical speed of the shaft tube and the share of it that the shaft reaches.
// Reference values: n = ne / i and ncr = 11 850 000 · sqrt(D² + d²) / L² evaluated with /usr/bin/python3
// (start values: 3307 / 0.65 = 5087.6923077, ncr = 89627.8658995, share 5.6764626 %).

#include <QtTest>

#include <cmath>
#include <string>

#include "criticalspeed.h"
#include "support/near.h"

Q_DECLARE_METATYPE(CriticalSpeedInput)

namespace {

CriticalSpeedInput startValues()
{
    return {3307, 0.65, 8.9, 8.2, 40};
}

} // namespace

class TestCritical : public QObject {
    Q_OBJECT

private slots:
    void speeds_data();
    void speeds();
    void emptyInputs_data();
    void emptyInputs();
};

void TestCritical::speeds_data()
{
    QTest::addColumn<CriticalSpeedInput>("in");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("ncr");
    QTest::addColumn<double>("share");

    QTest::newRow("start values") << startValues() << 5087.6923077 << 89627.8658995 << 5.6764626;
    CriticalSpeedInput in = startValues();
    in.gearRatio = -0.65;
    QTest::newRow("negative ratio passes") << in << -5087.6923077 << 89627.8658995 << -5.6764626;
    in = startValues();
    std::swap(in.outerDiameterCm, in.innerDiameterCm);
    // Only the sum of the squares enters: swapped diameters change nothing.
    QTest::newRow("inner larger than outer") << in << 5087.6923077 << 89627.8658995 << 5.6764626;
    // Round numbers by hand: n = 3000, ncr = 11 850 000 · 5 / 100² = 5925, share 3000·100/5925.
    QTest::newRow("3-4-5 tube") << CriticalSpeedInput{3000, 1, 3, 4, 100} << 3000.0 << 5925.0 << 50.6329114;
}

void TestCritical::speeds()
{
    QFETCH(CriticalSpeedInput, in);
    QFETCH(double, n);
    QFETCH(double, ncr);
    QFETCH(double, share);
    const CriticalSpeedResult r = CalcCriticalSpeed(in);
    QVERIFY(r.ok);
    QCOMPARE(r.failedInput, 0);
    QVERIFY(r.error.empty());
    QCOMPARE_NEAR(r.n, n, 1e-6); // min-1
    QCOMPARE_NEAR(r.ncr, ncr, 1e-6);
    QCOMPARE_NEAR(r.sharePercent, share, 1e-7); // percent
}

void TestCritical::emptyInputs_data()
{
    QTest::addColumn<CriticalSpeedInput>("in");
    QTest::addColumn<int>("failedInput");
    QTest::addColumn<QString>("message");

    // Only the first empty field speaks, in the order ne, i, D, d, L.
    QTest::newRow("all zero") << CriticalSpeedInput{0, 0, 0, 0, 0} << 1
                              << QString::fromUtf8("Введите частоту вращения двигателя.");
    QTest::newRow("engine speed typed again")
        << CriticalSpeedInput{3307, 0, 0, 0, 0} << 2 << QString::fromUtf8("Введите передат. число КПП.");
    QTest::newRow("outer diameter") << CriticalSpeedInput{3307, 0.65, 0, 8.2, 40} << 3
                                    << QString::fromUtf8("Введите диаметр наружный вала.");
    QTest::newRow("inner diameter") << CriticalSpeedInput{3307, 0.65, 8.9, 0, 40} << 4
                                    << QString::fromUtf8("Введите диаметр внутренний вала.");
    QTest::newRow("length") << CriticalSpeedInput{3307, 0.65, 8.9, 8.2, 0} << 5
                            << QString::fromUtf8("Введите длину между шарнирами (см схему).");
    QTest::newRow("negative zero is zero") << CriticalSpeedInput{-0.0, 0.65, 8.9, 8.2, 40} << 1
                                           << QString::fromUtf8("Введите частоту вращения двигателя.");
}

void TestCritical::emptyInputs()
{
    QFETCH(CriticalSpeedInput, in);
    QFETCH(int, failedInput);
    QFETCH(QString, message);
    const CriticalSpeedResult r = CalcCriticalSpeed(in);
    QVERIFY(!r.ok);
    QCOMPARE(r.failedInput, failedInput);
    QCOMPARE(QString::fromStdString(r.error), message);
    QCOMPARE(r.n, 0.0);
    QCOMPARE(r.ncr, 0.0);
}

QTEST_APPLESS_MAIN(TestCritical)
#include "tst_calc_critical.moc"
