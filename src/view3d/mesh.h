#pragma once
// A triangle mesh as read from a model file: three vertices per triangle, no GL in it.

#include <QVector3D>

#include <cstddef>
#include <vector>

struct Mesh {
    /// Three consecutive positions form one triangle, counter-clockwise seen from outside.
    std::vector<QVector3D> positions;
    /// One unit normal per position (the facet's normal on each of its three vertices).
    std::vector<QVector3D> normals;
    /// Axis-aligned bounds of the positions; both zero for an empty mesh.
    QVector3D boundsMin, boundsMax;

    bool isEmpty() const { return positions.empty(); }
    std::size_t triangleCount() const { return positions.size() / 3; }
    /// Recomputes boundsMin/boundsMax from the positions.
    void updateBounds();
};

/// Unit normal of the triangle (a, b, c) by the right-hand rule; zero for a degenerate triangle.
QVector3D faceNormal(const QVector3D& a, const QVector3D& b, const QVector3D& c);

/// A copy of the mesh whose normals are averaged over the triangles that meet at a vertex, as long
/// as their facets differ by less than creaseDeg degrees: the cylinders of a yoke shade smoothly
/// while the edges of its ears and flange stay sharp. Positions and triangle order are kept.
Mesh withSmoothNormals(const Mesh& mesh, float creaseDeg);
