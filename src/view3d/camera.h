#pragma once
// The perspective camera that always looks at its target object, and the mouse's shift of the joint.

#include "sceneobject.h"

#include <QMatrix4x4>
#include <QPointF>

class Camera : public SceneObject {
public:
    explicit Camera(QString name);

    /// The object the camera looks at (not owned); nullptr looks from the position along -Z.
    void setTargetObject(SceneObject* target);
    SceneObject* targetObject() const { return m_target; }

    /// Focal length in pixels of the viewer's height: the field of view follows from it.
    double FocalLength() const { return m_focalLength; }
    void setFocalLength(double f);
    double SceneScale() const { return m_sceneScale; }
    /// Far limit of drawing, scene units.
    double DepthOfView() const { return m_depthOfView; }
    void setDepthOfView(double d);

    /// Vertical field of view in degrees for a viewport viewportHeight pixels high:
    /// 2 atan((h / 2) / focal length); 129.07 for 693 pixels and the focal length 165.
    double fieldOfViewDeg(int viewportHeight) const;

    /// World point the camera looks at: the target's world position, or one unit ahead along -Z.
    QVector3D targetPoint() const;
    /// Distance from the camera's world position to the target point.
    double DistanceToTarget() const;
    /// Moves the camera along the line to its target: new = target + (old - target) x ratio.
    void AdjustDistanceToTarget(double ratio);

    /// Turns obj about axes fixed by the camera: first by turnDelta degrees about the camera's up,
    /// then by pitchDelta about its right axis (line of sight x up, up first made perpendicular),
    /// then by rollDelta about the line of sight. Positive deltas move the near side of obj to the
    /// left (turn), up (pitch) and counter-clockwise on screen (roll), as a drag of the cursor to
    /// the left and up does; obj's position and stored angles stay.
    void RotateObject(SceneObject* obj, float pitchDelta, float turnDelta, float rollDelta) const;

    /// World to eye coordinates: looking at the target point, world up (0, 1, 0) made perpendicular.
    QMatrix4x4 viewMatrix() const;
    /// Perspective projection for a w x h viewport: vertical fov as fieldOfViewDeg(h); the near plane
    /// at 1/100 of the distance to the target (at least 0.001), the far plane at DepthOfView.
    QMatrix4x4 projectionMatrix(int w, int h) const;

    /// Unprojects screenPointYUp (pixels, origin at the bottom-left, Y upward) of a w x h viewport
    /// and intersects the line of sight through it with the plane Z = z (world). When the line runs
    /// parallel to the plane, returns false and gives the point of the plane nearest to the camera
    /// on the line's projection: the camera's position with its Z replaced by z.
    bool screenVectorIntersectWithPlaneXY(QPointF screenPointYUp, int w, int h, float z,
                                          QVector3D* out) const;

private:
    SceneObject* m_target = nullptr;
    double m_focalLength = 165.00003;
    double m_sceneScale = 1;
    double m_depthOfView = 10000000;
};

/// The middle-button shift of the scene, in world coordinates, for a drag of (dx, dy) pixels
/// (last cursor position minus the current one, Y downward): T = (-dx k) B + (dy k) A, where
/// n = cameraPos normalised, A = world up made perpendicular to n, B = A x n, and
/// k = distance x 0.132 / (sceneScale x focal) scene units per pixel (0.48 at the start position).
QVector3D shiftVector(const QVector3D& cameraPos, int dx, int dy, double distance, double sceneScale,
                      double focal);
