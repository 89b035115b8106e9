#include "stlreader.h"

#include <QFile>
#include <QIODevice>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

QString damaged(const QString& file, const QString& what)
{
    return QStringLiteral("Файл модели \"%1\" повреждён: %2").arg(file, what);
}

QString truncated(const QString& file, const QString& what)
{
    return QStringLiteral("Файл модели \"%1\" обрезан: %2").arg(file, what);
}

QString tooLarge(const QString& file, const QString& what)
{
    return QStringLiteral("Файл модели \"%1\" слишком велик: %2").arg(file, what);
}

StlLoad failure(QString text)
{
    StlLoad r;
    r.error = std::move(text);
    return r;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Case-insensitive comparison of a token with a lower-case keyword.
template <std::size_t N> bool keywordIs(const char* b, const char* e, const char (&kw)[N])
{
    if (std::size_t(e - b) != N - 1)
        return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (lower(b[i]) != kw[i])
            return false;
    return true;
}

bool startsWithSolid(const char* data, std::size_t size)
{
    std::size_t i = 0;
    while (i < size && (isBlank(data[i]) || data[i] == '\n'))
        ++i;
    if (size - i < 5 || !keywordIs(data + i, data + i + 5, "solid"))
        return false;
    return i + 5 == size || isBlank(data[i + 5]) || data[i + 5] == '\n';
}

// Sets the facet's normal on its three corners: the stored one when it is usable, else the face's.
void finishFacet(Mesh& mesh, float nx, float ny, float nz)
{
    const std::size_t at = mesh.positions.size() - 3;
    const float len2 = nx * nx + ny * ny + nz * nz;
    QVector3D n;
    if (len2 > 1e-24f && len2 <= FLT_MAX) {
        const float inv = 1.0f / std::sqrt(len2);
        n = QVector3D(nx * inv, ny * inv, nz * inv);
    } else {
        n = faceNormal(mesh.positions[at], mesh.positions[at + 1], mesh.positions[at + 2]);
    }
    mesh.normals.push_back(n);
    mesh.normals.push_back(n);
    mesh.normals.push_back(n);
}

// Large buffers are filled once, front to back: ask for huge pages, so that the first touch of a
// 100 MB mesh costs a few dozen page faults instead of tens of thousands.
void adviseHugePages(const void* p, std::size_t bytes)
{
#ifdef __linux__
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

void reserveMesh(Mesh& mesh, std::uint64_t triangles)
{
    mesh.positions.reserve(triangles * 3);
    mesh.normals.reserve(triangles * 3);
    adviseHugePages(mesh.positions.data(), mesh.positions.capacity() * sizeof(QVector3D));
    adviseHugePages(mesh.normals.data(), mesh.normals.capacity() * sizeof(QVector3D));
}

// ---- binary ----

StlLoad parseBinary(const unsigned char* data, std::uint64_t count, const QString& file)
{
    // The count was checked against the size by the caller, so it bounds the allocation.
    Mesh mesh;
    reserveMesh(mesh, count);
    const unsigned char* p = data + 84;
    for (std::uint64_t t = 0; t < count; ++t, p += 50) {
        std::uint32_t bits[12];
        std::memcpy(bits, p, sizeof bits);
        if constexpr (std::endian::native == std::endian::big)
            for (std::uint32_t& b : bits)
                b = (b >> 24) | ((b >> 8) & 0xFF00u) | ((b << 8) & 0xFF0000u) | (b << 24);
        // An exponent of all ones is an infinity or a NaN.
        bool finite = true;
        for (std::uint32_t b : bits)
            finite &= (b & 0x7F800000u) != 0x7F800000u;
        if (!finite)
            return failure(damaged(
                file,
                QStringLiteral("треугольник %1 содержит нечисловое или бесконечное значение.").arg(t + 1)));
        float v[12];
        std::memcpy(v, bits, sizeof v);
        mesh.positions.emplace_back(v[3], v[4], v[5]);
        mesh.positions.emplace_back(v[6], v[7], v[8]);
        mesh.positions.emplace_back(v[9], v[10], v[11]);
        finishFacet(mesh, v[0], v[1], v[2]);
    }
    mesh.updateBounds();
    StlLoad r;
    r.mesh = std::move(mesh);
    return r;
}

// ---- ASCII ----

struct Line {
    const char* tok[8];
    const char* tokEnd[8];
    int count = 0; // tokens found, capped at 8 (more are only counted as "too many")
};

// Splits [b, e) into blank-separated tokens.
void tokenize(const char* b, const char* e, Line& line)
{
    line.count = 0;
    const char* p = b;
    while (p < e) {
        while (p < e && isBlank(*p))
            ++p;
        if (p == e)
            break;
        const char* s = p;
        while (p < e && !isBlank(*p))
            ++p;
        if (line.count < 8) {
            line.tok[line.count] = s;
            line.tokEnd[line.count] = p;
        }
        ++line.count;
        if (line.count > 8)
            line.count = 9; // enough to be wrong for every keyword
    }
}

// The usual case of an exporter's number, at most 19 digits and a small exponent, read exactly
// (the digits and the power of ten are both exact doubles); false for anything else.
bool parseSimple(const char* p, const char* e, double& out)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool negative = false;
    if (p < e && *p == '-') {
        negative = true;
        ++p;
    }
    std::uint64_t mantissa = 0;
    int digits = 0, exp10 = 0;
    bool any = false;
    for (; p < e && unsigned(*p - '0') < 10; ++p, any = true) {
        if (mantissa == 0 && *p == '0')
            continue;
        if (++digits > 19)
            return false;
        mantissa = mantissa * 10 + unsigned(*p - '0');
    }
    if (p < e && *p == '.') {
        for (++p; p < e && unsigned(*p - '0') < 10; ++p, any = true) {
            if (mantissa == 0 && *p == '0') {
                --exp10;
                continue;
            }
            if (++digits > 19)
                return false;
            mantissa = mantissa * 10 + unsigned(*p - '0');
            --exp10;
        }
    }
    if (!any)
        return false;
    if (p < e && (*p == 'e' || *p == 'E')) {
        ++p;
        bool expNegative = false;
        if (p < e && (*p == '+' || *p == '-'))
            expNegative = *p++ == '-';
        int value = 0, expDigits = 0;
        for (; p < e && unsigned(*p - '0') < 10; ++p)
            if (++expDigits > 4)
                return false;
            else
                value = value * 10 + (*p - '0');
        if (expDigits == 0)
            return false;
        exp10 += expNegative ? -value : value;
    }
    if (p != e || mantissa > (std::uint64_t(1) << 53))
        return false;
    if (mantissa == 0)
        exp10 = 0;
    if (exp10 < -22 || exp10 > 22)
        return false;
    const double m = double(mantissa);
    out = exp10 < 0 ? m / kPow10[-exp10] : m * kPow10[exp10];
    if (negative)
        out = -out;
    return true;
}

// A finite real that fits a float; the whole token must be the number.
bool parseNumber(const char* b, const char* e, float& out)
{
    if (b < e && *b == '+')
        ++b;
    if (b == e || *b == '+')
        return false;
    double d;
    if (!parseSimple(b, e, d)) {
        const auto [ptr, ec] = std::from_chars(b, e, d, std::chars_format::general);
        if (ec != std::errc() || ptr != e)
            return false;
    }
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX))
        return false;
    out = float(d);
    return true;
}

StlLoad parseAscii(const char* data, std::size_t size, const QString& file)
{
    enum class Expect { Solid, FacetOrEnd, OuterLoop, Vertex, EndLoop, EndFacet, AfterEnd };
    Expect expect = Expect::Solid;
    int vertexInLoop = 0;
    float normal[3] = {0, 0, 0};
    Mesh mesh;
    // Exporters write some 200-270 bytes of text a facet (the shortest possible is about 90):
    // reserve for one per 128 bytes, bounded by the file's size, and let a denser file grow.
    reserveMesh(mesh, size / 128);
    Line line;
    std::uint64_t lineNo = 0;

    const char* p = data;
    const char* end = data + size;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* le = nl ? nl : end;
        ++lineNo;
        tokenize(p, le, line);
        p = nl ? nl + 1 : end;
        if (line.count == 0)
            continue;

        const char* k = line.tok[0];
        const char* ke = line.tokEnd[0];
        auto fail = [&](const char* expected) {
            return failure(damaged(
                file,
                QStringLiteral("строка %1: ожидалось %2.").arg(lineNo).arg(QString::fromUtf8(expected))));
        };
        switch (expect) {
        case Expect::Solid:
        case Expect::AfterEnd:
            // A file may hold several solids one after another; their triangles are joined.
            if (!keywordIs(k, ke, "solid"))
                return fail(expect == Expect::Solid ? "\"solid имя\"" : "\"solid имя\" или конец файла");
            expect = Expect::FacetOrEnd;
            break;
        case Expect::FacetOrEnd:
            if (keywordIs(k, ke, "endsolid")) {
                expect = Expect::AfterEnd;
                break;
            }
            if (line.count != 5 || !keywordIs(k, ke, "facet")
                || !keywordIs(line.tok[1], line.tokEnd[1], "normal"))
                return fail("\"facet normal nx ny nz\"");
            for (int i = 0; i < 3; ++i)
                if (!parseNumber(line.tok[2 + i], line.tokEnd[2 + i], normal[i]))
                    return fail("\"facet normal nx ny nz\"");
            if (mesh.positions.size() / 3 >= kStlMaxTriangles)
                return failure(
                    tooLarge(file, QStringLiteral("больше %1 треугольников.").arg(kStlMaxTriangles)));
            expect = Expect::OuterLoop;
            break;
        case Expect::OuterLoop:
            if (line.count != 2 || !keywordIs(k, ke, "outer")
                || !keywordIs(line.tok[1], line.tokEnd[1], "loop"))
                return fail("\"outer loop\"");
            vertexInLoop = 0;
            expect = Expect::Vertex;
            break;
        case Expect::Vertex: {
            if (line.count != 4 || !keywordIs(k, ke, "vertex"))
                return fail("\"vertex x y z\"");
            float v[3];
            for (int i = 0; i < 3; ++i)
                if (!parseNumber(line.tok[1 + i], line.tokEnd[1 + i], v[i]))
                    return fail("\"vertex x y z\"");
            mesh.positions.emplace_back(v[0], v[1], v[2]);
            if (++vertexInLoop == 3)
                expect = Expect::EndLoop;
            break;
        }
        case Expect::EndLoop:
            if (line.count != 1 || !keywordIs(k, ke, "endloop"))
                return fail("\"endloop\"");
            expect = Expect::EndFacet;
            break;
        case Expect::EndFacet:
            if (line.count != 1 || !keywordIs(k, ke, "endfacet"))
                return fail("\"endfacet\"");
            finishFacet(mesh, normal[0], normal[1], normal[2]);
            expect = Expect::FacetOrEnd;
            break;
        }
    }
    if (expect != Expect::AfterEnd)
        return failure(truncated(file, QStringLiteral("после строки %1 нет \"endsolid\".").arg(lineNo)));
    mesh.updateBounds();
    StlLoad r;
    r.mesh = std::move(mesh);
    return r;
}

} // namespace

StlLoad parseStl(const char* data, std::size_t size, const QString& file)
{
    if (size == 0)
        return failure(QStringLiteral("Файл модели \"%1\" пуст.").arg(file));
    if (std::uint64_t(size) > std::uint64_t(kStlMaxBytes))
        return failure(
            tooLarge(file, QStringLiteral("%1 байт (допустимо не более %2).").arg(size).arg(kStlMaxBytes)));

    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (size >= 84) {
        const std::uint64_t count = std::uint64_t(bytes[80]) | std::uint64_t(bytes[81]) << 8
                                    | std::uint64_t(bytes[82]) << 16 | std::uint64_t(bytes[83]) << 24;
        const std::uint64_t expected = 84 + 50 * count; // at most 84 + 50 x (2^32 - 1): no overflow
        if (expected == size) {
            if (count > kStlMaxTriangles)
                return failure(tooLarge(file, QStringLiteral("%1 треугольников (допустимо не более %2).")
                                                  .arg(count)
                                                  .arg(kStlMaxTriangles)));
            return parseBinary(bytes, count, file);
        }
        if (!startsWithSolid(data, size)) {
            const QString what = QStringLiteral("заявлено треугольников: %1 (%2 байт), а в файле %3 байт.")
                                     .arg(count)
                                     .arg(expected)
                                     .arg(size);
            return failure(expected > size ? truncated(file, what) : damaged(file, what));
        }
        return parseAscii(data, size, file);
    }
    if (startsWithSolid(data, size))
        return parseAscii(data, size, file);
    return failure(truncated(
        file, QStringLiteral("в нём %1 байт, меньше 84-байтного заголовка двоичного STL.").arg(size)));
}

StlLoad readStl(QIODevice& dev, const QString& fileName)
{
    if (!dev.isReadable())
        return failure(QStringLiteral("Не удалось открыть файл модели \"%1\".").arg(fileName));
    if (!dev.isSequential() && dev.size() > kStlMaxBytes)
        return failure(tooLarge(
            fileName, QStringLiteral("%1 байт (допустимо не более %2).").arg(dev.size()).arg(kStlMaxBytes)));
    if (!dev.isSequential()) {
        // A file: one buffer of its size, filled by reads until the end. The file is copied rather
        // than mapped, so another program shortening it meanwhile cannot bring the window down.
        const qint64 size = dev.size() - dev.pos();
        if (size <= 0)
            return parseStl(nullptr, 0, fileName);
        std::unique_ptr<char[]> buffer(new char[std::size_t(size)]);
        adviseHugePages(buffer.get(), std::size_t(size));
        qint64 have = 0;
        while (have < size) {
            const qint64 got = dev.read(buffer.get() + have, size - have);
            if (got < 0)
                return failure(QStringLiteral("Не удалось прочитать файл модели \"%1\".").arg(fileName));
            if (got == 0)
                break; // shorter than announced: parse what there is
            have += got;
        }
        return parseStl(buffer.get(), std::size_t(have), fileName);
    }
    // A stream: bounded pieces, so that one longer than the limit still stops there.
    QByteArray all;
    char piece[1 << 16];
    for (;;) {
        const qint64 got = dev.read(piece, sizeof piece);
        if (got < 0)
            return failure(QStringLiteral("Не удалось прочитать файл модели \"%1\".").arg(fileName));
        if (got == 0)
            break;
        if (all.size() + got > kStlMaxBytes)
            return failure(tooLarge(fileName, QStringLiteral("больше %1 байт.").arg(kStlMaxBytes)));
        all.append(piece, qsizetype(got));
    }
    return parseStl(all.constData(), std::size_t(all.size()), fileName);
}

StlLoad loadStlFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Не удалось открыть файл модели \"%1\".").arg(path));
    return readStl(f, path);
}
