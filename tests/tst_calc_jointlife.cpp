// Cross joints' lives over a duty cycle: the rating formula, the minimum angle, Miner's rule, the shares'
// normalisation, the torque ratio, the peak and the mean torque, the line's life and the edge cases.
// Reference values: tests/ref/jointlife_ref.py, every life written out by hand from the rating formula.
// Rating 1000 N·m at 1000 min⁻¹ and 3° for 5000 h; the cycle (shares 0.5, 0.3, 0.2):
//   A: 1000 N·m, 1000 min⁻¹, joints at 3° and 6°  -> 5000 h and 2500 h (the speed and angle ratio only)
//   B:  500 N·m, 2000 min⁻¹, joints at 0.2° (held at 0.5°) and 1.5°  -> 5000·3·2^(10/3) = 151 190.5 h and
//       5000·2^(10/3) = 50 396.84 h
//   C:    0 N·m, 3000 min⁻¹  -> consumes nothing

#include <QtTest>

#include <cmath>

#include "jointlife.h"
#include "support/near.h"

namespace {

JointLifeInput cycle(double scale = 1)
{
    JointLifeInput in;
    in.ratings = {{1000, 1000, 3, 5000}};
    in.points = {{0.5 * scale, 1000, 1000, {3, 6}},
                 {0.3 * scale, 500, 2000, {0.2, 1.5}},
                 {0.2 * scale, 0, 3000, {4, 4}}};
    return in;
}

} // namespace

Q_DECLARE_METATYPE(JointLifeInput)

class TestJointLife : public QObject {
    Q_OBJECT
private slots:
    // The cycle in fractions, in per cent and with the drive reversed (negative torque and speed: the
    // signs do not matter) gives the same lives; joint 2 behind a ratio of 2 takes 2^(10/3) times the
    // damage at each point. Lives to 1e-9 of themselves.
    void lives_data()
    {
        QTest::addColumn<JointLifeInput>("in");
        QTest::addColumn<double>("shareSum");
        QTest::addColumn<QList<double>>("lives");       // joint 1, joint 2, line (shortest), series B10
        QTest::addColumn<QList<double>>("pointLives2"); // joint 2 at A and B
        QTest::addColumn<double>("damageA2");           // joint 2's damage share at A
        const QList<double> plain{9805.435517, 4855.482536, 4855.482536, 3482.202892};
        QTest::newRow("fractions") << cycle() << 1.0 << plain << QList<double>{2500, 50396.842}
                                   << 0.9710965072;
        QTest::newRow("per cent") << cycle(100) << 100.0 << plain << QList<double>{2500, 50396.842}
                                  << 0.9710965072;
        JointLifeInput reversed = cycle();
        for (DutyPoint& p : reversed.points) {
            p.torqueNm = -p.torqueNm;
            p.speedPerMin = -p.speedPerMin;
            p.jointAngleDeg = {-p.jointAngleDeg[0], -p.jointAngleDeg[1]};
        }
        QTest::newRow("reversed") << reversed << 1.0 << plain << QList<double>{2500, 50396.842}
                                  << 0.9710965072;
        JointLifeInput ratio = cycle();
        ratio.torqueRatio = {1, 2};
        QTest::newRow("joint 2 behind a ratio of 2")
            << ratio << 1.0 << QList<double>{9805.435517, 481.7248803, 481.7248803, 467.7356889}
            << QList<double>{248.0314144, 5000} << 0.9710965072;
    }
    void lives()
    {
        QFETCH(JointLifeInput, in);
        QFETCH(double, shareSum);
        QFETCH(QList<double>, lives);
        QFETCH(QList<double>, pointLives2);
        QFETCH(double, damageA2);
        const JointLifeResult r = CalcJointLife(in);
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE_NEAR(r.shareSum, shareSum, 1e-12 * shareSum);
        QCOMPARE(int(r.joints.size()), 2);
        QCOMPARE_NEAR(r.joints[0].lifeHours, lives[0], 1e-9 * lives[0]);
        QCOMPARE_NEAR(r.joints[1].lifeHours, lives[1], 1e-9 * lives[1]);
        QCOMPARE_NEAR(r.lineLifeHours, lives[2], 1e-9 * lives[2]);
        QCOMPARE(r.shortestJoint, 1);
        QCOMPARE_NEAR(r.seriesLifeHours, lives[3], 1e-9 * lives[3]);
        const JointLife& j2 = r.joints[1];
        QCOMPARE_NEAR(j2.points[0].lifeHours, pointLives2[0], 1e-9 * pointLives2[0]);
        QCOMPARE_NEAR(j2.points[1].lifeHours, pointLives2[1], 1e-9 * pointLives2[1]);
        QVERIFY(std::isinf(j2.points[2].lifeHours));
        QCOMPARE(j2.worstPoint, 0);
        QCOMPARE_NEAR(j2.points[0].damageShare, damageA2, 1e-9);
        QCOMPARE_NEAR(j2.points[2].damageShare, 0.0, 0.0);
        QCOMPARE_NEAR(r.joints[0].points[1].angleDeg, 0.5, 0.0); // held at the minimum
    }

    // The driven side's peak torque T / cos β beside the mean (the script: 1000 / cos 6° and / cos 3°);
    // the point's torque is the driving torque times the ratio.
    void peakTorque()
    {
        JointLifeInput in = cycle();
        in.torqueRatio = {1, 2};
        const JointLifeResult r = CalcJointLife(in);
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.joints[0].points[0].peakTorqueNm, 1001.372346, 1e-6);
        QCOMPARE_NEAR(r.joints[1].points[0].torqueNm, 2000.0, 0.0);
        QCOMPARE_NEAR(r.joints[1].points[0].peakTorqueNm, 2 * 1005.50828, 2e-6);
        QCOMPARE_NEAR(r.joints[1].peakTorqueNm, 2 * 1005.50828, 2e-6);
    }

    // The time-weighted mean torque of each joint over the cycle, by hand: 0.5·1000 + 0.3·500 + 0.2·0 =
    // 650 N·m, the same in per cent and reversed; behind a ratio of 2, 1300 N·m; a point of zero share
    // weighs nothing (1000 N·m); a point standing still still carries its torque (0.6·0 + 0.4·800 =
    // 320 N·m).
    void meanTorque_data()
    {
        QTest::addColumn<JointLifeInput>("in");
        QTest::addColumn<QList<double>>("means"); // joint 1, joint 2
        QTest::newRow("fractions") << cycle() << QList<double>{650, 650};
        QTest::newRow("per cent") << cycle(100) << QList<double>{650, 650};
        JointLifeInput reversed = cycle();
        for (DutyPoint& p : reversed.points)
            p.torqueNm = -p.torqueNm;
        QTest::newRow("reversed") << reversed << QList<double>{650, 650};
        JointLifeInput ratio = cycle();
        ratio.torqueRatio = {1, 2};
        QTest::newRow("joint 2 behind a ratio of 2") << ratio << QList<double>{650, 1300};
        JointLifeInput zeroShare = cycle();
        zeroShare.points = {{1, 1000, 1000, {3, 6}}, {0, 5000, 3000, {10, 10}}};
        QTest::newRow("a point of zero share") << zeroShare << QList<double>{1000, 1000};
        JointLifeInput standing = cycle();
        standing.points = {{0.6, 0, 2000, {3, 3}}, {0.4, 800, 0, {3, 3}}};
        QTest::newRow("torque standing still") << standing << QList<double>{320, 320};
    }
    void meanTorque()
    {
        QFETCH(JointLifeInput, in);
        QFETCH(QList<double>, means);
        const JointLifeResult r = CalcJointLife(in);
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(int(r.joints.size()), 2);
        for (int j = 0; j < 2; ++j)
            QCOMPARE_NEAR(r.joints[j].meanTorqueNm, means[j], 1e-12 * means[j], QByteArray::number(j));
    }

    // Points that consume nothing: no torque, or standing still (by hand: an infinite life, no worst
    // point, the line's life infinite too), and a zero share beside a real point (its life alone counts:
    // A's 5000 h and 2500 h).
    void nothingConsumed()
    {
        JointLifeInput idle;
        idle.ratings = {{1000, 1000, 3, 5000}};
        idle.points = {{0.6, 0, 2000, {3, 3}}, {0.4, 800, 0, {3, 3}}};
        const JointLifeResult r = CalcJointLife(idle);
        QVERIFY(r.ok);
        for (const JointLife& j : r.joints) {
            QVERIFY(std::isinf(j.lifeHours));
            QCOMPARE(j.worstPoint, -1);
        }
        QCOMPARE(r.shortestJoint, -1);
        QVERIFY(std::isinf(r.lineLifeHours) && std::isinf(r.seriesLifeHours));

        JointLifeInput zeroShare = cycle();
        zeroShare.points = {{1, 1000, 1000, {3, 6}}, {0, 5000, 3000, {10, 10}}};
        const JointLifeResult z = CalcJointLife(zeroShare);
        QVERIFY(z.ok);
        QCOMPARE_NEAR(z.joints[0].lifeHours, 5000.0, 1e-9);
        QCOMPARE_NEAR(z.joints[1].lifeHours, 2500.0, 1e-9);
    }

    // A rating per joint: joint 2 rated for four times the life lasts four times as long (the formula is
    // linear in Lref): 4 × 4855.482536 h, now longer than joint 1's 9805.435517 h.
    void ratingPerJoint()
    {
        JointLifeInput in = cycle();
        in.ratings = {{1000, 1000, 3, 5000}, {1000, 1000, 3, 20000}};
        const JointLifeResult r = CalcJointLife(in);
        QVERIFY(r.ok);
        QCOMPARE_NEAR(r.joints[1].lifeHours, 4 * 4855.482536, 1e-5);
        QCOMPARE_NEAR(r.lineLifeHours, 9805.435517, 1e-5);
        QCOMPARE(r.shortestJoint, 0);
    }

    void refused_data()
    {
        QTest::addColumn<JointLifeInput>("in");
        auto with = [](auto change) {
            JointLifeInput in = cycle();
            change(in);
            return in;
        };
        QTest::newRow("no point") << with([](auto& in) { in.points.clear(); });
        QTest::newRow("negative share") << with([](auto& in) { in.points[1].share = -0.1; });
        QTest::newRow("all shares zero") << with([](auto& in) {
            for (DutyPoint& p : in.points)
                p.share = 0;
        });
        QTest::newRow("an angle missing") << with([](auto& in) { in.points[2].jointAngleDeg.pop_back(); });
        QTest::newRow("angle of 90°") << with([](auto& in) { in.points[0].jointAngleDeg[1] = 90; });
        QTest::newRow("NaN torque") << with([](auto& in) { in.points[0].torqueNm = NAN; });
        QTest::newRow("rating without life") << with([](auto& in) { in.ratings[0].lifeHours = 0; });
        QTest::newRow("three ratings for two joints")
            << with([](auto& in) { in.ratings.resize(3, in.ratings[0]); });
        QTest::newRow("minimum angle 0") << with([](auto& in) { in.minAngleDeg = 0; });
        QTest::newRow("one ratio for two joints") << with([](auto& in) { in.torqueRatio = {2}; });
        QTest::newRow("ratio 0") << with([](auto& in) { in.torqueRatio = {1, 0}; });
    }
    void refused()
    {
        QFETCH(JointLifeInput, in);
        const JointLifeResult r = CalcJointLife(in);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
        QVERIFY(r.joints.empty());
    }
};

QTEST_APPLESS_MAIN(TestJointLife)
#include "tst_calc_jointlife.moc"
