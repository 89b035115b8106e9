// The 3D tab in the main window: the joint's models, views, mouse and wheel, the hand-overs of the
// angles calculation, the frame-rate caption and the rotation with its readouts.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "UnitGlavn.h"
#include "glsceneviewer.h"
#include "jointscene.h"
#include "namedchild.h"
#include "numericedit.h"
#include "support/near.h"
#include "tab3d.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

const QString kNoVelocity =
    QStringLiteral("Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке.");

/// The window over a runtime folder, connected, with the first data set chosen (its values are not
/// loaded: the tests set what they use).
struct Joint3D {
    explicit Joint3D(const RuntimeFolder& folder) : fx(folder)
    {
        w = fx.window.get();
        tab = w->page<Tab3D>();
        scene = &tab->scene();
        fx.connectOrAbort();
        fx.chooseDataSet(0, SetValues::Keep);
    }

    void velocityRun(double beta1, double n)
    {
        enterVelocityRun(w->page<TabVvod>(), beta1, n, 180, 5);
        click(w, "РасчитатьСкорУскВар1");
    }

    /// The viewer's picture, drawn with the window shown on the 3D tab.
    QImage picture()
    {
        w->show();
        innerTabs(w)->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        return tab->viewer().CreateSnapShotImage();
    }

    WindowFixture fx;
    TFormGlavn* w = nullptr;
    Tab3D* tab = nullptr;
    const JointScene* scene = nullptr;
};

const QColor kBackground(35, 35, 65);

/// Pixels of the picture that are not the background.
int jointPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != kBackground;
    return n;
}

/// The smallest rectangle holding every pixel of the picture that is not the background.
QRect jointBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestJoint3D : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void viewerDrawsTheJoint()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        QVERIFY2(j.fx.messages->messages.isEmpty(), qPrintable(j.fx.messages->texts().join('|')));
        for (const char* part : {"FlanM_VilkaKV", "VilkaKV", "Krestovina"})
            QVERIFY2(!j.scene->object(part)->mesh().isEmpty(), part);

        const QImage side = j.picture();
        QCOMPARE(side.size(), QSize(999, 693));
        // The cross sits at the origin, in the middle of the picture; the corners show the ground.
        QVERIFY(side.pixelColor(499, 346) != kBackground);
        QCOMPARE(side.pixelColor(5, 688), kBackground);
        const int sidePixels = jointPixels(side);

        // From above the joint shows another outline; zoomed in it covers more of the picture.
        named<QAction>(popupMenu(j.w), "N_vid_sverhu")->trigger();
        const QImage above = j.picture();
        QVERIFY(above != side);
        wheel(j.w, -120 * 8);
        QVERIFY(jointPixels(j.picture()) > 2 * sidePixels);
    }

    // At the start position, before any turn of the wheel, the whole joint is in the picture and
    // spans about half of its width.
    void jointSpansHalfTheViewerAtStart()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        const QImage side = j.picture();
        const QRect box = jointBox(side);
        const QString where = QStringLiteral("joint at x %1..%2, y %3..%4 of %5 x %6")
                                  .arg(box.left())
                                  .arg(box.right())
                                  .arg(box.top())
                                  .arg(box.bottom())
                                  .arg(side.width())
                                  .arg(side.height());
        QVERIFY2(box.width() >= 0.35 * side.width() && box.width() <= 0.75 * side.width(), qPrintable(where));
        QVERIFY2(box.left() > 0 && box.top() > 0 && box.right() < side.width() - 1
                     && box.bottom() < side.height() - 1,
                 qPrintable(where));
    }

    void missingOrBrokenModel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is missing
        QTest::addColumn<QList<bool>>("loaded"); // flange yoke, driven yoke, cross

        QTest::newRow("flange yoke missing")
            << "FlanM_VilkaKV.stl" << QByteArray() << QList<bool>{false, false, false};
        QTest::newRow("cross missing")
            << "KrestovinaKV.stl" << QByteArray() << QList<bool>{true, true, false};
        QTest::newRow("driven yoke garbage")
            << "VilkaKV.stl" << QByteArray("solid x\nfacet normal 0 0 nonsense\n")
            << QList<bool>{true, false, false};
    }

    // One error naming the file; the models after it are not loaded; the window goes on working.
    void missingOrBrokenModel()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QList<bool>, loaded);

        RuntimeFolder folder;
        const QString path = folder.path() + QStringLiteral("/3Dмодели/") + file;
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Joint3D j(folder);
        QCOMPARE(j.fx.messages->messages.size(), 1);
        QCOMPARE(j.fx.messages->messages[0].type, MessageService::Type::Error);
        QVERIFY2(j.fx.messages->messages[0].text.contains(file), qPrintable(j.fx.messages->messages[0].text));
        const QList<bool> got{!j.scene->object("FlanM_VilkaKV")->mesh().isEmpty(),
                              !j.scene->object("VilkaKV")->mesh().isEmpty(),
                              !j.scene->object("Krestovina")->mesh().isEmpty()};
        QCOMPARE(got, loaded);

        j.fx.messages->clear();
        named<QAction>(popupMenu(j.w), "N_vid_3D")->trigger();
        tick(j.w, "Timer3D");
        QCOMPARE(j.scene->object("FlanM_VilkaKV")->PitchAngle(), 1.0f);
        QCOMPARE(j.picture().size(), QSize(999, 693));
        QCOMPARE(j.fx.messages->texts(), QStringList{kNoVelocity}); // the tab's own note on showing
    }

    // A viewer whose shader does not compile says so once in the window's messages, with the
    // driver's log as the detail, while the tab is shown, redrawn and pictured again and again.
    void shaderFailureReachesTheWindowOnce()
    {
        GLSceneViewer::setMeshFragmentSourceForTest("#version 330 core\nout vec4 fragColor;\n"
                                                    "void main() { fragColor = undeclaredColour; }\n");
        const auto restore = qScopeGuard([] { GLSceneViewer::setMeshFragmentSourceForTest({}); });
        RuntimeFolder folder;
        Joint3D j(folder);
        j.fx.messages->clear();
        QVERIFY(j.picture().isNull());
        for (int i = 0; i < 3; ++i) {
            tick(j.w, "Timer3D");
            j.tab->viewer().Render();
            QCoreApplication::processEvents();
        }
        QVERIFY(j.picture().isNull());
        QCoreApplication::processEvents();

        QList<RecordingMessageService::Message> failures;
        for (const auto& m : j.fx.messages->messages)
            if (m.text != kNoVelocity) // the tab's own note on showing
                failures << m;
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures[0].type, MessageService::Type::Error);
        QCOMPARE(failures[0].text,
                 QStringLiteral("Не удалось подготовить шейдер деталей 3D-вида: шарнир не будет показан."));
        QVERIFY2(failures[0].detail.contains(QStringLiteral("undeclaredColour")),
                 qPrintable(failures[0].detail));
    }

    void frameRateCaption()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        const int index = innerTabs(j.w)->indexOf(j.tab);
        QCOMPARE(innerTabs(j.w)->tabText(index), QStringLiteral("3D"));
        QVERIFY(cadencer(j.w)->isActive());
        QCOMPARE(cadencer(j.w)->interval(), 1000);
        j.picture();
        tick(j.w, "GLCadencer1");
        const QString caption = innerTabs(j.w)->tabText(index);
        QVERIFY2(QRegularExpression(QStringLiteral("^3D = \\d+,\\d FPS$")).match(caption).hasMatch(),
                 qPrintable(caption));
    }

    // The joint-angle field turns the driven yoke's group; the angles run hands joint 1's components
    // to the driven yoke's group and the cross.
    void jointAngles()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        const SceneObject* group = j.scene->object("GLVilkaKV");
        named<TbsSkinNumericEdit>(j.w->page<TabVvod>(), "NE_Betta1_Вар1")->setValue(30);
        QCOMPARE(group->TurnAngle(), 30.0f);
        const QVector3D direction = group->direction();
        named<TbsSkinNumericEdit>(j.w->page<TabVvod>(), "NE_Betta1_Вар1")->setValue(30);
        QCOMPARE(group->direction(), direction);

        // A scheme-1 angles run hands joint 1's components over at its end: Bv = |5 − 2| = 3,
        // Bh = atan(20 / 1000) − 0,5 = 0,64576°.
        enterSchemeOneExample(j.w->page<TabVvod>());
        click(j.w, "РасчитатьУгВар1");
        QCOMPARE(group->RollAngle(), 3.0f);
        QCOMPARE_NEAR(group->TurnAngle(), 0.64576f, 1e-4f);
        QCOMPARE(j.scene->object("Krestovina")->RollAngle(), 3.0f);
        QCOMPARE_NEAR(j.scene->object("Krestovina")->TurnAngle(), 0.64576f, 1e-4f);
    }

    void viewsMouseAndWheel()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        const SceneObject* scene = j.scene->object("Scene");
        const Camera* camera = &j.scene->camera();

        // The first move measures from (0, 0): with the left button down the scene turns at once,
        // its stored angles untouched; "Вид сбоку" brings it back.
        j.w->page<Tab3D>()->view().move(Qt::LeftButton, 30, 20);
        QCOMPARE(j.w->page<Tab3D>()->view().dx(), -30);
        QCOMPARE(j.w->page<Tab3D>()->view().dy(), -20);
        QVERIFY(scene->direction() != QVector3D(0, 0, 1));
        QCOMPARE(scene->PitchAngle(), 0.0f);
        named<QAction>(popupMenu(j.w), "N_vid_sboku")->trigger();
        QCOMPARE(scene->direction(), QVector3D(0, 0, 1));
        QCOMPARE(scene->up(), QVector3D(0, 1, 0));

        // The middle button shifts by k = 0.48 units a pixel at the start distance.
        j.w->page<Tab3D>()->view().move(Qt::MiddleButton, 40, 20); // dx = -10, dy = 0
        QCOMPARE_NEAR(scene->position().x(), 10 * 0.48, 1e-4);
        QCOMPARE_NEAR(scene->position().y(), 0, 1e-6);
        j.w->page<Tab3D>()->view().move(Qt::NoButton, 0, 0);
        QCOMPARE_NEAR(scene->position().x(), 10 * 0.48, 1e-4);

        // Dragged back with the middle button, the scene stands at the origin again (the step is a
        // little longer from the shifted place: k = 600.019 · 0.132 / 165).
        j.w->page<Tab3D>()->view().move(Qt::MiddleButton, -10, 0); // dx = 10
        QCOMPARE_NEAR(scene->position().x(), 0, 1e-3);

        // A press at the viewer's centre with the scene back at the origin marks the origin, within
        // the half pixel the centre lies off the pixel grid (one pixel spans 2·600·346.5/165/693 = 3.6
        // units on that plane).
        j.w->page<Tab3D>()->view().press(999 / 2, 693 / 2);
        QCOMPARE_NEAR(j.w->page<Tab3D>()->view().pressPoint().x(), 0, 1.9);
        QCOMPARE_NEAR(j.w->page<Tab3D>()->view().pressPoint().y(), 0, 1.9);
        QCOMPARE_NEAR(j.w->page<Tab3D>()->view().pressPoint().z(), 0, 1e-4);
        QCOMPARE(j.w->page<Tab3D>()->view().pressPoint().w(), 0.0f);

        // One notch away from the user backs the camera off by 1.1^(120/150).
        wheel(j.w, 120);
        QCOMPARE_NEAR(camera->DistanceToTarget(), 647.5382071793346, 1e-3); // 600 · 1.0792
        wheel(j.w, -120);
        QCOMPARE_NEAR(camera->DistanceToTarget(), 600, 1e-3);
    }

    void rotation()
    {
        RuntimeFolder folder;
        Joint3D j(folder);
        Tab3D* tab = j.tab;

        // No velocity run yet: the tab says so each time it is shown.
        emit tab->shown();
        QCOMPARE(j.fx.messages->texts(), QStringList{kNoVelocity});
        QCOMPARE(j.fx.messages->messages[0].type, MessageService::Type::Error);
        QCOMPARE(named<QLabel>(tab, "W13D")->text(), QStringLiteral("W1="));

        j.velocityRun(10, 3000);
        j.fx.messages->clear();
        emit tab->shown();
        QVERIFY(j.fx.messages->messages.isEmpty());
        QCOMPARE(named<QLabel>(tab, "W13D")->text(), QStringLiteral("W1=0"));
        QCOMPARE(named<QLabel>(tab, "ПроцентW1W2")->text(), QStringLiteral("% W1 от W2=0"));

        named<QPushButton>(tab, "Вращение")->click();
        QVERIFY(named<QTimer>(tab, "Timer3D")->isActive() && named<QTimer>(tab, "Timer3Dрасчёт")->isActive());
        QCOMPARE(named<QLabel>(tab, "W13D")->text(), QStringLiteral("W1=314,159 rad/s"));
        // First readout one step on from the start step: 10 degrees. /usr/bin/python3:
        // W1 cos B / (1 − sin²B cos²α) = 318.70688608306494, 101.44755263509073 % of W1.
        tick(j.w, "Timer3Dрасчёт");
        QCOMPARE(named<QLabel>(tab, "W23D")->text(), QStringLiteral("W2=318,707 rad/s"));
        QCOMPARE(named<QLabel>(tab, "ПроцентW1W2")->text(), QStringLiteral("% W1 от W2=101,448%"));
        QCOMPARE(named<QLineSeries>(tab, "SeriesW2отW1")->count(), 3);
        QCOMPARE_NEAR(named<QLineSeries>(tab, "SeriesW2отW1")->at(1).y(), 318.70688608306494, 1e-9);
        tick(j.w, "Timer3Dрасчёт");
        QCOMPARE(named<QLineSeries>(tab, "SeriesW1")->count(), 2);
        QCOMPARE(named<QLineSeries>(tab, "SeriesW1")->at(1), QPointF(3000 * M_PI / 30, 3000 * M_PI / 30));

        // 181 ticks: the driving parts stand at -179 degrees, the cross rocked back to -1/7.
        for (int i = 0; i < 181; ++i)
            tick(j.w, "Timer3D");
        QCOMPARE(j.scene->object("GLKrestovina")->PitchAngle(), -179.0f);
        QCOMPARE(j.scene->object("FlanM_VilkaKV")->PitchAngle(), -179.0f);
        QCOMPARE_NEAR(j.scene->object("Krestovina")->RollAngle(), -1.0 / 7, 1e-5);
        QCOMPARE_NEAR(j.scene->object("VilkaKV")->PitchAngle(), -89.0, 1e-4); // Bres1 0: g − 90 ... g + 90

        // An angles run stops the rotation and resets the readouts; the parts stay where they are.
        named<TbsSkinNumericEdit>(j.w->page<TabVvod>(), "NE_Betta2_Вар1")->setValue(2);
        click(j.w, "РасчитатьУгВар1");
        QVERIFY(!named<QTimer>(tab, "Timer3D")->isActive()
                && !named<QTimer>(tab, "Timer3Dрасчёт")->isActive());
        QCOMPARE(named<QLabel>(tab, "W23D")->text(), QStringLiteral("W2=0"));
        QCOMPARE(j.scene->object("GLKrestovina")->PitchAngle(), -179.0f);

        named<QPushButton>(tab, "Вращение")->click();
        named<QPushButton>(tab, "СтопВращения")->click();
        QVERIFY(!named<QTimer>(tab, "Timer3D")->isActive()
                && !named<QTimer>(tab, "Timer3Dрасчёт")->isActive());
        QCOMPARE(named<QLabel>(tab, "W13D")->text(), QStringLiteral("W1=0"));
    }
};

QTEST_MAIN(TestJoint3D)
#include "tst_joint3d.moc"
