// Load rate of the model-file reader and frame time of the joint's viewer. Run by hand under a
// display (the viewer needs one):
//   xvfb-run -a -s "-screen 0 1280x1024x24" <build>/bin/bench_view3d
// Prints each figure beside its target: binary STL at least 10 million triangles per second, ASCII
// STL at least 1 million; the frame time of the shipped joint at 999 x 693 on the software renderer.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "glsceneviewer.h"
#include "jointscene.h"
#include "stlreader.h"

namespace {

constexpr int kTriangles = 1'000'000;

// A wavy sheet of kTriangles triangles with varied coordinates (no two lines alike in ASCII).
void writeSynthetic(const QString& binPath, const QString& asciiPath)
{
    const int cols = 500; // 2 triangles per cell
    auto vertex = [](int i, int j) {
        return QVector3D(i * 0.731f, j * 0.517f, std::sin(i * 0.05f) * std::cos(j * 0.07f) * 12.345f);
    };
    QByteArray bin(80, ' ');
    const quint32 n = kTriangles;
    bin.append(reinterpret_cast<const char*>(&n), 4);
    QByteArray ascii = "solid synthetic\n";
    bin.reserve(84 + 50 * kTriangles);
    ascii.reserve(kTriangles * 260);
    char line[160];
    int written = 0;
    for (int j = 0; written < kTriangles; ++j)
        for (int i = 0; i < cols && written < kTriangles; ++i)
            for (int half = 0; half < 2 && written < kTriangles; ++half, ++written) {
                const QVector3D a = vertex(i, j), b = half ? vertex(i + 1, j + 1) : vertex(i + 1, j),
                                c = half ? vertex(i, j + 1) : vertex(i + 1, j + 1);
                const QVector3D nrm = QVector3D::normal(a, b, c);
                for (const QVector3D& v : {nrm, a, b, c})
                    for (float f : {v.x(), v.y(), v.z()})
                        bin.append(reinterpret_cast<const char*>(&f), 4);
                bin.append(2, '\0');
                std::snprintf(line, sizeof line, "  facet normal %e %e %e\n    outer loop\n", nrm.x(),
                              nrm.y(), nrm.z());
                ascii += line;
                for (const QVector3D& v : {a, b, c}) {
                    std::snprintf(line, sizeof line, "      vertex %e %e %e\n", v.x(), v.y(), v.z());
                    ascii += line;
                }
                ascii += "    endloop\n  endfacet\n";
            }
    ascii += "endsolid synthetic\n";
    QFile fb(binPath), fa(asciiPath);
    if (!fb.open(QIODevice::WriteOnly) || !fa.open(QIODevice::WriteOnly) || fb.write(bin) != bin.size()
        || fa.write(ascii) != ascii.size())
        std::fprintf(stderr, "cannot write the synthetic files\n");
}

// Best of three loads, in triangles per second.
double loadRate(const QString& path)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        const StlLoad r = loadStlFile(path);
        const double s = t.nsecsElapsed() / 1e9;
        if (!r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.failure().text));
            return 0;
        }
        best = std::max(best, double(r.value().triangleCount()) / s);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("synthetic-bin.stl"));
    const QString ascii = dir.filePath(QStringLiteral("synthetic-ascii.stl"));
    writeSynthetic(bin, ascii);
    std::printf("STL load, %d triangles (file read, parsed, normals checked; best of 3):\n", kTriangles);
    std::printf("  binary: %6.2f M triangles/s  (target >= 10)  %.1f MB\n", loadRate(bin) / 1e6,
                QFile(bin).size() / 1e6);
    std::printf("  ASCII:  %6.2f M triangles/s  (target >= 1)   %.1f MB\n", loadRate(ascii) / 1e6,
                QFile(ascii).size() / 1e6);

    JointScene scene;
    const QString models = QStringLiteral(KARDVAL_SOURCE_DIR "/data/models/");
    const Outcome<void> loaded = scene.loadModels({models + QStringLiteral("FlanM_VilkaKV.stl"),
                                                   models + QStringLiteral("VilkaKV.stl"),
                                                   models + QStringLiteral("KrestovinaKV.stl")});
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.failure().text));
        return 1;
    }
    std::size_t triangles = 0;
    for (const char* part : {"FlanM_VilkaKV", "VilkaKV", "Krestovina"})
        triangles += scene.object(QString::fromLatin1(part))->mesh().triangleCount();
    GLSceneViewer viewer;
    viewer.setScene(&scene);
    viewer.show();
    if (!QTest::qWaitForWindowExposed(&viewer)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    scene.view3D();
    viewer.CreateSnapShotImage(); // first frame: meshes uploaded

    // (1) A frame drawn and read back (what the report's snapshot costs).
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        scene.turnOneDegree(0);
        QElapsedTimer t;
        t.start();
        viewer.CreateSnapShotImage();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Frame of the shipped joint (%zu triangles) at 999 x 693, software renderer:\n", triangles);
    std::printf("  drawn and read back: median %.1f ms, min %.1f ms\n", ms[ms.size() / 2], ms.front());

    // (2) On-screen redraws, one per change of the scene, for two seconds.
    viewer.ResetPerformanceMonitor();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000) {
        scene.turnOneDegree(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double fps = viewer.FramesPerSecond();
    std::printf("  on screen, redrawn on every change: %.1f frames/s = %.1f ms a frame  (target: <= 40 ms,\n"
                "  25 frames/s, for a smooth mouse orbit; the animation needs only one frame a second)\n",
                fps, fps > 0 ? 1000.0 / fps : 0.0);
    return 0;
}
