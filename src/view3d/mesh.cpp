/*
 * Works out bounds, facet normals and smoothed corner normals for meshes that hold each triangle
 * as three positions in a row. withSmoothNormals() first takes faceNormal() of each triangle, then
 * groups the corners by the exact bits of their position through keyOf(), and last blends the
 * facet normals within each group. It changes only normals, so the bounds copied with the mesh
 * stay valid.
 */
#include "mesh.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

void Mesh::updateBounds()
{
    // Without positions both bounds become the zero vector, the same result as for a single point
    // at the origin.
    if (positions.empty()) {
        boundsMin = boundsMax = QVector3D();
        return;
    }
    QVector3D lo = positions.front(), hi = positions.front();
    for (const QVector3D& p : positions) {
        lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
        hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
    }
    boundsMin = lo;
    boundsMax = hi;
}

QVector3D faceNormal(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    const QVector3D n = QVector3D::crossProduct(b - a, c - a);
    const float len = n.length();
    // A triangle without area, or a length that is not finite, gives the null vector, which
    // withSmoothNormals() tests for. With a = (0,0,0), b = (2,0,0), c = (0,3,0) the cross product
    // is (0,0,6) and the result (0,0,1).
    return len > 0.0f && std::isfinite(len) ? n / len : QVector3D();
}

namespace {

struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

struct PositionKeyHash {
    std::size_t operator()(const PositionKey& k) const
    {
        std::uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
        h ^= (h >> 29) + k.y * 0xBF58476D1CE4E5B9ull;
        h ^= (h >> 31) + k.z * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

PositionKey keyOf(const QVector3D& p)
{
    // Exact bit patterns: the generator and CAD exporters write shared corners identically.
    PositionKey k;
    const float x = p.x() + 0.0f, y = p.y() + 0.0f, z = p.z() + 0.0f; // -0 and +0 alike
    std::memcpy(&k.x, &x, 4);
    std::memcpy(&k.y, &y, 4);
    std::memcpy(&k.z, &z, 4);
    return k;
}

} // namespace

Mesh withSmoothNormals(const Mesh& mesh, float creaseDeg)
{
    Mesh out = mesh;
    const std::size_t n = mesh.triangleCount() * 3;
    if (n == 0)
        return out;
    std::vector<QVector3D> faces(mesh.triangleCount());
    for (std::size_t t = 0; t < faces.size(); ++t)
        faces[t] = faceNormal(mesh.positions[3 * t], mesh.positions[3 * t + 1], mesh.positions[3 * t + 2]);

    // Corners grouped by position; each corner then sums the facets of its group within the crease.
    std::unordered_map<PositionKey, std::vector<std::uint32_t>, PositionKeyHash> groups;
    groups.reserve(n / 4);
    for (std::size_t i = 0; i < n; ++i)
        groups[keyOf(mesh.positions[i])].push_back(static_cast<std::uint32_t>(i));

    const float cosCrease = std::cos(creaseDeg * float(M_PI) / 180.0f);
    for (const auto& entry : groups) {
        const std::vector<std::uint32_t>& corners = entry.second;
        for (std::uint32_t i : corners) {
            // Corners are numbered through the triangles, so i / 3 is the corner's own triangle:
            // corner 7 belongs to triangle 2.
            const QVector3D own = faces[i / 3];
            if (own.isNull()) {
                out.normals[i] = mesh.normals[i];
                continue;
            }
            QVector3D sum;
            for (std::uint32_t j : corners) {
                const QVector3D other = faces[j / 3];
                // At 35 degrees the limit is about 0.819: facets 15 degrees apart (0.966) blend,
                // those at a right angle (0) do not.
                if (QVector3D::dotProduct(own, other) >= cosCrease)
                    sum += other;
            }
            out.normals[i] = sum.normalized();
        }
    }
    return out;
}
