// The joint viewer on a real display (run under Xvfb): it draws the shipped joint, follows the
// view commands, draws only the background for an empty scene and counts its frames.
// Set KARDVAL_VIEW3D_SHOTS to a folder to keep the pictures of the four views there.

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShader>
#include <QScopeGuard>
#include <QtTest>

#include "glsceneviewer.h"
#include "jointscene.h"
#include "support/outcomecheck.h"

namespace {

const QColor kBackground(35, 35, 65);

QString modelPath(const char* file)
{
    return QStringLiteral(KARDVAL_SOURCE_DIR "/data/models/") + QLatin1String(file);
}

// Pixels of the picture that are not the background.
int inkCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != kBackground)
                ++n;
    return n;
}

// A fragment shader that does not compile: it reads a colour nobody declared.
const QByteArray kBrokenFragment = "#version 330 core\n"
                                   "out vec4 fragColor;\n"
                                   "void main() { fragColor = undeclaredColour; }\n";

// The driver's log for `source`, compiled here with a context of the test's own.
QString compileLog(const QByteArray& source)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    QString log;
    {
        QOpenGLShader shader(QOpenGLShader::Fragment);
        if (!shader.compileSourceCode(source))
            log = shader.log().trimmed();
    }
    context.doneCurrent();
    return log;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y))
                ++n;
    return n;
}

} // namespace

class TestView3dViewer : public QObject {
    Q_OBJECT

private:
    void loadJoint(JointScene& scene)
    {
        QVERIFY_OUTCOME(scene.loadModels(
            {modelPath("FlanM_VilkaKV.stl"), modelPath("VilkaKV.stl"), modelPath("KrestovinaKV.stl")}));
        for (const char* part : {"FlanM_VilkaKV", "VilkaKV", "Krestovina"})
            QVERIFY2(!scene.object(part)->mesh().isEmpty(), part);
    }

    void keep(const QImage& img, const QString& name)
    {
        const QString dir = qEnvironmentVariable("KARDVAL_VIEW3D_SHOTS");
        if (!dir.isEmpty())
            img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private slots:
    void drawsTheJointAndFollowsTheViews()
    {
        JointScene scene;
        loadJoint(scene);
        GLSceneViewer viewer;
        viewer.setScene(&scene);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.size(), QSize(999, 693));
        QCOMPARE(viewer.objectName(), QStringLiteral("GLSceneViewer1"));

        const QImage side = viewer.CreateSnapShotImage();
        QVERIFY2(viewer.lastError().isEmpty(), qPrintable(viewer.lastError()));
        QCOMPARE(side.size(), QSize(999, 693));
        QCOMPARE(side.format(), QImage::Format_RGB888);
        // The cross sits at the centre of the picture, where the camera looks.
        QVERIFY2(side.pixelColor(499, 346) != kBackground, "the joint's centre shows the background");
        QCOMPARE(side.pixelColor(2, 2), kBackground);
        keep(side, QStringLiteral("view-side"));

        scene.viewFromAbove();
        const QImage above = viewer.CreateSnapShotImage();
        keep(above, QStringLiteral("view-above"));
        QVERIFY2(differingPixels(side, above) > 500, "the view from above looks like the side view");

        scene.viewFromSide();
        scene.view3D();
        const QImage view3d = viewer.CreateSnapShotImage();
        keep(view3d, QStringLiteral("view-3d"));
        QVERIFY(differingPixels(side, view3d) > 500);

        scene.viewFromSide();
        scene.viewFromFront();
        keep(viewer.CreateSnapShotImage(), QStringLiteral("view-front"));

        // Drawn in to a sixth of the distance, for a look at the parts (pictures only).
        if (!qEnvironmentVariableIsEmpty("KARDVAL_VIEW3D_SHOTS")) {
            scene.zoom(165.0 / 1000);
            scene.viewFromSide();
            keep(viewer.CreateSnapShotImage(), QStringLiteral("view-side-close"));
            scene.viewFromAbove();
            keep(viewer.CreateSnapShotImage(), QStringLiteral("view-above-close"));
            scene.viewFromSide();
            scene.view3D();
            keep(viewer.CreateSnapShotImage(), QStringLiteral("view-3d-close"));
            scene.viewFromSide();
            scene.viewFromFront();
            keep(viewer.CreateSnapShotImage(), QStringLiteral("view-front-close"));
            // The joint bent by 20 degrees in the horizontal plane and turned by 30 degrees, as the
            // angles calculation and the animation leave it.
            scene.viewFromSide();
            scene.view3D();
            scene.setJointComponents(0, 20);
            for (int i = 0; i < 30; ++i)
                scene.turnOneDegree(20);
            keep(viewer.CreateSnapShotImage(), QStringLiteral("view-3d-bent-close"));
        }
    }

    void emptySceneDrawsOnlyTheBackground()
    {
        JointScene scene;
        scene.setGuidesVisible(false);
        GLSceneViewer viewer;
        viewer.setScene(&scene);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QImage img = viewer.CreateSnapShotImage();
        QCOMPARE(img.size(), QSize(999, 693));
        QCOMPARE(inkCount(img), 0);
    }

    void snapshotOfAHiddenViewer()
    {
        // The report takes its picture without the 3D tab ever having been shown.
        JointScene scene;
        loadJoint(scene);
        GLSceneViewer viewer;
        viewer.setScene(&scene);
        const QImage img = viewer.CreateSnapShotImage();
        QVERIFY2(!img.isNull(), qPrintable(viewer.lastError()));
        QCOMPARE(img.size(), QSize(999, 693));
        QVERIFY(img.pixelColor(499, 346) != kBackground);
        viewer.Render(); // no context yet: nothing happens
    }

    // A shader that does not build is told once, with the driver's log, however many frames and
    // snapshots meet it; no picture of the bare background passes for the joint's.
    void shaderFailureToldOnce_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("viewer on screen") << true;
        QTest::newRow("never shown (the report's snapshot)") << false;
    }

    void shaderFailureToldOnce()
    {
        QFETCH(bool, shown);
        const QString expectedLog = compileLog(kBrokenFragment);
        QVERIFY2(!expectedLog.isEmpty(), "the test's own context did not report the broken shader");
        GLSceneViewer::setMeshFragmentSourceForTest(kBrokenFragment);
        const auto restore = qScopeGuard([] { GLSceneViewer::setMeshFragmentSourceForTest({}); });

        JointScene scene;
        loadJoint(scene);
        GLSceneViewer viewer;
        viewer.setScene(&scene);
        QSignalSpy failed(&viewer, &GLSceneViewer::renderFailed);
        if (shown) {
            viewer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            for (int i = 0; i < 5; ++i) {
                scene.turnOneDegree(0);
                viewer.Render();
                QCoreApplication::processEvents();
            }
        }
        QVERIFY(viewer.CreateSnapShotImage().isNull());
        QVERIFY(viewer.CreateSnapShotImage().isNull());

        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(),
                 QStringLiteral("Не удалось подготовить шейдер деталей 3D-вида: шарнир не будет показан."));
        QCOMPARE(failed[0][1].toString(), expectedLog);
        QVERIFY(viewer.lastError().contains(expectedLog));
    }

    void countsFramesAndRedrawsOnChange()
    {
        JointScene scene;
        loadJoint(scene);
        GLSceneViewer viewer;
        viewer.setScene(&scene);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.ResetPerformanceMonitor();
        QCOMPARE(viewer.FramesPerSecond(), 0.0);
        // Each change of the scene asks for one redraw; nothing else draws.
        for (int i = 1; i <= 5; ++i) {
            scene.turnOneDegree(0);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(viewer.FramesPerSecond() > 0);
        // With nothing changing, nothing more is drawn. On a busy machine a redraw asked for may
        // still be on its way: a round of events without a frame must come, and a viewer that kept
        // drawing would never give one.
        bool quiet = false;
        for (int round = 0; round < 50 && !quiet; ++round) {
            viewer.ResetPerformanceMonitor();
            for (int k = 0; k < 5; ++k)
                QCoreApplication::processEvents();
            quiet = viewer.FramesPerSecond() == 0.0;
        }
        QVERIFY(quiet);
    }

    void reportsMousePressAndMove()
    {
        GLSceneViewer viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QSignalSpy pressed(&viewer, &GLSceneViewer::mousePressed);
        QSignalSpy moved(&viewer, &GLSceneViewer::mouseMoved);
        // The move is handed to the viewer itself: QTest::mouseMove warps the display's one pointer,
        // which another test's window on the same display may cover or move meanwhile.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), viewer.mapToGlobal(QPointF(100, 50)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&viewer, &move);
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(2).toInt(), 100);
        QCOMPARE(moved.last().at(3).toInt(), 50);
        QTest::mousePress(&viewer, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 20));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::MiddleButton);
        QCOMPARE(pressed.at(0).at(3).toInt(), 10);
        QCOMPARE(pressed.at(0).at(4).toInt(), 20);
        QTest::mouseRelease(&viewer, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 20));
        QCOMPARE(viewer.cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(TestView3dViewer)
#include "tst_view3d_viewer.moc"
