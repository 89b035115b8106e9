/*
 * Places each object by a position and two perpendicular unit axes, and turns those axes in small
 * steps instead of rebuilding them from angles. The pitch, turn and roll setters go through
 * setAngle, which hands the difference to rotateLocal; the world-axis orbit reaches rotateLocal
 * directly and leaves the stored angles alone. Matrices are computed on request by multiplying up
 * the parent chain, so nothing cached can go stale. Changes are reported through changed(), which
 * climbs to the root's hook.
 */
#include "sceneobject.h"

#include <QQuaternion>

#include <cmath>

float normaliseDegrees(float deg)
{
    // fmod keeps the sign of deg, so one correction is enough: 550 gives 190, then -170.
    float r = std::fmod(deg, 360.0f);
    if (r > 180.0f)
        r -= 360.0f;
    else if (r < -180.0f)
        r += 360.0f;
    return r;
}

SceneObject::SceneObject(QString name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::addChild(std::unique_ptr<SceneObject> child)
{
    // child must not be null: it is dereferenced here, before ownership moves.
    SceneObject* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    changed();
    // The child now belongs to m_children; the pointer stays valid as long as this object.
    // cppcheck-suppress returnDanglingLifetime
    return raw;
}

const SceneObject* SceneObject::find(const QString& name) const
{
    if (m_name == name)
        return this;
    // Depth first, so with duplicate names the earliest in child order wins, at whatever depth.
    for (const auto& c : m_children)
        if (const SceneObject* hit = c->find(name))
            return hit;
    return nullptr;
}

void SceneObject::setPosition(const QVector3D& p)
{
    m_position = p;
    changed();
}

void SceneObject::translate(const QVector3D& delta)
{
    m_position += delta;
    changed();
}

void SceneObject::setDirectionUp(const QVector3D& dir, const QVector3D& up)
{
    const QVector3D d = dir.normalized();
    // Removes the part of up that lies along d; nothing is left when the two are parallel.
    const QVector3D u = (up - QVector3D::dotProduct(up, d) * d).normalized();
    if (d.isNull() || u.isNull())
        return;
    m_direction = d;
    m_up = u;
    changed();
}

void SceneObject::rotateLocal(const QVector3D& axis, float deg)
{
    // Built before m_direction is written: setRollAngle passes that very member as axis, by
    // reference.
    const QQuaternion q = QQuaternion::fromAxisAndAngle(axis.normalized(), deg);
    QVector3D d = q.rotatedVector(m_direction).normalized();
    // Keep the frame orthonormal however many small turns the animation adds up.
    QVector3D u = q.rotatedVector(m_up);
    u = (u - QVector3D::dotProduct(u, d) * d).normalized();
    if (d.isNull() || u.isNull())
        return;
    m_direction = d;
    m_up = u;
}

void SceneObject::setAngle(float& stored, float deg, const QVector3D& axis)
{
    if (deg == stored || !std::isfinite(deg))
        return;
    // With 170 stored, setting 190 turns by 20 and stores -170.
    rotateLocal(axis, deg - stored);
    stored = normaliseDegrees(deg);
    changed();
}

void SceneObject::setPitchAngle(float deg)
{
    setAngle(m_pitch, deg, QVector3D::crossProduct(m_direction, m_up));
}

void SceneObject::setTurnAngle(float deg)
{
    // Clockwise seen from the object's up: "Вид 3D" then brings the flange, not the tube, forward.
    setAngle(m_turn, deg, -m_up);
}

void SceneObject::setRollAngle(float deg)
{
    setAngle(m_roll, deg, m_direction);
}

void SceneObject::setStoredAngles(float pitchDeg, float turnDeg, float rollDeg)
{
    // No changed() here, since the axes and so the picture stay as they were.
    m_pitch = normaliseDegrees(pitchDeg);
    m_turn = normaliseDegrees(turnDeg);
    m_roll = normaliseDegrees(rollDeg);
}

void SceneObject::ResetRotations()
{
    m_direction = QVector3D(0, 0, 1);
    m_up = QVector3D(0, 1, 0);
    m_pitch = m_turn = m_roll = 0;
    changed();
}

void SceneObject::rotateAboutWorldAxis(const QVector3D& axis, float deg)
{
    if (axis.isNull() || !std::isfinite(deg))
        return;
    // Direction and up live in the parent's frame: bring the world axis into it.
    QVector3D local = axis;
    if (m_parent) {
        // mapVector ignores translation, so only the parents' rotation affects the axis.
        const QMatrix4x4 toParent = m_parent->worldMatrix().inverted();
        local = toParent.mapVector(axis);
    }
    rotateLocal(local, deg);
    changed();
}

void SceneObject::setShowAxes(bool on)
{
    m_showAxes = on;
    changed();
}

void SceneObject::setCubeSize(float size)
{
    m_cubeSize = size;
    changed();
}

void SceneObject::setVisible(bool on)
{
    m_visible = on;
    changed();
}

void SceneObject::setRadius(float r)
{
    m_radius = r;
    changed();
}

void SceneObject::setMesh(Mesh mesh)
{
    m_mesh = std::move(mesh);
    ++m_meshRevision;
    changed();
}

QMatrix4x4 SceneObject::localMatrix() const
{
    const QVector3D r = right();
    // The constructor takes its values row by row, which puts the axes in columns.
    QMatrix4x4 m(r.x(), m_up.x(), m_direction.x(), m_position.x(), //
                 r.y(), m_up.y(), m_direction.y(), m_position.y(), //
                 r.z(), m_up.z(), m_direction.z(), m_position.z(), //
                 0, 0, 0, 1);
    return m;
}

QMatrix4x4 SceneObject::worldMatrix() const
{
    return m_parent ? m_parent->worldMatrix() * localMatrix() : localMatrix();
}

QVector3D SceneObject::worldPosition() const
{
    // m_position is already in the parent's frame, so the object's own rotation plays no part.
    return m_parent ? m_parent->worldMatrix().map(m_position) : m_position;
}

void SceneObject::changed()
{
    // A hook set below the root is not called.
    const SceneObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    if (root->m_changeHook)
        root->m_changeHook();
}
