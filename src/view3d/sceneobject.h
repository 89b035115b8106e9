#pragma once
// The scene graph of the joint model: objects placed by position, direction and up, owning their
// children, with the three stored angles (pitch, turn, roll) that the views and the animation set.

#include "mesh.h"

#include <QMatrix4x4>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SceneObject {
public:
    enum class Kind {
        Group,    ///< an invisible group node ("dummy cube")
        FreeForm, ///< a mesh read from a model file
        Sphere,   ///< a sphere of radius() around its position
        Camera,
        Light,
    };

    SceneObject(QString name, Kind kind);
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    SceneObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return m_children; }
    /// Takes ownership of child and returns it; the child's changes then reach this tree's hook.
    SceneObject* addChild(std::unique_ptr<SceneObject> child);
    /// The object of that name in this subtree (this one included), or nullptr.
    const SceneObject* find(const QString& name) const;

    /// Position in the parent's frame (scene units).
    QVector3D position() const { return m_position; }
    void setPosition(const QVector3D& p);
    void translate(const QVector3D& delta);

    /// Local Z axis in the parent's frame (unit).
    QVector3D direction() const { return m_direction; }
    /// Local Y axis in the parent's frame (unit, perpendicular to direction).
    QVector3D up() const { return m_up; }
    /// Local X axis: up x direction.
    QVector3D right() const { return QVector3D::crossProduct(m_up, m_direction); }
    /// Sets both axes; up is made perpendicular to dir and both normalised. A zero dir, or an up
    /// parallel to it, leaves the orientation unchanged.
    void setDirectionUp(const QVector3D& dir, const QVector3D& up);

    /// Stored angles in degrees, always within -180..180. Setting one turns the object about its own
    /// axis by the new value minus the stored one, right-handed about: direction x up (pitch), -up
    /// (turn: clockwise seen from above), direction (roll); then stores the new value normalised:
    /// whole turns of 360 taken off toward zero, then above 180 less 360, below -180 plus 360. The
    /// stored value again, or a non-finite value, changes nothing.
    float PitchAngle() const { return m_pitch; }
    void setPitchAngle(float deg);
    float TurnAngle() const { return m_turn; }
    void setTurnAngle(float deg);
    float RollAngle() const { return m_roll; }
    void setRollAngle(float deg);
    /// Stores a value without turning the object (a settled orientation given with its angles).
    void setStoredAngles(float pitchDeg, float turnDeg, float rollDeg);
    /// Direction (0, 0, 1), up (0, 1, 0) and the three stored angles 0; the position stays.
    void ResetRotations();
    /// Turns direction and up by deg degrees (right-handed) about axis, given in world coordinates;
    /// the stored angles and the position are not touched (the mouse orbit).
    void rotateAboutWorldAxis(const QVector3D& axis, float deg);

    bool showAxes() const { return m_showAxes; }
    void setShowAxes(bool on);
    float cubeSize() const { return m_cubeSize; }
    void setCubeSize(float size);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    const QString& hint() const { return m_hint; }
    void setHint(const QString& hint) { m_hint = hint; }
    /// Radius of a sphere (scene units).
    float radius() const { return m_radius; }
    void setRadius(float r);

    /// Replaces the mesh of a free-form object (nothing is scaled or centred).
    void setMesh(Mesh mesh);
    const Mesh& mesh() const { return m_mesh; }
    /// Grows by one with every setMesh, so a viewer re-uploads only a changed mesh.
    std::uint64_t meshRevision() const { return m_meshRevision; }

    /// Translation x rotation (columns right, up, direction): local to parent coordinates.
    QMatrix4x4 localMatrix() const;
    /// Local to world coordinates, through every parent.
    QMatrix4x4 worldMatrix() const;
    QVector3D worldPosition() const;

    /// Called after every change of placement, mesh or look anywhere in this tree; set on the root.
    void setChangeHook(std::function<void()> hook) { m_changeHook = std::move(hook); }

protected:
    void changed();

private:
    void rotateLocal(const QVector3D& axis, float deg);
    void setAngle(float& stored, float deg, const QVector3D& axis);

    QString m_name;
    Kind m_kind;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    QVector3D m_position;
    QVector3D m_direction{0, 0, 1};
    QVector3D m_up{0, 1, 0};
    float m_pitch = 0, m_turn = 0, m_roll = 0;
    bool m_showAxes = false;
    float m_cubeSize = 1;
    bool m_visible = true;
    QString m_hint;
    float m_radius = 0.5f;
    Mesh m_mesh;
    std::uint64_t m_meshRevision = 0;
    std::function<void()> m_changeHook;
};

/// An angle in degrees brought into -180..180 as the stored angles are (180 and -180 stay).
float normaliseDegrees(float deg);
