// The joint's scene graph without a display: stored angles, the view commands, the mouse's orbit,
// shift and zoom, the screen point on the plane through Scene, and the scene's tree.
// Reference values are worked by hand from the rotation rules stated in sceneobject.h and
// camera.h (sines and cosines of 5, 10, 30 and 170 degrees from tables, to five decimals).

#include <QtTest>

#include <cmath>

#include "camera.h"
#include "jointscene.h"
#include "support/near.h"

namespace {

constexpr float kTol = 1e-4f; // unit vectors: five decimals of the hand values

enum class Angle { Pitch, Turn, Roll };

void setAngle(SceneObject& o, Angle which, float deg)
{
    switch (which) {
    case Angle::Pitch:
        o.setPitchAngle(deg);
        break;
    case Angle::Turn:
        o.setTurnAngle(deg);
        break;
    case Angle::Roll:
        o.setRollAngle(deg);
        break;
    }
}

float stored(const SceneObject& o, Angle which)
{
    return which == Angle::Pitch ? o.PitchAngle() : which == Angle::Turn ? o.TurnAngle() : o.RollAngle();
}

} // namespace

Q_DECLARE_METATYPE(Angle)
Q_DECLARE_METATYPE(QList<float>)
Q_DECLARE_METATYPE(SceneObject::Kind)

class TestView3dScene : public QObject {
    Q_OBJECT

private slots:
    // Each row sets one angle of a fresh object to the listed values in turn.
    void storedAngles_data()
    {
        QTest::addColumn<Angle>("which");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("expectedStored");
        QTest::addColumn<QVector3D>("expectedDir");
        QTest::addColumn<QVector3D>("expectedUp");

        // Pitch -90: right-handed -90 about direction x up = -X, i.e. +90 about +X: Y -> Z, Z -> -Y.
        QTest::newRow("pitch -90") << Angle::Pitch << QList<float>{-90} << -90.0f << QVector3D(0, -1, 0)
                                   << QVector3D(0, 0, 1);
        // Turn 90: +90 about -Y: Z -> -X.
        QTest::newRow("turn 90") << Angle::Turn << QList<float>{90} << 90.0f << QVector3D(-1, 0, 0)
                                 << QVector3D(0, 1, 0);
        // Roll 90: +90 about +Z: Y -> -X.
        QTest::newRow("roll 90") << Angle::Roll << QList<float>{90} << 90.0f << QVector3D(0, 0, 1)
                                 << QVector3D(-1, 0, 0);
        // 190 is stored as -170; the object turns by 190 (= +170 about +X):
        // dir (0, -sin 170, cos 170), up (0, cos 170, sin 170).
        QTest::newRow("pitch 190 stored -170")
            << Angle::Pitch << QList<float>{190} << -170.0f << QVector3D(0, -0.17365f, -0.98481f)
            << QVector3D(0, -0.98481f, 0.17365f);
        QTest::newRow("pitch 180 stays 180")
            << Angle::Pitch << QList<float>{180} << 180.0f << QVector3D(0, 0, -1) << QVector3D(0, -1, 0);
        QTest::newRow("pitch -180 stays -180")
            << Angle::Pitch << QList<float>{-180} << -180.0f << QVector3D(0, 0, -1) << QVector3D(0, -1, 0);
        // Whole turns come off toward zero first: 540 -> 180 (kept), -540 -> -180 (kept).
        QTest::newRow("turn 540 stored 180")
            << Angle::Turn << QList<float>{540} << 180.0f << QVector3D(0, 0, -1) << QVector3D(0, 1, 0);
        QTest::newRow("turn -540 stored -180")
            << Angle::Turn << QList<float>{-540} << -180.0f << QVector3D(0, 0, -1) << QVector3D(0, 1, 0);
        // 725 -> 5; a turn of 725 is one of 5 about -Y: Z -> (-sin 5, 0, cos 5).
        QTest::newRow("turn 725 stored 5") << Angle::Turn << QList<float>{725} << 5.0f
                                           << QVector3D(-0.08716f, 0, 0.99619f) << QVector3D(0, 1, 0);
        QTest::newRow("turn -181 stored 179") << Angle::Turn << QList<float>{-181} << 179.0f
                                              << QVector3D(-0.01745f, 0, -0.99985f) << QVector3D(0, 1, 0);
        // 360 from 0 turns a whole turn and stores 0.
        QTest::newRow("roll 360 stored 0")
            << Angle::Roll << QList<float>{360} << 0.0f << QVector3D(0, 0, 1) << QVector3D(0, 1, 0);
        // 10 then 370: the second turns by 360, so the orientation is that of 10 (-10 about +X):
        // dir (0, sin 10, cos 10), up (0, cos 10, -sin 10).
        QTest::newRow("pitch 10 then 370")
            << Angle::Pitch << QList<float>{10, 370} << 10.0f << QVector3D(0, 0.17365f, 0.98481f)
            << QVector3D(0, 0.98481f, -0.17365f);
        // Turns add up as differences: 30 then -60 is a turn of -60 in all.
        QTest::newRow("turn 30 then -60") << Angle::Turn << QList<float>{30, -60} << -60.0f
                                          << QVector3D(0.86603f, 0, 0.5f) << QVector3D(0, 1, 0);
        // A non-finite value is ignored.
        QTest::newRow("roll NaN ignored") << Angle::Roll << QList<float>{20, std::nanf("")} << 20.0f
                                          << QVector3D(0, 0, 1) << QVector3D(-0.34202f, 0.93969f, 0);
    }

    void storedAngles()
    {
        QFETCH(Angle, which);
        QFETCH(QList<float>, values);
        QFETCH(float, expectedStored);
        QFETCH(QVector3D, expectedDir);
        QFETCH(QVector3D, expectedUp);
        SceneObject o(QStringLiteral("o"), SceneObject::Kind::Group);
        o.setPosition(QVector3D(1, 2, 3));
        for (float v : values)
            setAngle(o, which, v);
        QCOMPARE(stored(o, which), expectedStored);
        QCOMPARE_NEAR_3D(o.direction(), expectedDir, kTol);
        QCOMPARE_NEAR_3D(o.up(), expectedUp, kTol);
        QCOMPARE_NEAR_3D(o.position(), QVector3D(1, 2, 3), 0.0f);
        QCOMPARE_NEAR(QVector3D::dotProduct(o.direction(), o.up()), 0, 1e-6f);
    }

    void sameValueTwiceChangesNothing()
    {
        SceneObject root(QStringLiteral("root"), SceneObject::Kind::Group);
        SceneObject* o =
            root.addChild(std::make_unique<SceneObject>(QStringLiteral("o"), SceneObject::Kind::Group));
        int changes = 0;
        root.setChangeHook([&] { ++changes; });
        for (Angle which : {Angle::Pitch, Angle::Turn, Angle::Roll}) {
            setAngle(*o, which, 30);
            const QVector3D dir = o->direction(), up = o->up();
            const int before = changes;
            setAngle(*o, which, 30);
            QCOMPARE(changes, before);
            QCOMPARE(o->direction(), dir);
            QCOMPARE(o->up(), up);
        }
        QCOMPARE(changes, 3); // one redraw request per real change, reached through the parent
    }

    void oneDegreeStepsPast180()
    {
        // The animation adds one degree to the stored pitch 181 times: stored 1, 2, ..., 180, -179.
        SceneObject o(QStringLiteral("GLKrestovina"), SceneObject::Kind::Group);
        for (int i = 0; i < 181; ++i)
            o.setPitchAngle(o.PitchAngle() + 1);
        QCOMPARE(o.PitchAngle(), -179.0f);
        // 181 about -X is 179 about +X: dir (0, -sin 179, cos 179), up (0, cos 179, sin 179).
        QCOMPARE_NEAR_3D(o.direction(), QVector3D(0, -0.01745f, -0.99985f), 1e-3f);
        QCOMPARE_NEAR_3D(o.up(), QVector3D(0, -0.99985f, 0.01745f), 1e-3f);
    }

    void resetKeepsPosition()
    {
        SceneObject o(QStringLiteral("o"), SceneObject::Kind::Group);
        o.setPosition(QVector3D(5, -6, 7));
        o.setPitchAngle(12);
        o.setTurnAngle(-40);
        o.setRollAngle(170);
        o.ResetRotations();
        QCOMPARE(o.direction(), QVector3D(0, 0, 1));
        QCOMPARE(o.up(), QVector3D(0, 1, 0));
        QCOMPARE(o.PitchAngle(), 0.0f);
        QCOMPARE(o.TurnAngle(), 0.0f);
        QCOMPARE(o.RollAngle(), 0.0f);
        QCOMPARE(o.position(), QVector3D(5, -6, 7));
    }

    void viewCommands()
    {
        JointScene s;
        const SceneObject& scene = *s.object("Scene");
        // "Вид 3D": pitch -30 (+30 about X): dir (0, -0.5, 0.86603), up (0, 0.86603, 0.5); then turn -30,
        // +30 about that up: dir = dir cos 30 + (up x dir) sin 30 = (0.5, -0.43301, 0.75).
        s.view3D();
        QCOMPARE_NEAR_3D(scene.direction(), QVector3D(0.5f, -0.43301f, 0.75f), kTol);
        QCOMPARE_NEAR_3D(scene.up(), QVector3D(0, 0.86603f, 0.5f), kTol);
        int changes = 0;
        s.setChangeHook([&] { ++changes; });
        s.view3D(); // the stored angles are already -30: nothing turns
        QCOMPARE(changes, 0);
        QCOMPARE_NEAR_3D(scene.direction(), QVector3D(0.5f, -0.43301f, 0.75f), kTol);

        // "Вид сверху" from there: reset, then pitch -90 -> the joint's up faces the camera.
        s.viewFromAbove();
        QCOMPARE_NEAR_3D(scene.direction(), QVector3D(0, -1, 0), kTol);
        QCOMPARE_NEAR_3D(scene.up(), QVector3D(0, 0, 1), kTol);
        QCOMPARE(scene.PitchAngle(), -90.0f);

        // "Вид спереди" twice from the side view: the shaft (X) ends up along the line of sight.
        s.viewFromSide();
        s.viewFromFront();
        s.viewFromFront();
        QCOMPARE_NEAR_3D(scene.right(), QVector3D(0, 0, 1), kTol);
        QCOMPARE(scene.TurnAngle(), 90.0f);
    }

    void sideViewAfterOrbitShiftAndZoom()
    {
        JointScene s;
        const SceneObject& scene = *s.object("Scene");
        const Camera& cam = s.camera();
        s.orbit(20, 35);
        QVERIFY((scene.direction() - QVector3D(0, 0, 1)).length() > 0.1f);
        QCOMPARE(scene.PitchAngle(), 0.0f); // the orbit leaves the stored angles
        QCOMPARE(scene.TurnAngle(), 0.0f);
        s.shift(10, 5);
        s.zoom(0.5);
        const QVector3D shifted = scene.position();
        const double distance = cam.DistanceToTarget();

        s.viewFromSide();
        QCOMPARE(scene.direction(), QVector3D(0, 0, 1));
        QCOMPARE(scene.up(), QVector3D(0, 1, 0));
        QCOMPARE(scene.position(), shifted); // the shift and the zoom stay
        QCOMPARE_NEAR(cam.DistanceToTarget(), distance, 1e-3);
        QCOMPARE_NEAR_3D(shifted, QVector3D(-4.8f, 2.4f, 0), 1e-3f); // k = 0.48 at the start: see shift()
    }

    void view3DAfterOrbitTurnsFurther()
    {
        JointScene s;
        const SceneObject& scene = *s.object("Scene");
        // Orbit 90 pixels left: -90 about the camera's up (Y): dir (-1, 0, 0), up (0, 1, 0).
        s.orbit(0, 90);
        QCOMPARE_NEAR_3D(scene.direction(), QVector3D(-1, 0, 0), kTol);
        // Then pitch -30 about the scene's own -right = (0, 0, -1), i.e. +30 about Z: up (-0.5, 0.86603, 0),
        // dir (-0.86603, -0.5, 0); turn -30: +30 about that up: dir = dir cos 30 + (up x dir) sin 30,
        // up x dir = (0, 0, 1), so dir = (-0.75, -0.43301, 0.5).
        s.view3D();
        QCOMPARE_NEAR_3D(scene.direction(), QVector3D(-0.75f, -0.43301f, 0.5f), kTol);
        QCOMPARE_NEAR_3D(scene.up(), QVector3D(-0.5f, 0.86603f, 0), kTol);
    }

    // Orbit: turn about the camera's up, then pitch about the camera's right, both fixed by the camera.
    void orbit_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QVector3D>("expectedDir");
        QTest::addColumn<QVector3D>("expectedUp");
        // dx: -dx about Y (the near side follows the cursor to the left); dy: -dy about X (upward).
        QTest::newRow("left 90") << 90 << 0 << QVector3D(-1, 0, 0) << QVector3D(0, 1, 0);
        QTest::newRow("up 90") << 0 << 90 << QVector3D(0, 1, 0) << QVector3D(0, 0, -1);
        // Turn first (dir -> -X), then -90 about the camera's X, not the scene's: up Y -> -Z, dir stays.
        QTest::newRow("left 90 and up 90") << 90 << 90 << QVector3D(-1, 0, 0) << QVector3D(0, 0, -1);
        // -10 pixels: +10 about Y: dir (sin 10, 0, cos 10).
        QTest::newRow("right 10") << -10 << 0 << QVector3D(0.17365f, 0, 0.98481f) << QVector3D(0, 1, 0);
    }

    void orbit()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QVector3D, expectedDir);
        QFETCH(QVector3D, expectedUp);
        JointScene s;
        const SceneObject& scene = *s.object("Scene");
        s.orbit(float(dy), float(dx));
        QCOMPARE_NEAR_3D(scene.direction(), expectedDir, kTol);
        QCOMPARE_NEAR_3D(scene.up(), expectedUp, kTol);
        QCOMPARE(scene.position(), QVector3D(0, 0, 0));
    }

    void shift_data()
    {
        QTest::addColumn<QVector3D>("cameraPos");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QVector3D>("expected");
        // k = 600 x 0.132 / 165.00003 = 0.48 per pixel; A = (0, 1, 0), B = A x n = (1, 0, 0).
        QTest::newRow("start") << QVector3D(0, 0, 600) << 10 << 5 << 600.0 << QVector3D(-4.8f, 2.4f, 0);
        // Twice the distance, twice the step: k = 0.96.
        QTest::newRow("zoomed out") << QVector3D(0, 0, 1200) << -1 << 0 << 1200.0 << QVector3D(0.96f, 0, 0);
        // Camera on +X: n = (1, 0, 0), B = (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
        QTest::newRow("camera on +X") << QVector3D(600, 0, 0) << 10 << 0 << 600.0 << QVector3D(0, 0, 4.8f);
    }

    void shift()
    {
        QFETCH(QVector3D, cameraPos);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(double, distance);
        QFETCH(QVector3D, expected);
        QCOMPARE_NEAR_3D(shiftVector(cameraPos, dx, dy, distance, 1.0, 165.00003), expected, 1e-4f);
    }

    void zoom_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("expectedDistance");
        // 1.1^(120/150) = 1.079230 and 1.1^(-120/150) = 0.926586 (by hand with ln 1.1 = 0.0953102).
        QTest::newRow("notch away") << 1.079230 << 647.538;
        QTest::newRow("notch toward") << 0.926586 << 555.952;
        QTest::newRow("unchanged") << 1.0 << 600.0;
    }

    void zoom()
    {
        QFETCH(double, ratio);
        QFETCH(double, expectedDistance);
        JointScene s;
        s.zoom(ratio);
        QCOMPARE_NEAR(s.camera().DistanceToTarget(), expectedDistance, 0.01);
        QCOMPARE_NEAR(s.camera().position().z(), expectedDistance, 0.01);
        // The light rides along, 100 beyond the camera.
        QCOMPARE_NEAR_3D(s.light().worldPosition(), QVector3D(100, 0, float(expectedDistance) + 100), 0.01f);
    }

    void zoomTowardShiftedTarget()
    {
        SceneObject target(QStringLiteral("target"), SceneObject::Kind::Group);
        target.setPosition(QVector3D(10, 0, 0));
        Camera cam(QStringLiteral("c"));
        cam.setTargetObject(&target);
        cam.AdjustDistanceToTarget(0.5);
        // (10, 0, 0) + ((0, 0, 600) - (10, 0, 0)) x 0.5
        QCOMPARE_NEAR_3D(cam.position(), QVector3D(5, 0, 300), 1e-3f);
    }

    void fieldOfView()
    {
        Camera cam(QStringLiteral("c"));
        QCOMPARE_NEAR(cam.FocalLength(), 165.00003, 1e-9);
        QCOMPARE_NEAR(cam.fieldOfViewDeg(693), 129.07, 0.01); // 2 atan(346.5 / 165)
        QCOMPARE_NEAR(cam.DepthOfView(), 1e7, 0.0);
        QCOMPARE_NEAR(cam.SceneScale(), 1.0, 0.0);
    }

    void screenToPlane_data()
    {
        QTest::addColumn<QVector3D>("scenePos");
        QTest::addColumn<QPointF>("screen");
        QTest::addColumn<QVector3D>("expected");
        // The viewer's centre is where the camera looks: Scene's position.
        QTest::newRow("centre, start") << QVector3D(0, 0, 0) << QPointF(499.5, 346.5) << QVector3D(0, 0, 0);
        QTest::newRow("centre, shifted")
            << QVector3D(30, -20, 50) << QPointF(499.5, 346.5) << QVector3D(30, -20, 50);
        // 165 pixels off the centre is atan(1) at the focal length 165: 600 units at distance 600.
        QTest::newRow("165 px right") << QVector3D(0, 0, 0) << QPointF(664.5, 346.5) << QVector3D(600, 0, 0);
        QTest::newRow("165 px up") << QVector3D(0, 0, 0) << QPointF(499.5, 511.5) << QVector3D(0, 600, 0);
    }

    void screenToPlane()
    {
        QFETCH(QVector3D, scenePos);
        QFETCH(QPointF, screen);
        QFETCH(QVector3D, expected);
        // The camera at its start place (0, 0, 600), looking at the group as the joint's camera does.
        SceneObject target(QStringLiteral("Scene"), SceneObject::Kind::Group);
        target.setPosition(scenePos);
        Camera cam(QStringLiteral("c"));
        cam.setTargetObject(&target);
        QVector3D hit;
        QVERIFY(cam.screenVectorIntersectWithPlaneXY(screen, 999, 693, scenePos.z(), &hit));
        QCOMPARE_NEAR_3D(hit, expected, 0.05f);
    }

    void screenToPlaneParallel()
    {
        // Camera on +X looking at the origin: the line of sight through the centre runs along the
        // plane Z = 5. Not met: false, and the camera's position carried onto the plane.
        SceneObject target(QStringLiteral("Scene"), SceneObject::Kind::Group);
        Camera cam(QStringLiteral("c"));
        cam.setTargetObject(&target);
        cam.setPosition(QVector3D(600, 0, 0));
        QVector3D hit;
        QVERIFY(!cam.screenVectorIntersectWithPlaneXY(QPointF(499.5, 346.5), 999, 693, 5, &hit));
        QCOMPARE_NEAR_3D(hit, QVector3D(600, 0, 5), 1e-3f);
    }

    // The point under the cursor lies on the plane through Scene, and the viewer's centre marks
    // Scene's place wherever the mouse shifted it (the camera looks at Scene).
    void pointUnderTheCursor()
    {
        JointScene s;
        const QPointF centre(499.5, 346.5);
        QCOMPARE_NEAR_3D(s.pointOnScenePlane(centre, 999, 693), QVector3D(0, 0, 0), 0.05f);
        // 165 pixels off the centre at the focal length 165: 600 units at distance 600.
        QCOMPARE_NEAR_3D(s.pointOnScenePlane(QPointF(664.5, 346.5), 999, 693), QVector3D(600, 0, 0), 0.05f);
        s.shift(10, 5); // to (-4.8, 2.4, 0): see shift()
        QCOMPARE_NEAR_3D(s.pointOnScenePlane(centre, 999, 693), QVector3D(-4.8f, 2.4f, 0), 0.05f);
    }

    // Every object of the joint by its name: its kind and where it hangs in the tree.
    void jointTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SceneObject::Kind>("kind");
        QTest::addColumn<QString>("parent");
        using K = SceneObject::Kind;
        QTest::newRow("GLScene1") << "GLScene1" << K::Group << QString();
        QTest::newRow("GLCamera1") << "GLCamera1" << K::Camera << "GLScene1";
        QTest::newRow("GLLightSource1") << "GLLightSource1" << K::Light << "GLCamera1";
        QTest::newRow("Scene") << "Scene" << K::Group << "GLScene1";
        QTest::newRow("FlanM_VilkaKV") << "FlanM_VilkaKV" << K::FreeForm << "Scene";
        QTest::newRow("GLVilkaKV") << "GLVilkaKV" << K::Group << "Scene";
        QTest::newRow("VilkaKV") << "VilkaKV" << K::FreeForm << "GLVilkaKV";
        QTest::newRow("GLKrestovina") << "GLKrestovina" << K::Group << "Scene";
        QTest::newRow("Krestovina") << "Krestovina" << K::FreeForm << "GLKrestovina";
        QTest::newRow("GLSphere1") << "GLSphere1" << K::Sphere << "GLScene1";
    }

    void jointTree()
    {
        QFETCH(QString, name);
        QFETCH(SceneObject::Kind, kind);
        QFETCH(QString, parent);
        JointScene s;
        const SceneObject* o = s.object(name);
        QVERIFY(o);
        QCOMPARE(o->name(), name);
        QCOMPARE(o->kind(), kind);
        if (parent.isEmpty()) {
            QCOMPARE(o, &s.root());
            QCOMPARE(o->parent(), nullptr);
        } else {
            QVERIFY(o->parent());
            QCOMPARE(o->parent()->name(), parent);
        }
    }

    void jointPlacement()
    {
        JointScene s;
        QVERIFY(!s.object("GLSphere2")); // no such object
        QCOMPARE(&s.camera(), s.object("GLCamera1"));
        QCOMPARE(&s.light(), s.object("GLLightSource1"));
        QCOMPARE(s.light().position(), QVector3D(100, 0, 100));
        QVERIFY(s.object("Scene")->showAxes());
        QCOMPARE(s.camera().targetObject(), s.object("Scene"));
        QCOMPARE(s.camera().position(), QVector3D(0, 0, 600));
        QCOMPARE(s.object("FlanM_VilkaKV")->hint(), QStringLiteral("Ведущая часть"));
        const SceneObject& drivenYoke = *s.object("VilkaKV");
        QCOMPARE(drivenYoke.direction(), QVector3D(0, 1, 0));
        QCOMPARE(drivenYoke.up(), QVector3D(0, 0, -1));
        QCOMPARE(drivenYoke.PitchAngle(), 90.0f);
        QCOMPARE(drivenYoke.RollAngle(), 180.0f);
        QVERIFY(drivenYoke.showAxes());
        QCOMPARE(s.object("GLSphere1")->radius(), 0.1f);
        // The driven yoke's file maps (x, y, z) to the joint's (x, z, -y).
        QCOMPARE_NEAR_3D(drivenYoke.worldMatrix().map(QVector3D(0, 1, 0)), QVector3D(0, 0, -1), 1e-6f);
        QCOMPARE_NEAR_3D(drivenYoke.worldMatrix().map(QVector3D(0, 0, 1)), QVector3D(0, 1, 0), 1e-6f);
        QCOMPARE_NEAR_3D(drivenYoke.worldMatrix().map(QVector3D(1, 0, 0)), QVector3D(1, 0, 0), 1e-6f);
    }

    // The animation's angles move the parts about the right axes of the joint.
    void jointMotions()
    {
        JointScene s;
        const SceneObject& flangeYoke = *s.object("FlanM_VilkaKV");
        const SceneObject& drivenGroup = *s.object("GLVilkaKV");
        const SceneObject& drivenYoke = *s.object("VilkaKV");
        const SceneObject& crossGroup = *s.object("GLKrestovina");
        const QVector3D onShaft(100, 0, 0);
        // 37 degrees of the rotation of a straight joint: the driving side and the cross's group at
        // pitch 37, the driven yoke at 37 - 90 = -53.
        for (int i = 0; i < 37; ++i)
            s.turnOneDegree(0);
        QCOMPARE(flangeYoke.PitchAngle(), 37.0f);
        QCOMPARE(crossGroup.PitchAngle(), 37.0f);
        QCOMPARE_NEAR(drivenYoke.PitchAngle(), -53, 1e-4);
        // Spinning the driving side and the driven yoke leaves the shaft's axis where it is...
        QCOMPARE_NEAR_3D(flangeYoke.worldMatrix().map(onShaft), onShaft, 1e-3f);
        QCOMPARE_NEAR_3D(drivenYoke.worldMatrix().map(onShaft), onShaft, 1e-3f);
        // ...and turns a trunnion (0, 54, 0) about it: 37 about -X takes Y toward -Z.
        QCOMPARE_NEAR_3D(crossGroup.worldMatrix().map(QVector3D(0, 54, 0)), QVector3D(0, 43.127f, -32.499f),
                         1e-2f);
        // The joint's horizontal angle bends the driven side about Y, the vertical one about Z.
        s.setDrivenTurn(30);
        QCOMPARE_NEAR_3D(drivenGroup.worldMatrix().map(onShaft), QVector3D(86.603f, 0, 50), 1e-2f);
        JointScene bent;
        bent.setJointComponents(30, 0);
        QCOMPARE_NEAR_3D(bent.object("GLVilkaKV")->worldMatrix().map(onShaft), QVector3D(86.603f, 50, 0),
                         1e-2f);
    }

    void meshRevisionAndHook()
    {
        JointScene s;
        int changes = 0;
        s.setChangeHook([&] { ++changes; });
        const SceneObject& cross = *s.object("Krestovina");
        const auto before = cross.meshRevision();
        Mesh m;
        m.positions = {QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0)};
        m.normals = {QVector3D(0, 0, 1), QVector3D(0, 0, 1), QVector3D(0, 0, 1)};
        s.setPartMesh(JointPart::Cross, m);
        QCOMPARE(cross.meshRevision(), before + 1);
        QCOMPARE(cross.mesh().positions, m.positions);
        s.shift(1, 0);
        s.zoom(2);
        QCOMPARE(changes, 3);
    }
};

QTEST_APPLESS_MAIN(TestView3dScene)
#include "tst_view3d_scene.moc"
