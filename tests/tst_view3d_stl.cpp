// The model-file reader: good files of both kinds as CAD programs write them, broken and hostile
// files refused with an error naming the file, and the three shipped models.

#include <QtTest>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "stlreader.h"
#include "support/near.h"
#include "support/outcomecheck.h"

namespace {

using Facet = std::array<float, 12>; // normal, then three vertices

const Facet kUnitXY = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};     // z = 0 triangle, normal +Z
const Facet kZeroNormal = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2}; // in the YZ plane, normal +X by its winding

QByteArray binaryStl(QByteArray header, quint32 count, const QList<Facet>& facets, QByteArray tail = {})
{
    QByteArray out = header.leftJustified(80, ' ', true);
    for (int i = 0; i < 4; ++i)
        out.append(char((count >> (8 * i)) & 0xFF));
    for (const Facet& f : facets) {
        for (float v : f) {
            char b[4];
            std::memcpy(b, &v, 4); // the test machine is little-endian, as the format
            out.append(b, 4);
        }
        out.append(2, '\0');
    }
    return out + tail;
}

const char* kAsciiCad = "SOLID Bracket_v2  exported\r\n"
                        "\tFACET NORMAL 0.000000e+00 0.000000e+00 1.000000e+00\r\n"
                        "\t\tOUTER LOOP\r\n"
                        "\t\t\tVERTEX 0 0 0\r\n"
                        "\t\t\tVERTEX +1.0E+00   0 0\r\n"
                        "\t\t\tVERTEX 0 1 -0\r\n"
                        "\t\tENDLOOP\r\n"
                        "\tENDFACET\r\n"
                        "ENDSOLID Bracket_v2  exported\r\n";

QByteArray asciiFacet(const char* normal, const char* v1, const char* v2 = "1 0 0", const char* v3 = "0 1 0")
{
    return QByteArray("solid t\nfacet normal ") + normal + "\nouter loop\nvertex " + v1 + "\nvertex " + v2
           + "\nvertex " + v3 + "\nendloop\nendfacet\nendsolid t\n";
}

// A small picture as an image program writes it: the wrong file picked in the model folder.
QByteArray pngPicture()
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 16, 128));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return bytes;
}

// Test-data columns hold plain lists: QVector3D's metatype lives in QtGui, not loaded by this test.
QVector3D vec(const QList<float>& v)
{
    return QVector3D(v.at(0), v.at(1), v.at(2));
}

} // namespace

class TestView3dStl : public QObject {
    Q_OBJECT

private slots:
    void goodFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("triangles");
        QTest::addColumn<QList<float>>("firstNormal");
        QTest::addColumn<QList<float>>("lastVertex");

        QTest::newRow("binary whose header starts with solid")
            << binaryStl("solid part1 exported by a CAD program", 2, {kUnitXY, kUnitXY}) << 2
            << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        QTest::newRow("binary, zero normal replaced by the face's")
            << binaryStl("joint", 1, {kZeroNormal}) << 1 << QList<float>{1, 0, 0} << QList<float>{0, 0, 2};
        QTest::newRow("binary, no triangles")
            << binaryStl("empty", 0, {}) << 0 << QList<float>{0, 0, 0} << QList<float>{0, 0, 0};
        QTest::newRow("ascii with CRLF, tabs, upper case and names")
            << QByteArray(kAsciiCad) << 1 << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        QTest::newRow("ascii, zero normal replaced")
            << QByteArray("solid\nfacet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 0 2 0\nvertex 0 0 2\n"
                          "endloop\nendfacet\nendsolid\n")
            << 1 << QList<float>{1, 0, 0} << QList<float>{0, 0, 2};
        QTest::newRow("ascii, long normal made unit")
            << asciiFacet("0 0 5", "0 0 0") << 1 << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        // Number forms exporters write: exponents in either case, a bare point, more digits than a
        // double holds, an exponent beyond the usual range.
        QTest::newRow("ascii, number forms") << asciiFacet("0 0 1", "0 0 0", "1 0 0", "1.5E-1 -.25 2.") << 1
                                             << QList<float>{0, 0, 1} << QList<float>{0.15f, -0.25f, 2};
        QTest::newRow("ascii, long and tiny numbers")
            << asciiFacet("0 0 1", "0 0 0", "1 0 0", "0.1234567890123456789012 5e-30 -0") << 1
            << QList<float>{0, 0, 1} << QList<float>{0.12345679f, 0, 0};
        QTest::newRow("ascii, two solids one after the other")
            << asciiFacet("0 0 1", "0 0 0") + asciiFacet("0 0 1", "0 0 0") << 2 << QList<float>{0, 0, 1}
            << QList<float>{0, 1, 0};
        QTest::newRow("ascii, leading blank lines, no final newline")
            << QByteArray("\n  \nsolid\nendsolid") << 0 << QList<float>{0, 0, 0} << QList<float>{0, 0, 0};

        // What exporters write beside the format's letter.
        // A binary body behind a "solid" header, one stray byte longer than its count says: the
        // text parse fails on it, and its count fits the size.
        QTest::newRow("binary, solid header, a stray byte at the end")
            << binaryStl("solid part1 exported by a CAD program", 2, {kUnitXY, kZeroNormal}, "\n") << 2
            << QList<float>{0, 0, 1} << QList<float>{0, 0, 2};
        QTest::newRow("binary, bytes after the last triangle")
            << binaryStl("joint", 1, {kUnitXY}, "xx") << 1 << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        QTest::newRow("binary, NUL padding to a block")
            << binaryStl("joint", 1, {kUnitXY}, QByteArray(512 - 134, '\0')) << 1 << QList<float>{0, 0, 1}
            << QList<float>{0, 1, 0};
        QTest::newRow("binary, blanks after the last triangle")
            << binaryStl("joint", 1, {kUnitXY}, QByteArray(80, ' ') + "\r\n") << 1 << QList<float>{0, 0, 1}
            << QList<float>{0, 1, 0};
        // A normal carries no geometry: a non-finite one is replaced as a zero one is.
        Facet nanNormal = kZeroNormal;
        nanNormal[0] = nanNormal[1] = nanNormal[2] = std::nanf("");
        QTest::newRow("binary, NaN normal")
            << binaryStl("joint", 1, {nanNormal}) << 1 << QList<float>{1, 0, 0} << QList<float>{0, 0, 2};
        Facet infNormal = kZeroNormal;
        infNormal[0] = INFINITY;
        QTest::newRow("binary, infinite normal")
            << binaryStl("joint", 1, {infNormal}) << 1 << QList<float>{1, 0, 0} << QList<float>{0, 0, 2};
        const char* zeroNormalGeometry[] = {"0 0 0", "0 2 0", "0 0 2"}; // normal +X by its winding
        for (const char* normal : {"nan nan nan", "inf -inf 0", "-1.#IND00 1.#QNAN0 1.#INF00", "1e39 0 0"})
            QTest::newRow(qPrintable(QStringLiteral("ascii, normal \"%1\"").arg(QLatin1String(normal))))
                << asciiFacet(normal, zeroNormalGeometry[0], zeroNormalGeometry[1], zeroNormalGeometry[2])
                << 1 << QList<float>{1, 0, 0} << QList<float>{0, 0, 2};
        QTest::newRow("ascii, NUL padding after endsolid")
            << asciiFacet("0 0 1", "0 0 0") + QByteArray(400, '\0') << 1 << QList<float>{0, 0, 1}
            << QList<float>{0, 1, 0};
        QTest::newRow("ascii, UTF-8 byte-order mark") << "\xEF\xBB\xBF" + asciiFacet("0 0 1", "0 0 0") << 1
                                                      << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        QTest::newRow("ascii, CR line ends") << asciiFacet("0 0 1", "0 0 0").replace('\n', '\r') << 1
                                             << QList<float>{0, 0, 1} << QList<float>{0, 1, 0};
        QTest::newRow("ascii, two facets and the solid on one line") << QByteArray(
            "solid one line facet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 "
            "endloop endfacet facet normal 0 0 0 outer loop vertex 0 0 0 vertex 0 2 0 vertex 0 0 2 "
            "endloop endfacet endsolid one line") << 2 << QList<float>{0, 0, 1}
                                                                     << QList<float>{0, 0, 2};
        QTest::newRow("ascii, end solid written with a blank") << QByteArray(
            "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
            "endloop\nendfacet\nend solid t\n") << 1 << QList<float>{0, 0, 1}
                                                               << QList<float>{0, 1, 0};
        // Below the smallest float (1.4e-45) a number reads as zero, as strtof gives it.
        QTest::newRow("ascii, numbers below the smallest float")
            << asciiFacet("0 0 1", "0 0 0", "1 0 0", "1e-400 -1E-99999 1") << 1 << QList<float>{0, 0, 1}
            << QList<float>{0, 0, 1};
    }

    void goodFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, triangles);
        QFETCH(QList<float>, firstNormal);
        QFETCH(QList<float>, lastVertex);
        QBuffer buf(&bytes);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        const StlLoad r = readStl(buf, QStringLiteral("good.stl"));
        QVERIFY2(r, qPrintable(failureText(r)));
        QCOMPARE(int(r.value().triangleCount()), triangles);
        QCOMPARE(r.value().normals.size(), r.value().positions.size());
        // No memory held beyond the mesh (a reservation guessed from the file's size given back).
        QCOMPARE(r.value().positions.capacity(), r.value().positions.size());
        QCOMPARE(r.value().normals.capacity(), r.value().normals.size());
        if (triangles > 0) {
            QCOMPARE_NEAR_3D(r.value().normals.front(), vec(firstNormal), 1e-6f);
            QCOMPARE_NEAR_3D(r.value().positions.back(), vec(lastVertex), 1e-6f);
        }
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected"); // a part of the error after the file's name

        QTest::newRow("empty") << QByteArray() << QStringLiteral("\" пуст.");
        QTest::newRow("binary, one of two triangles")
            << binaryStl("joint", 2, {kUnitXY})
            << QStringLiteral("\" обрезан: заявлено треугольников: 2 (184 байт), а в файле 134 байт.");
        // A count no file within the size limit could hold: the bytes are not a binary STL's.
        QTest::newRow("binary, count larger than the file")
            << binaryStl("joint", 0xFFFFFFFFu, {}) << QStringLiteral("\" не является файлом STL");
        QTest::newRow("binary, 50 bytes after the last triangle")
            << binaryStl("joint", 1, {kUnitXY}, QByteArray(50, 'x'))
            << QStringLiteral("\" повреждён: заявлено треугольников: 1 (134 байт), а в файле 184 байт.");
        Facet nanVertex = kUnitXY;
        nanVertex[7] = std::nanf("");
        QTest::newRow("binary, NaN vertex") << binaryStl("joint", 2, {kUnitXY, nanVertex})
                                            << QStringLiteral("\" повреждён: треугольник 2 содержит");
        QTest::newRow("garbage, short") << QByteArray("\x7f"
                                                      "ELF\x02\x01\x01 not a model",
                                                      20)
                                        << QStringLiteral("\" обрезан: в нём 20 байт");
        // 0xABABABAB triangles announced in 300 bytes.
        QTest::newRow("garbage, long")
            << QByteArray(300, '\xAB') << QStringLiteral("\" не является файлом STL");
        QTest::newRow("text without solid")
            << QByteArray("Крестовина: размеры шипов и чашек, см. чертёж.\nfacet normal 0 0 1\n").repeated(3)
            << QStringLiteral("\" не является файлом STL");
        QTest::newRow("text without solid, short")
            << QByteArray("model of the joint\r\n") << QStringLiteral("\" не является файлом STL");
        QTest::newRow("PNG picture") << pngPicture() << QStringLiteral("\" не является файлом STL");
        QTest::newRow("ascii, NaN vertex")
            << asciiFacet("0 0 1", "nan 0 0")
            << QStringLiteral("\" повреждён: строка 4: ожидалось \"vertex x y z\".");
        QTest::newRow("ascii, infinite vertex")
            << asciiFacet("0 0 1", "0 inf 0") << QStringLiteral("строка 4:");
        QTest::newRow("ascii, vertex beyond a float")
            << asciiFacet("0 0 1", "1e39 0 0") << QStringLiteral("строка 4:");
        QTest::newRow("ascii, two coordinates") << asciiFacet("0 0 1", "1 2") << QStringLiteral("строка 4:");
        QTest::newRow("ascii, four coordinates")
            << asciiFacet("0 0 1", "0 0 0", "1 0 0 7") << QStringLiteral("строка 5:");
        QTest::newRow("ascii, junk in a number")
            << asciiFacet("0 0 1", "0 0 0", "1.0abc 0 0") << QStringLiteral("строка 5:");
        QTest::newRow("ascii, two signs") << asciiFacet("0 0 1", "+-5 0 0") << QStringLiteral("строка 4:");
        QTest::newRow("ascii, normal short")
            << asciiFacet("0 1", "0 0 0") << QStringLiteral("строка 2: ожидалось \"facet normal nx ny nz\".");
        QTest::newRow("ascii, four vertices")
            << QByteArray("solid\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                          "vertex 1 1 0\nendloop\nendfacet\nendsolid\n")
            << QStringLiteral("строка 7: ожидалось \"endloop\".");
        QTest::newRow("ascii, cut off")
            << QByteArray("solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n")
            << QStringLiteral("\" обрезан: после строки 4 нет \"endsolid\".");
        QTest::newRow("ascii, text after endsolid")
            << asciiFacet("0 0 1", "0 0 0") + "trailing words\n"
            << QStringLiteral("строка 10: ожидалось \"solid имя\" или конец файла.");
        // Not binary by its size, so ASCII: one long "solid" line with no facets and no end.
        QTest::newRow("solid header, binary body of the wrong size")
            << binaryStl("solid x", 3, {kUnitXY}) << QStringLiteral("\" обрезан: после строки 1 нет");
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString name = QStringLiteral("/models/Крестовина.stl");
        QBuffer buf(&bytes);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        const StlLoad r = readStl(buf, name);
        QVERIFY(!r);
        QVERIFY2(r.failure().text.startsWith(QStringLiteral("Файл модели \"/models/Крестовина.stl\"")),
                 qPrintable(r.failure().text));
        QVERIFY2(r.failure().text.contains(expected), qPrintable(r.failure().text));
    }

    // A coordinate is the float the C library's strtof makes of its text (correctly rounded), not a
    // double rounded a second time to a float.
    void numbersAsStrtofReadsThem_data()
    {
        QTest::addColumn<QByteArray>("number");
        // 1 + 2^-24 = 1.000000059604644775390625 lies halfway between the floats 1 and 1 + 2^-23:
        // a text a little above it is nearer to a double on the tie, which then rounds to even (1).
        QTest::newRow("just above a tie, 19 digits") << QByteArray("1.000000059604644776");
        QTest::newRow("just above a tie, 27 digits") << QByteArray("1.00000005960464477539062501");
        // FLT_MAX is 3.40282347e38; below FLT_MAX + half its step a text still rounds to it.
        QTest::newRow("largest float, rounded down") << QByteArray("3.4028235e38");
        QTest::newRow("below the smallest double") << QByteArray("-2e-400"); // -0
    }

    void numbersAsStrtofReadsThem()
    {
        QFETCH(QByteArray, number);
        QByteArray file = asciiFacet("0 0 1", number + " 0 0");
        QBuffer buf(&file);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        const StlLoad r = readStl(buf, QStringLiteral("numbers.stl"));
        QVERIFY2(r, qPrintable(failureText(r)));
        const float expected = std::strtof(number.constData(), nullptr); // this test sets no locale
        const float got = r.value().positions.front().x();
        QCOMPARE(std::bit_cast<quint32>(got), std::bit_cast<quint32>(expected));
    }

    void oversizedDeviceRefusedBeforeReading()
    {
        // A device announcing 3 GiB: refused on its size, before a byte is read or allocated.
        class Huge : public QIODevice {
        public:
            qint64 size() const override { return qint64(3) << 30; }
            bool isSequential() const override { return false; }
            int reads = 0;

        protected:
            qint64 readData(char* data, qint64 max) override
            {
                ++reads;
                std::memset(data, 0, size_t(max));
                return max;
            }
            qint64 writeData(const char*, qint64) override { return -1; }
        } dev;
        QVERIFY(dev.open(QIODevice::ReadOnly));
        const StlLoad r = readStl(dev, QStringLiteral("huge.stl"));
        QVERIFY(!r);
        QVERIFY2(r.failure().text.startsWith(QStringLiteral("Файл модели \"huge.stl\" слишком велик")),
                 qPrintable(r.failure().text));
        QCOMPARE(dev.reads, 0);
    }

    // Shading of the parts: facets meeting at a shallow angle share a normal, a sharp edge stays.
    void smoothNormals_data()
    {
        QTest::addColumn<float>("foldDeg");
        QTest::addColumn<QList<float>>("sharedNormal"); // at the corners on the common edge
        // Two facets on the edge (0,0,0)-(1,0,0): one in z = 0 (normal +Z), one tilted by the fold
        // (normal (0, sin f, cos f)). Below the 35 degree crease the corners get the bisector,
        // (0, sin f/2, cos f/2): sin 5 = 0.08716, cos 5 = 0.99619.
        QTest::newRow("10 degrees: blended") << 10.0f << QList<float>{0, 0.08716f, 0.99619f};
        QTest::newRow("80 degrees: kept sharp") << 80.0f << QList<float>{0, 0, 1};
    }

    void smoothNormals()
    {
        QFETCH(float, foldDeg);
        QFETCH(QList<float>, sharedNormal);
        const float h = std::tan(foldDeg * float(M_PI) / 180.0f);
        Mesh m;
        m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, -1, h}};
        m.normals.assign(6, QVector3D(0, 0, 1)); // what a file may hold; recomputed from the facets
        const Mesh s = withSmoothNormals(m, 35.0f);
        QVERIFY2((s.normals[0] - vec(sharedNormal)).length() < 1e-4f, qPrintable(QStringLiteral("%1 %2 %3")
                                                                                     .arg(s.normals[0].x())
                                                                                     .arg(s.normals[0].y())
                                                                                     .arg(s.normals[0].z())));
        QVERIFY((s.normals[1] - vec(sharedNormal)).length() < 1e-4f);
        QVERIFY((s.normals[2] - QVector3D(0, 0, 1)).length() < 1e-6f); // not on the edge: its own facet's
        QCOMPARE(s.positions, m.positions);
    }

    void missingFile()
    {
        const QString path = QStringLiteral("/nonexistent/3Dмодели/FlanM_VilkaKV.stl");
        const StlLoad r = loadStlFile(path);
        QVERIFY(!r);
        QCOMPARE(
            r.failure().text,
            QStringLiteral("Не удалось открыть файл модели \"/nonexistent/3Dмодели/FlanM_VilkaKV.stl\"."));
        QCOMPARE(r.failure().kind, Failure::Kind::Missing);
        QVERIFY(!r.failure().detail.isEmpty()); // the system's words, on request
    }

    // The shipped models: closed, outward, and where the joint's dimensions put them (mm, by the
    // generator's parameters: flange diameter 150 with a 4 mm spigot at -116, ears reaching 26
    // beyond the cross's centre, cups ending at 54, the driven yoke's tube ending at 135), in the
    // files' unit of 0.25 mm: 4 units a millimetre.
    void shippedModels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<float>>("lo");
        QTest::addColumn<QList<float>>("hi");
        QTest::newRow("flange yoke") << QStringLiteral("FlanM_VilkaKV.stl") << QList<float>{-116, -75, -75}
                                     << QList<float>{26, 75, 75};
        // The cups (radius 17.5 about Y and Z) are the cross's widest part along X; the nipple ends at 21.
        QTest::newRow("cross") << QStringLiteral("KrestovinaKV.stl") << QList<float>{-17.5, -54, -54}
                               << QList<float>{21, 54, 54};
        // In its own frame: the joint's (X, Y, Z) is the file's (X, Z, -Y), so the ears (joint Z +-50)
        // lie on the file's Y and the tube's radius 40.5 bead on the file's Z.
        QTest::newRow("driven yoke") << QStringLiteral("VilkaKV.stl") << QList<float>{-26, -50, -40.5f}
                                     << QList<float>{135, 50, 40.5f};
    }

    void shippedModels()
    {
        QFETCH(QString, file);
        QFETCH(QList<float>, lo);
        const QVector3D boundsLo = vec(lo) * 4;
        QFETCH(QList<float>, hi);
        const QVector3D boundsHi = vec(hi) * 4;
        const StlLoad r = loadStlFile(QStringLiteral(KARDVAL_SOURCE_DIR "/data/models/") + file);
        QVERIFY2(r, qPrintable(failureText(r)));
        const Mesh& m = r.value();
        QVERIFY(m.triangleCount() > 1000);
        QVERIFY2((m.boundsMin - boundsLo).length() < 0.01f && (m.boundsMax - boundsHi).length() < 0.01f,
                 qPrintable(QStringLiteral("bounds (%1 %2 %3)..(%4 %5 %6)")
                                .arg(m.boundsMin.x())
                                .arg(m.boundsMin.y())
                                .arg(m.boundsMin.z())
                                .arg(m.boundsMax.x())
                                .arg(m.boundsMax.y())
                                .arg(m.boundsMax.z())));
        // Closed and consistently oriented: every directed edge is met once, backwards.
        std::map<std::tuple<float, float, float, float, float, float>, int> edges;
        double volume = 0;
        for (std::size_t t = 0; t < m.triangleCount(); ++t) {
            const QVector3D* v = &m.positions[3 * t];
            for (int k = 0; k < 3; ++k) {
                const QVector3D a = v[k], b = v[(k + 1) % 3];
                ++edges[{a.x(), a.y(), a.z(), b.x(), b.y(), b.z()}];
            }
            volume += QVector3D::dotProduct(v[0], QVector3D::crossProduct(v[1], v[2])) / 6.0;
        }
        for (const auto& [e, n] : edges) {
            const auto [ax, ay, az, bx, by, bz] = e;
            const auto back = edges.find({bx, by, bz, ax, ay, az});
            QVERIFY2(n == 1 && back != edges.end() && back->second == 1,
                     qPrintable(QStringLiteral("open edge at (%1 %2 %3)").arg(ax).arg(ay).arg(az)));
        }
        QVERIFY2(volume > 0, "the faces point inward");
    }
};

QTEST_APPLESS_MAIN(TestView3dStl)
#include "tst_view3d_stl.moc"
