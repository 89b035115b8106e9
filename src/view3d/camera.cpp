#include "camera.h"

#include <QVector4D>

#include <cmath>

Camera::Camera(QString name) : SceneObject(std::move(name), Kind::Camera)
{
    setPosition(QVector3D(0, 0, 600));
}

void Camera::setTargetObject(SceneObject* target)
{
    m_target = target;
    changed();
}

void Camera::setFocalLength(double f)
{
    m_focalLength = f;
    changed();
}

void Camera::setDepthOfView(double d)
{
    m_depthOfView = d;
    changed();
}

double Camera::fieldOfViewDeg(int viewportHeight) const
{
    return 2.0 * std::atan((viewportHeight / 2.0) / m_focalLength) * 180.0 / M_PI;
}

QVector3D Camera::targetPoint() const
{
    return m_target ? m_target->worldPosition() : worldPosition() - QVector3D(0, 0, 1);
}

double Camera::DistanceToTarget() const
{
    return double((targetPoint() - worldPosition()).length());
}

void Camera::AdjustDistanceToTarget(double ratio)
{
    const QVector3D t = targetPoint();
    const QVector3D p = worldPosition();
    const QVector3D world = t + (p - t) * float(ratio);
    setPosition(parent() ? parent()->worldMatrix().inverted().map(world) : world);
}

namespace {

// The camera's sight and up axes (world, unit, perpendicular).
void sightAxes(const QVector3D& sight, const QVector3D& upHint, QVector3D& upOut, QVector3D& rightOut)
{
    QVector3D up = upHint - QVector3D::dotProduct(upHint, sight) * sight;
    if (up.lengthSquared() < 1e-12f) // looking straight along the up vector
        up = QVector3D(0, 0, -1) - QVector3D::dotProduct(QVector3D(0, 0, -1), sight) * sight;
    upOut = up.normalized();
    rightOut = QVector3D::crossProduct(sight, upOut).normalized();
}

} // namespace

void Camera::RotateObject(SceneObject* obj, float pitchDelta, float turnDelta, float rollDelta) const
{
    if (!obj)
        return;
    QVector3D sight = (targetPoint() - worldPosition()).normalized();
    if (sight.isNull())
        sight = QVector3D(0, 0, -1);
    QVector3D up, right;
    sightAxes(sight, QVector3D(0, 1, 0), up, right);
    // A right-handed turn about the camera's up moves the near side to the right: the drag's sense
    // is the opposite, hence the minus signs.
    if (turnDelta != 0)
        obj->rotateAboutWorldAxis(up, -turnDelta);
    if (pitchDelta != 0)
        obj->rotateAboutWorldAxis(right, -pitchDelta);
    if (rollDelta != 0)
        obj->rotateAboutWorldAxis(sight, -rollDelta);
}

QMatrix4x4 Camera::viewMatrix() const
{
    const QVector3D eye = worldPosition();
    QVector3D sight = (targetPoint() - eye).normalized();
    if (sight.isNull())
        sight = QVector3D(0, 0, -1);
    QVector3D up, right;
    sightAxes(sight, QVector3D(0, 1, 0), up, right);
    QMatrix4x4 v;
    v.lookAt(eye, eye + sight, up);
    return v;
}

QMatrix4x4 Camera::projectionMatrix(int w, int h) const
{
    const float aspect = h > 0 ? float(w) / float(h) : 1.0f;
    const float nearPlane = std::max(0.001f, float(DistanceToTarget() / 100.0));
    QMatrix4x4 p;
    p.perspective(float(fieldOfViewDeg(h)), aspect, nearPlane, float(m_depthOfView));
    return p;
}

bool Camera::screenVectorIntersectWithPlaneXY(QPointF s, int w, int h, float z, QVector3D* out) const
{
    const QVector3D eye = worldPosition();
    QVector3D result(eye.x(), eye.y(), z);
    bool ok = false;
    if (w > 0 && h > 0) {
        const QMatrix4x4 inv = (projectionMatrix(w, h) * viewMatrix()).inverted();
        const float nx = float(2.0 * s.x() / w - 1.0);
        const float ny = float(2.0 * s.y() / h - 1.0);
        const QVector4D a = inv * QVector4D(nx, ny, -1, 1);
        const QVector4D b = inv * QVector4D(nx, ny, 0, 1); // the far plane is too far for floats
        if (a.w() != 0 && b.w() != 0) {
            const QVector3D p0 = a.toVector3DAffine();
            const QVector3D dir = b.toVector3DAffine() - p0;
            if (std::fabs(dir.z()) > 1e-9f * std::max(1.0f, dir.length())) {
                const float t = (z - p0.z()) / dir.z();
                result = p0 + t * dir;
                result.setZ(z);
                ok = true;
            }
        }
    }
    if (out)
        *out = result;
    return ok;
}

QVector3D shiftVector(const QVector3D& cameraPos, int dx, int dy, double distance, double sceneScale,
                      double focal)
{
    const QVector3D n = cameraPos.normalized();
    const QVector3D worldUp(0, 1, 0);
    const QVector3D a = (worldUp - QVector3D::dotProduct(worldUp, n) * n).normalized();
    const QVector3D b = QVector3D::crossProduct(a, n).normalized();
    const double k = distance * 0.132 / (sceneScale * focal);
    return float(-dx * k) * b + float(dy * k) * a;
}
