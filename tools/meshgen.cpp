// Writes the three parts of the first universal joint as binary STL files in the scene's unit of
// 0.25 mm (the dimensions below are in millimetres, multiplied by kUnitsPerMm on writing), in the
// joint's common frame: shaft along X, joint centre at the origin, Y up.
//   FlanM_VilkaKV.stl  driving flange yoke on -X: bolt flange with six holes, hub, two ears along +-Y
//   KrestovinaKV.stl   the cross: body, four trunnions along +-Y and +-Z with seals and bearing cups
//   VilkaKV.stl        driven weld yoke on +X: ears along +-Z, neck and a tube stub; written in its
//                      object's own frame (the scene gives that object direction (0, 1, 0) and
//                      up (0, 0, -1)), so its file is the joint-frame part turned back by that.
// Every part is a set of closed, outward-oriented shells; the program checks that before writing.
//
// Usage: kardval-meshgen OUTPUT_DIR

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPointF>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Scene units per millimetre. The viewer's camera stands 600 units from the joint with a wide lens:
// at 4 units a millimetre the joint spans about half the viewer's width from there. A power of two,
// so the written corners are the millimetre ones scaled exactly and the shells stay closed.
constexpr float kUnitsPerMm = 4.0f;

// ---- joint dimensions, mm ----
constexpr float kCupRadius = 17.5f;      // bearing cup, diameter 35
constexpr float kCupOuter = 54.0f;       // cup end from the centre: trunnion span 108
constexpr float kCupInner = 33.0f;       // where the cup starts on the trunnion
constexpr float kTrunnionRadius = 11.0f; // trunnion diameter 22
constexpr float kSealRadius = 15.0f;
constexpr float kBoreRadius = 18.5f;                  // the ears' bores: 1 mm round the cup shows its outline
constexpr float kEarInner = 36.0f, kEarOuter = 50.0f; // ears' faces from the centre
constexpr float kEarHalfWidth = 26.0f;                // ear half width and the radius of its round end
constexpr float kEarLength = 55.0f;                   // ear from the bore's centre to the yoke's bridge
constexpr int kRound = 64;                            // segments of a full circle

struct Tri {
    QVector3D a, b, c;
};

struct Part {
    std::vector<Tri> tris;
    // Shells added so far end at these triangle indices (for the checks).
    std::vector<std::size_t> shellEnds;

    void tri(const QVector3D& a, const QVector3D& b, const QVector3D& c) { tris.push_back({a, b, c}); }
    // a, b, c, d counter-clockwise seen from outside.
    void quad(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d)
    {
        tri(a, b, c);
        tri(a, c, d);
    }
    void endShell() { shellEnds.push_back(tris.size()); }
};

// Right-handed frame around an axis: e1 x e2 = axis.
void frameOf(const QVector3D& axis, QVector3D& e1, QVector3D& e2)
{
    const QVector3D helper = std::fabs(axis.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    e1 = QVector3D::crossProduct(helper, axis).normalized();
    e2 = QVector3D::crossProduct(axis, e1).normalized();
}

std::vector<QVector3D> ring(const QVector3D& centre, const QVector3D& e1, const QVector3D& e2, float r, int n)
{
    std::vector<QVector3D> pts(n);
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        pts[i] = centre + float(r * std::cos(t)) * e1 + float(r * std::sin(t)) * e2;
    }
    return pts;
}

// A solid cylinder from base along axis (unit) for len, with flat ends.
void cylinder(Part& p, const QVector3D& base, const QVector3D& axis, float r, float len, int n = kRound)
{
    QVector3D e1, e2;
    frameOf(axis, e1, e2);
    const QVector3D top = base + axis * len;
    const auto b = ring(base, e1, e2, r, n);
    const auto t = ring(top, e1, e2, r, n);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        p.quad(b[i], b[j], t[j], t[i]);
        p.tri(top, t[i], t[j]);
        p.tri(base, b[j], b[i]);
    }
    p.endShell();
}

// A hollow cylinder (tube) between radii rIn and rOut.
void tube(Part& p, const QVector3D& base, const QVector3D& axis, float rIn, float rOut, float len,
          int n = kRound)
{
    QVector3D e1, e2;
    frameOf(axis, e1, e2);
    const QVector3D top = base + axis * len;
    const auto ob = ring(base, e1, e2, rOut, n), ot = ring(top, e1, e2, rOut, n);
    const auto ib = ring(base, e1, e2, rIn, n), it = ring(top, e1, e2, rIn, n);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        p.quad(ob[i], ob[j], ot[j], ot[i]);
        p.quad(ib[j], ib[i], it[i], it[j]);
        p.quad(it[i], ot[i], ot[j], it[j]);
        p.quad(ib[j], ob[j], ob[i], ib[i]);
    }
    p.endShell();
}

// An axis-aligned box between lo and hi.
void box(Part& p, const QVector3D& lo, const QVector3D& hi)
{
    auto c = [&](int x, int y, int z) {
        return QVector3D(x ? hi.x() : lo.x(), y ? hi.y() : lo.y(), z ? hi.z() : lo.z());
    };
    p.quad(c(1, 0, 0), c(1, 1, 0), c(1, 1, 1), c(1, 0, 1)); // +X
    p.quad(c(0, 0, 0), c(0, 0, 1), c(0, 1, 1), c(0, 1, 0)); // -X
    p.quad(c(0, 1, 0), c(0, 1, 1), c(1, 1, 1), c(1, 1, 0)); // +Y
    p.quad(c(0, 0, 0), c(1, 0, 0), c(1, 0, 1), c(0, 0, 1)); // -Y
    p.quad(c(0, 0, 1), c(1, 0, 1), c(1, 1, 1), c(0, 1, 1)); // +Z
    p.quad(c(0, 0, 0), c(0, 1, 0), c(1, 1, 0), c(1, 0, 0)); // -Z
    p.endShell();
}

// ---- plates with round holes: a 2D region made of cells, then extruded ----

// One cell: the part of a plate seen from a hole's centre, whose outline is met once by every ray
// from that centre. The strip between the hole and the outline is triangulated ray by ray.
struct Region {
    std::vector<QPointF> pts;
    std::vector<std::array<int, 3>> tris; // counter-clockwise
    std::map<std::pair<long long, long long>, int> index;

    int at(QPointF q)
    {
        // Cells meet on shared outline points: weld them at 1e-4 mm.
        const auto key = std::make_pair(std::llround(q.x() * 1e4), std::llround(q.y() * 1e4));
        auto it = index.find(key);
        if (it != index.end())
            return it->second;
        pts.push_back(q);
        index.emplace(key, int(pts.size()) - 1);
        return int(pts.size()) - 1;
    }

    // hit(phi): distance from the hole's centre to the outline along the ray at angle phi.
    void addCell(QPointF centre, double holeRadius, const std::function<double(double)>& hit,
                 std::vector<double> angles)
    {
        for (int i = 0; i < kRound; ++i)
            angles.push_back(2 * kPi * i / kRound - kPi);
        for (double& a : angles) {
            a = std::remainder(a, 2 * kPi);
            if (a >= kPi - 1e-12) // one turn runs over [-pi, pi)
                a -= 2 * kPi;
        }
        std::sort(angles.begin(), angles.end());
        angles.erase(
            std::unique(angles.begin(), angles.end(), [](double x, double y) { return y - x < 1e-9; }),
            angles.end());
        const std::size_t n = angles.size();
        std::vector<int> in(n), out(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF d(std::cos(angles[i]), std::sin(angles[i]));
            in[i] = at(centre + d * holeRadius);
            out[i] = at(centre + d * hit(angles[i]));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            tris.push_back({in[i], out[i], out[j]});
            tris.push_back({in[i], out[j], in[j]});
        }
    }

    // Extrudes the region between heights h0 < h1 along w = u x v.
    void extrude(Part& p, const QVector3D& u, const QVector3D& v, float h0, float h1) const
    {
        const QVector3D w = QVector3D::crossProduct(u, v);
        auto lift = [&](int i, float h) { return u * float(pts[i].x()) + v * float(pts[i].y()) + w * h; };
        std::map<std::pair<int, int>, int> edges;
        for (const auto& t : tris) {
            p.tri(lift(t[0], h1), lift(t[1], h1), lift(t[2], h1));
            p.tri(lift(t[0], h0), lift(t[2], h0), lift(t[1], h0));
            for (int k = 0; k < 3; ++k)
                ++edges[{t[k], t[(k + 1) % 3]}];
        }
        for (const auto& [e, count] : edges) {
            if (edges.count({e.second, e.first}))
                continue; // inner edge
            p.quad(lift(e.first, h0), lift(e.second, h0), lift(e.second, h1), lift(e.first, h1));
        }
        p.endShell();
    }
};

// Distance along a ray from inside a circle of radius r about the origin to the circle.
double toCircleFar(QPointF o, QPointF d, double r)
{
    const double b = o.x() * d.x() + o.y() * d.y();
    const double c = o.x() * o.x() + o.y() * o.y() - r * r;
    return -b + std::sqrt(std::max(0.0, b * b - c));
}

// An ear: a plate with the bore for a bearing cup at the 2D origin, its straight part running to
// a = -kEarLength... expressed as (along, across): along < 0 toward the yoke's bridge, a round end
// of radius kEarHalfWidth beyond the bore.
Region earOutline(double boreRadius)
{
    Region r;
    const double L = kEarLength, R = kEarHalfWidth;
    // 2D coordinates: x = across the ear, y = along it (toward the bridge is -y).
    auto hit = [L, R](double phi) {
        const double dx = std::cos(phi), dy = std::sin(phi);
        if (dy >= 0)
            return R;
        double t = L / -dy;
        if (std::fabs(dx) > 1e-12)
            t = std::min(t, R / std::fabs(dx));
        return t;
    };
    r.addCell(QPointF(0, 0), boreRadius, hit, {0.0, kPi, std::atan2(-L, R), std::atan2(-L, -R)});
    return r;
}

// The bolt flange: a ring from rIn to rOut with `holes` bolt holes of radius holeR on radius pcd,
// one cell per hole.
Region boltFlange(double rIn, double rOut, int holes, double pcd, double holeR)
{
    Region r;
    const double half = kPi / holes;
    for (int k = 0; k < holes; ++k) {
        const double rot = 2 * kPi * k / holes;
        const double cr = std::cos(rot), sr = std::sin(rot);
        auto toWorld = [&](QPointF q) { return QPointF(q.x() * cr - q.y() * sr, q.x() * sr + q.y() * cr); };
        const QPointF hole(pcd, 0);
        // In the sector's own frame: spans -half..half about +x.
        auto hit = [&](double phi) {
            const QPointF d(std::cos(phi), std::sin(phi));
            double best = toCircleFar(hole, d, rOut);
            // The inner circle, met first from outside it.
            const double b = hole.x() * d.x() + hole.y() * d.y();
            const double c = hole.x() * hole.x() + hole.y() * hole.y() - rIn * rIn;
            const double disc = b * b - c;
            if (disc >= 0) {
                const double t = -b - std::sqrt(disc);
                if (t > 0)
                    best = std::min(best, t);
            }
            for (int s : {-1, 1}) {
                const QPointF l(std::cos(half), s * std::sin(half));
                const double cross = l.x() * d.y() - l.y() * d.x();
                if (std::fabs(cross) < 1e-12)
                    continue;
                const double t = (hole.x() * l.y() - hole.y() * l.x()) / cross;
                const QPointF q = hole + d * t;
                if (t > 0 && q.x() * l.x() + q.y() * l.y() > 0)
                    best = std::min(best, t);
            }
            return best;
        };
        std::vector<double> corners;
        for (double rad : {rIn, rOut})
            for (int s : {-1, 1})
                corners.push_back(std::atan2(s * rad * std::sin(half), rad * std::cos(half) - pcd));
        Region cell;
        cell.addCell(hole, holeR, hit, corners);
        for (const auto& t : cell.tris)
            r.tris.push_back({r.at(toWorld(cell.pts[t[0]])), r.at(toWorld(cell.pts[t[1]])),
                              r.at(toWorld(cell.pts[t[2]]))});
    }
    return r;
}

// ---- the parts ----

const QVector3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

Part flangeYoke()
{
    Part p;
    // Bolt flange facing the gearbox at x = -112..-100: diameter 150, six holes of 13 on 120.
    boltFlange(35, 75, 6, 60, 6.5).extrude(p, Y, Z, -112, -100); // w = Y x Z = X
    // Hub with the centring spigot standing 4 mm proud of the flange.
    cylinder(p, QVector3D(-116, 0, 0), X, 40, 50);
    // Bridge between the ears.
    box(p, QVector3D(-72, -kEarOuter, -kEarHalfWidth), QVector3D(-44, kEarOuter, kEarHalfWidth));
    // Ears along +-Y: 2D x = Z, y = X (so w = Z x X = Y), bore on the cross's Y trunnions.
    const Region ear = earOutline(kBoreRadius);
    ear.extrude(p, Z, X, kEarInner, kEarOuter);
    ear.extrude(p, Z, X, -kEarOuter, -kEarInner);
    return p;
}

Part cross()
{
    Part p;
    box(p, QVector3D(-14, -19, -19), QVector3D(14, 19, 19));
    for (const QVector3D& axis : {Y, -Y, Z, -Z}) {
        cylinder(p, axis * 10.0f, axis, kTrunnionRadius, kCupInner - 10.0f + 2.0f);
        cylinder(p, axis * (kCupInner - 4.0f), axis, kSealRadius, 4.0f);
        cylinder(p, axis * kCupInner, axis, kCupRadius, kCupOuter - kCupInner - 2.0f);
        // The cup's closed end, a little smaller.
        cylinder(p, axis * (kCupOuter - 2.5f), axis, kCupRadius - 1.5f, 2.5f);
    }
    // Grease nipple on the body.
    cylinder(p, QVector3D(13, 0, 0), X, 4, 5, 24);
    cylinder(p, QVector3D(17.5f, 0, 0), X, 2.5f, 3.5f, 24);
    return p;
}

// The driven weld yoke in the joint frame: ears along +-Z, tube stub along +X.
Part weldYoke()
{
    Part p;
    // Ears: 2D x = -Y... along +X: 2D x = Y, y = -X puts the bridge side (2D -y) on +X; w = Y x (-X) = Z.
    const Region ear = earOutline(kBoreRadius);
    ear.extrude(p, Y, -X, kEarInner, kEarOuter);
    ear.extrude(p, Y, -X, -kEarOuter, -kEarInner);
    box(p, QVector3D(44, -kEarHalfWidth, -kEarOuter), QVector3D(72, kEarHalfWidth, kEarOuter));
    // Neck into the tube, the weld bead and the tube stub (diameter 76, wall 3.5, 45 long: short enough
    // that no view, the camera 600 units = 150 mm from the centre, looks from inside the tube).
    cylinder(p, QVector3D(60, 0, 0), X, 36, 40);
    tube(p, QVector3D(93, 0, 0), X, 34.5f, 40.5f, 6);
    tube(p, QVector3D(90, 0, 0), X, 34.5f, 38, 45);
    return p;
}

// ---- checks and output ----

bool checkShells(const Part& p, const char* name)
{
    std::size_t begin = 0;
    int shell = 0;
    for (std::size_t end : p.shellEnds) {
        ++shell;
        std::map<std::tuple<float, float, float, float, float, float>, int> edges;
        double volume = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Tri& t = p.tris[i];
            const QVector3D v[3] = {t.a, t.b, t.c};
            for (int k = 0; k < 3; ++k) {
                const QVector3D& a = v[k];
                const QVector3D& b = v[(k + 1) % 3];
                ++edges[{a.x(), a.y(), a.z(), b.x(), b.y(), b.z()}];
            }
            volume += QVector3D::dotProduct(t.a, QVector3D::crossProduct(t.b, t.c)) / 6.0;
        }
        for (const auto& [e, count] : edges) {
            const auto [ax, ay, az, bx, by, bz] = e;
            auto back = edges.find({bx, by, bz, ax, ay, az});
            if (count != 1 || back == edges.end() || back->second != 1) {
                std::fprintf(stderr, "%s: shell %d is not closed at (%g %g %g)-(%g %g %g)\n", name, shell, ax,
                             ay, az, bx, by, bz);
                return false;
            }
        }
        if (volume <= 0) {
            std::fprintf(stderr, "%s: shell %d faces inward (volume %g)\n", name, shell, volume);
            return false;
        }
        begin = end;
    }
    return true;
}

void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putFloat(QByteArray& out, float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    put32(out, u);
}

bool writeStl(const QString& path, const Part& p, const char* title,
              const std::function<QVector3D(const QVector3D&)>& map)
{
    QByteArray out;
    QByteArray header("KardVal joint model, 1 unit = 0.25 mm: ");
    header.append(title);
    header = header.left(80).leftJustified(80, ' ');
    out.append(header);
    put32(out, std::uint32_t(p.tris.size()));
    for (const Tri& t : p.tris) {
        const QVector3D a = map(t.a) * kUnitsPerMm, b = map(t.b) * kUnitsPerMm, c = map(t.c) * kUnitsPerMm;
        const QVector3D n = QVector3D::crossProduct(b - a, c - a).normalized();
        for (const QVector3D& v : {n, a, b, c}) {
            putFloat(out, v.x());
            putFloat(out, v.y());
            putFloat(out, v.z());
        }
        out.append(2, '\0');
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %zu triangles, %lld bytes\n", qPrintable(path), p.tris.size(), (long long)out.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const auto same = [](const QVector3D& v) { return v; };
    // The driven yoke's object maps its file's (x, y, z) to the joint's (x, z, -y); the file holds
    // the inverse: joint (X, Y, Z) -> file (X, -Z, Y).
    const auto intoDrivenFrame = [](const QVector3D& v) { return QVector3D(v.x(), -v.z(), v.y()); };

    const Part flange = flangeYoke(), crossPart = cross(), driven = weldYoke();
    if (!checkShells(flange, "FlanM_VilkaKV") || !checkShells(crossPart, "KrestovinaKV")
        || !checkShells(driven, "VilkaKV"))
        return 1;
    const bool ok = writeStl(dir.filePath("FlanM_VilkaKV.stl"), flange, "driving flange yoke", same)
                    && writeStl(dir.filePath("KrestovinaKV.stl"), crossPart, "cross", same)
                    && writeStl(dir.filePath("VilkaKV.stl"), driven, "driven weld yoke", intoDrivenFrame);
    return ok ? 0 : 1;
}
