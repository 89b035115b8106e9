#include "stlreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

QString damaged(const QString& file, const QString& what)
{
    return QCoreApplication::translate("StlReader", "Файл модели \"%1\" повреждён: %2").arg(file, what);
}

QString truncated(const QString& file, const QString& what)
{
    return QCoreApplication::translate("StlReader", "Файл модели \"%1\" обрезан: %2").arg(file, what);
}

QString tooLarge(const QString& file, const QString& what)
{
    return QCoreApplication::translate("StlReader", "Файл модели \"%1\" слишком велик: %2").arg(file, what);
}

// A file that is not a model the joint can show (malformed, of another kind, too large).
Failure failure(QString text)
{
    return Failure{Failure::Kind::Unreadable, std::move(text), {}};
}

QString notStl(const QString& file)
{
    return QCoreApplication::translate(
               "StlReader",
               "Файл модели \"%1\" не является файлом STL: это не текст, начинающийся с \"solid\", "
               "и не двоичная модель.")
        .arg(file);
}

// What an ASCII file must begin with: the keyword and a name (the keyword is not translated).
QString solidName()
{
    return QCoreApplication::translate("StlReader", "\"solid имя\"");
}

// Blanks between the words of an ASCII file. NUL is one too: exporters pad a file with NUL bytes
// after "endsolid", up to a block's size.
constexpr auto kBlank = [] {
    std::array<bool, 256> blank{};
    for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v', '\0'})
        blank[c] = true;
    return blank;
}();

bool isBlank(char c)
{
    return kBlank[static_cast<unsigned char>(c)];
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isDigit(char c)
{
    return unsigned(c - '0') < 10;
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

// Length of a UTF-8 byte-order mark at the start, which some editors put before "solid".
std::size_t bomLength(const char* data, std::size_t size)
{
    return size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
}

bool startsWithSolid(const char* data, std::size_t size)
{
    std::size_t i = bomLength(data, size);
    while (i < size && data[i] != '\0' && isBlank(data[i]))
        ++i;
    if (size - i < 5 || !keywordIs(data + i, data + i + 5, "solid"))
        return false;
    return i + 5 == size || isBlank(data[i + 5]);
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

// Gives back what was reserved beyond the size: a copy of exactly that size (shrink_to_fit, with
// the huge-page advice for the new buffer).
void fitCapacity(std::vector<QVector3D>& v)
{
    if (v.capacity() == v.size())
        return;
    std::vector<QVector3D> exact;
    exact.reserve(v.size());
    adviseHugePages(exact.data(), v.size() * sizeof(QVector3D));
    exact.assign(v.begin(), v.end());
    v.swap(exact);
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
        // The corners must be finite (an exponent of all ones is an infinity or a NaN); a normal that
        // is not is replaced by the face's, as a zero one.
        bool finite = true;
        for (int i = 3; i < 12; ++i)
            finite &= (bits[i] & 0x7F800000u) != 0x7F800000u;
        if (!finite)
            return failure(
                damaged(file, QCoreApplication::translate(
                                  "StlReader", "треугольник %1 содержит нечисловое или бесконечное значение.")
                                  .arg(t + 1)));
        float v[12];
        std::memcpy(v, bits, sizeof v);
        mesh.positions.emplace_back(v[3], v[4], v[5]);
        mesh.positions.emplace_back(v[6], v[7], v[8]);
        mesh.positions.emplace_back(v[9], v[10], v[11]);
        finishFacet(mesh, v[0], v[1], v[2]);
    }
    mesh.updateBounds();
    return mesh;
}

// ---- ASCII ----

// One word of an ASCII file and the line it stands on (lines end at LF, CR LF or a lone CR).
struct Word {
    const char* b = nullptr;
    const char* e = nullptr;
    std::uint64_t line = 0;
};

template <std::size_t N> bool keywordIs(const Word& w, const char (&kw)[N])
{
    return keywordIs(w.b, w.e, kw);
}

// The words of an ASCII file, read one after another whatever the lines: some exporters write a
// whole facet, or the whole file, on one line.
class Words {
public:
    Words(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    /// The next word, or false at the end of the text.
    bool next(Word& w)
    {
        const char* p = m_p;
        for (;; ++p) {
            if (p == m_end) {
                m_p = p;
                return false;
            }
            if (!isBlank(*p))
                break;
            if (*p == '\n' || (*p == '\r' && (p + 1 == m_end || p[1] != '\n')))
                ++m_line;
        }
        w.b = p;
        while (p < m_end && !isBlank(*p))
            ++p;
        w.e = p;
        w.line = m_lastLine = m_line;
        m_p = p;
        return true;
    }

    /// The next word if it stands on `line`; otherwise false, and nothing is read.
    bool nextOnLine(std::uint64_t line, Word& w)
    {
        Words probe = *this;
        if (!probe.next(w) || w.line != line)
            return false;
        *this = probe;
        return true;
    }

    /// Whether the next word stands on `line` and is the keyword.
    template <std::size_t N> bool nextIs(std::uint64_t line, const char (&kw)[N]) const
    {
        Words probe = *this;
        Word w;
        return probe.nextOnLine(line, w) && keywordIs(w, kw);
    }

    /// The line of the last word read (0 before the first).
    std::uint64_t lastLine() const { return m_lastLine; }

private:
    const char* m_p;
    const char* m_end;
    std::uint64_t m_line = 1;
    std::uint64_t m_lastLine = 0;
};

// "endsolid", or "end solid" as some exporters write it; reads the second word of the latter.
bool endsSolid(const Word& w, Words& words)
{
    if (keywordIs(w, "endsolid"))
        return true;
    Word second;
    return keywordIs(w, "end") && words.nextIs(w.line, "solid") && words.nextOnLine(w.line, second);
}

// Whether w begins a facet or the solid's end (the name of a solid ends there).
bool startsFacetOrEnd(const Word& w, const Words& words)
{
    return keywordIs(w, "endsolid") || (keywordIs(w, "facet") && words.nextIs(w.line, "normal"))
           || (keywordIs(w, "end") && words.nextIs(w.line, "solid"));
}

// The power of ten of a decimal numeral's first significant digit (0.05e-3 gives -5), kept far
// beyond a float's range when the exponent is longer: tells an underflow from an overflow.
long long decimalExponent(const char* p, const char* e)
{
    long long exp10 = 0;
    bool significant = false;
    for (; p < e && isDigit(*p); ++p) {
        if (significant)
            ++exp10;
        else
            significant = *p != '0';
    }
    if (p < e && *p == '.')
        for (++p; p < e && isDigit(*p); ++p)
            if (!significant) {
                --exp10;
                significant = *p != '0';
            }
    if (p < e && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p < e && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        long long value = 0;
        for (; p < e && isDigit(*p); ++p)
            value = std::min(value * 10 + (*p - '0'), 1'000'000'000LL);
        exp10 += negative ? -value : value;
    }
    return exp10;
}

// How Microsoft's C library prints a NaN or an infinity: "1.#INF00", "-1.#IND00", "1.#QNAN0"
// (the sign already taken off).
bool isMsvcNonFinite(const char* p, const char* e)
{
    const char* q = p;
    while (q < e && isDigit(*q))
        ++q;
    if (q == p || e - q < 2 || q[0] != '.' || q[1] != '#')
        return false;
    q += 2;
    const char* word = q;
    while (q < e && !isDigit(*q))
        ++q;
    if (!keywordIs(word, q, "inf") && !keywordIs(word, q, "ind") && !keywordIs(word, q, "qnan")
        && !keywordIs(word, q, "snan"))
        return false;
    while (q < e && isDigit(*q))
        ++q;
    return q == e;
}

// The usual exporter's number (at most 19 digits and a small exponent, no sign) by one correctly
// rounded operation on exact doubles. That double rounds to the float strtof gives unless it lies
// exactly halfway between two floats (a float's halfway point nearer to the text would be a nearer
// double): false then, outside the floats' normal range and for any other form.
bool parseFast(const char* p, const char* e, float& out)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t mantissa = 0;
    int digits = 0, exp10 = 0;
    bool any = false;
    for (; p < e && isDigit(*p); ++p, any = true) {
        if (mantissa == 0 && *p == '0')
            continue;
        if (++digits > 19)
            return false;
        mantissa = mantissa * 10 + unsigned(*p - '0');
    }
    if (p < e && *p == '.') {
        for (++p; p < e && isDigit(*p); ++p, any = true) {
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
        for (; p < e && isDigit(*p); ++p)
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
    if (mantissa == 0) {
        out = 0;
        return true;
    }
    if (exp10 < -22 || exp10 > 22)
        return false;
    const double m = double(mantissa);
    const double d = exp10 < 0 ? m / kPow10[-exp10] : m * kPow10[exp10];
    if (!(d >= double(FLT_MIN) && d <= double(FLT_MAX)))
        return false;
    // The 29 bits a float drops: exactly the half of its last place is a tie.
    if ((std::bit_cast<std::uint64_t>(d) & 0x1FFFFFFFu) == 0x10000000u)
        return false;
    out = float(d);
    return true;
}

enum class Real { Finite, NonFinite, Invalid };

// The whole token as a float, as strtof reads it: correctly rounded, a magnitude below the smallest
// float read as zero of its sign, one at or beyond float's overflow threshold NonFinite, as are
// NaN and the infinities in their C and Microsoft spellings. One sign at most.
Real parseReal(const char* b, const char* e, float& out)
{
    bool negative = false;
    if (b < e && (*b == '+' || *b == '-'))
        negative = *b++ == '-';
    if (b == e || *b == '+' || *b == '-')
        return Real::Invalid;
    float f;
    if (parseFast(b, e, f)) {
        out = negative ? -f : f;
        return Real::Finite;
    }
    const auto [ptr, ec] = std::from_chars(b, e, f, std::chars_format::general);
    if (ptr == e && ec == std::errc()) {
        out = negative ? -f : f;
        return std::isfinite(f) ? Real::Finite : Real::NonFinite;
    }
    if (ptr == e && ec == std::errc::result_out_of_range) {
        if (decimalExponent(b, e) >= 0)
            return Real::NonFinite;
        out = negative ? -0.0f : 0.0f;
        return Real::Finite;
    }
    return isMsvcNonFinite(b, e) ? Real::NonFinite : Real::Invalid;
}

StlLoad parseAscii(const char* data, std::size_t size, const QString& file)
{
    Mesh mesh;
    // Exporters write some 200-270 bytes of text a facet (the shortest possible is about 90):
    // reserve for one per 128 bytes, bounded by the file's size, let a denser file grow, and give
    // back what is left over at the end.
    reserveMesh(mesh, size / 128);
    const std::size_t bom = bomLength(data, size);
    Words words(data + bom, data + size);

    auto fail = [&](std::uint64_t line, const QString& expected) {
        return failure(damaged(
            file,
            QCoreApplication::translate("StlReader", "строка %1: ожидалось %2.").arg(line).arg(expected)));
    };
    auto cutOff = [&] {
        return failure(
            truncated(file, QCoreApplication::translate("StlReader", "после строки %1 нет \"endsolid\".")
                                .arg(words.lastLine())));
    };
    static constexpr char kFacet[] = "\"facet normal nx ny nz\"";
    static constexpr char kVertex[] = "\"vertex x y z\"";

    Word w, k;
    bool have = words.next(w);
    if (!have)
        return fail(1, solidName());
    // A file may hold several solids one after another; their triangles are joined.
    for (bool first = true; have; first = false) {
        if (!keywordIs(w, "solid"))
            return fail(w.line,
                        first ? solidName()
                              : QCoreApplication::translate("StlReader", "\"solid имя\" или конец файла"));
        // The name: the rest of the line, unless a facet or the end follows on it.
        const std::uint64_t solidLine = w.line;
        while ((have = words.next(w)) && w.line == solidLine && !startsFacetOrEnd(w, words)) {
        }
        for (;;) {
            if (!have)
                return cutOff();
            if (endsSolid(w, words))
                break;
            // Each keyword's numbers stand on its line, so a missing one is reported there.
            const std::uint64_t line = w.line;
            if (!keywordIs(w, "facet") || !words.nextOnLine(line, k) || !keywordIs(k, "normal"))
                return fail(line, QString::fromLatin1(kFacet));
            float normal[3];
            for (float& n : normal) {
                if (!words.nextOnLine(line, k))
                    return fail(line, QString::fromLatin1(kFacet));
                const Real r = parseReal(k.b, k.e, n);
                if (r == Real::Invalid)
                    return fail(line, QString::fromLatin1(kFacet));
                if (r == Real::NonFinite)
                    n = std::numeric_limits<float>::quiet_NaN(); // the face's normal replaces it
            }
            if (mesh.positions.size() / 3 >= kStlMaxTriangles)
                return failure(
                    tooLarge(file, QCoreApplication::translate("StlReader", "больше %1 треугольников.")
                                       .arg(kStlMaxTriangles)));
            if (!words.next(k))
                return cutOff();
            if (!keywordIs(k, "outer") || !words.nextIs(k.line, "loop") || !words.nextOnLine(k.line, k))
                return fail(k.line, QString::fromLatin1("\"outer loop\""));
            for (int corner = 0; corner < 3; ++corner) {
                if (!words.next(k))
                    return cutOff();
                const std::uint64_t vertexLine = k.line;
                if (!keywordIs(k, "vertex"))
                    return fail(vertexLine, QString::fromLatin1(kVertex));
                float v[3];
                for (float& c : v)
                    if (!words.nextOnLine(vertexLine, k) || parseReal(k.b, k.e, c) != Real::Finite)
                        return fail(vertexLine, QString::fromLatin1(kVertex));
                mesh.positions.emplace_back(v[0], v[1], v[2]);
            }
            if (!words.next(k))
                return cutOff();
            if (!keywordIs(k, "endloop"))
                return fail(k.line, QString::fromLatin1("\"endloop\""));
            if (!words.next(k))
                return cutOff();
            if (!keywordIs(k, "endfacet"))
                return fail(k.line, QString::fromLatin1("\"endfacet\""));
            finishFacet(mesh, normal[0], normal[1], normal[2]);
            have = words.next(w);
        }
        // The end's name: the rest of its line.
        const std::uint64_t endLine = words.lastLine();
        while ((have = words.next(w)) && w.line == endLine) {
        }
    }
    fitCapacity(mesh.positions);
    fitCapacity(mesh.normals);
    mesh.updateBounds();
    return mesh;
}

// ---- telling the kinds apart ----

// What a binary file may carry after its last facet: fewer bytes than a facet (an exporter's stray
// byte or two), or padding of NUL bytes and blanks of any length.
bool acceptableTail(const unsigned char* p, std::size_t n)
{
    return n < 50 || std::all_of(p, p + n, [](unsigned char c) { return isBlank(char(c)); });
}

// A file of another kind picked by mistake, known by its first bytes: pictures, zip archives
// (3MF models, office documents), PDF.
bool hasForeignSignature(const unsigned char* p, std::size_t n)
{
    static constexpr std::string_view kSignatures[] = {
        {"\x89PNG\r\n\x1A\n", 8}, {"\xFF\xD8\xFF", 3}, {"GIF8", 4}, {"PK\x03\x04", 4}, {"%PDF-", 5}};
    const std::string_view head(reinterpret_cast<const char*>(p), n);
    return std::any_of(std::begin(kSignatures), std::end(kSignatures),
                       [&](std::string_view s) { return head.substr(0, s.size()) == s; });
}

// Text as far as its first bytes show: no control bytes but blanks (bytes above 127 are letters of
// UTF-8 or of a Cyrillic code page).
bool looksLikeText(const unsigned char* p, std::size_t n)
{
    return std::all_of(p, p + std::min<std::size_t>(n, 512), [](unsigned char c) {
        return (c >= 0x20 && c != 0x7F) || (c != '\0' && isBlank(char(c)));
    });
}

StlLoad parseBinaryChecked(const unsigned char* bytes, std::uint64_t count, const QString& file)
{
    if (count > kStlMaxTriangles)
        return failure(tooLarge(
            file, QCoreApplication::translate("StlReader", "%1 треугольников (допустимо не более %2).")
                      .arg(count)
                      .arg(kStlMaxTriangles)));
    return parseBinary(bytes, count, file);
}

} // namespace

StlLoad parseStl(const char* data, std::size_t size, const QString& file)
{
    if (size == 0)
        return failure(QCoreApplication::translate("StlReader", "Файл модели \"%1\" пуст.").arg(file));
    if (std::uint64_t(size) > std::uint64_t(kStlMaxBytes))
        return failure(
            tooLarge(file, QCoreApplication::translate("StlReader", "%1 байт (допустимо не более %2).")
                               .arg(size)
                               .arg(kStlMaxBytes)));

    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const bool solid = startsWithSolid(data, size);
    if (size >= 84) {
        const std::uint64_t count = std::uint64_t(bytes[80]) | std::uint64_t(bytes[81]) << 8
                                    | std::uint64_t(bytes[82]) << 16 | std::uint64_t(bytes[83]) << 24;
        const std::uint64_t expected = 84 + 50 * count; // at most 84 + 50 x (2^32 - 1): no overflow
        // The count's facets are in the file, and what follows them is padding or a stray byte.
        const bool fits = expected <= size && acceptableTail(bytes + expected, size - expected);
        if (expected == size || (fits && !solid))
            return parseBinaryChecked(bytes, count, file);
        if (solid) {
            // Many binary files begin with "solid" too: the text is tried first, the body after.
            StlLoad text = parseAscii(data, size, file);
            if (text || !fits)
                return text;
            return parseBinaryChecked(bytes, count, file);
        }
        // A count that no file within the size limit could hold is no count at all.
        if (hasForeignSignature(bytes, size) || looksLikeText(bytes, size) || count > kStlMaxTriangles
            || expected > std::uint64_t(kStlMaxBytes))
            return failure(notStl(file));
        const QString what = QCoreApplication::translate(
                                 "StlReader", "заявлено треугольников: %1 (%2 байт), а в файле %3 байт.")
                                 .arg(count)
                                 .arg(expected)
                                 .arg(size);
        return failure(expected > size ? truncated(file, what) : damaged(file, what));
    }
    if (solid)
        return parseAscii(data, size, file);
    if (hasForeignSignature(bytes, size) || looksLikeText(bytes, size))
        return failure(notStl(file));
    return failure(truncated(
        file,
        QCoreApplication::translate("StlReader", "в нём %1 байт, меньше 84-байтного заголовка двоичного STL.")
            .arg(size)));
}

StlLoad readStl(QIODevice& dev, const QString& fileName)
{
    if (!dev.isReadable())
        return failure(
            QCoreApplication::translate("StlReader", "Не удалось открыть файл модели \"%1\".").arg(fileName));
    if (!dev.isSequential() && dev.size() > kStlMaxBytes)
        return failure(
            tooLarge(fileName, QCoreApplication::translate("StlReader", "%1 байт (допустимо не более %2).")
                                   .arg(dev.size())
                                   .arg(kStlMaxBytes)));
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
                return failure(
                    QCoreApplication::translate("StlReader", "Не удалось прочитать файл модели \"%1\".")
                        .arg(fileName));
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
            return failure(
                QCoreApplication::translate("StlReader", "Не удалось прочитать файл модели \"%1\".")
                    .arg(fileName));
        if (got == 0)
            break;
        if (all.size() + got > kStlMaxBytes)
            return failure(tooLarge(
                fileName, QCoreApplication::translate("StlReader", "больше %1 байт.").arg(kStlMaxBytes)));
        all.append(piece, qsizetype(got));
    }
    return parseStl(all.constData(), std::size_t(all.size()), fileName);
}

StlLoad loadStlFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Failure{
            f.exists() ? Failure::Kind::Unreadable : Failure::Kind::Missing,
            QCoreApplication::translate("StlReader", "Не удалось открыть файл модели \"%1\".").arg(path),
            f.errorString()};
    return readStl(f, path);
}
