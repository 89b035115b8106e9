#pragma once
// The scene of the first universal joint: camera and light, the group turned by the views and the
// mouse, the driving flange yoke, the driven yoke's group and the cross's group, the origin marker.
//
// The joint's frame: the shaft runs along X, the joint's centre at the origin, Y up. The driving
// flange yoke lies on -X, the driven yoke on +X, the cross's trunnions along +-Y and +-Z. Pitch of
// FlanM_VilkaKV, GLKrestovina and VilkaKV spins them about the shaft; the turn of GLVilkaKV bends the
// driven side in the horizontal plane (about Y), its roll in the vertical plane (about Z).
//
// The objects are moved only by what the joint does (its models, its angles, its rotation) and by
// the views and the mouse; readers get the tree and its objects read-only.

#include "camera.h"
#include "outcome.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

/// The parts of the joint that carry a model.
enum class JointPart {
    FlangeYoke, ///< FlanM_VilkaKV, the driving side
    DrivenYoke, ///< VilkaKV
    Cross,      ///< Krestovina
};

class JointScene {
public:
    JointScene();
    ~JointScene();
    JointScene(const JointScene&) = delete;
    JointScene& operator=(const JointScene&) = delete;

    /// Called after every change anywhere in the scene (the viewer schedules a redraw).
    void setChangeHook(std::function<void()> hook);

    /// The tree under GLScene1, owned by the scene, for drawing and reading.
    const SceneObject& root() const { return *m_root; }
    /// The object of that name in the tree ("GLScene1", "Scene", "FlanM_VilkaKV", "GLVilkaKV",
    /// "VilkaKV", "GLKrestovina", "Krestovina", "GLSphere1", "GLCamera1", "GLLightSource1"), or nullptr.
    const SceneObject* object(const QString& name) const { return m_root->find(name); }
    /// GLCamera1, looking at Scene.
    const Camera& camera() const { return *m_camera; }
    /// GLLightSource1, riding with the camera.
    const SceneObject& light() const { return *m_light; }

    /// Replaces the model of one part of the joint (nothing is scaled or centred).
    void setPartMesh(JointPart part, Mesh mesh);
    /// Loads the models of the flange yoke, the driven yoke and the cross from `files` in that order
    /// (a shorter list loads fewer). The first file that fails stops the loading: the parts before it
    /// have their new models, the others keep theirs, and its failure is returned.
    Outcome<void> loadModels(const QStringList& files);

    /// Joint 1's components (degrees): the driven yoke's group and the cross bent by B1v in the
    /// vertical plane, then by B1h in the horizontal one.
    void setJointComponents(double B1vDeg, double B1hDeg);
    /// The driven yoke's group turned by joint 1's angle in the horizontal plane (degrees).
    void setDrivenTurn(double beta1Deg);
    /// A degree of the rotation: the flange yoke and the cross's group turn on by one degree about
    /// the shaft, the driven yoke and the cross follow as a joint of resultant angle `bres1Deg`
    /// (CalcRotationPose).
    void turnOneDegree(double bres1Deg);

    /// The view commands of the context menu; each turns Scene only.
    void viewFromAbove(); ///< "Вид сверху": reset, turn 0, pitch -90, roll 0
    void viewFromSide();  ///< "Вид сбоку": reset
    void view3D();        ///< "Вид 3D": pitch -30, turn -30
    void viewFromFront(); ///< "Вид спереди": turn 90

    /// Shows or hides what is drawn over the joint to read it by: the axes of Scene and of the driven
    /// yoke and the origin marker (shown from the start).
    void setGuidesVisible(bool visible);

    /// The mouse's work on Scene and the camera.
    /// The point of the plane Z = Scene's Z (world) under screenPointYUp (pixels of a w x h viewer,
    /// origin bottom-left, Y upward). Where the line of sight runs parallel to the plane, the
    /// camera's own place carried onto the plane.
    QVector3D pointOnScenePlane(QPointF screenPointYUp, int w, int h) const;
    /// Turns Scene about the camera's axes by the deltas in degrees (Camera::RotateObject, no roll);
    /// its position and stored angles stay.
    void orbit(float pitchDelta, float turnDelta);
    /// Shifts Scene in the view's plane by a drag of (dx, dy) pixels, last cursor position minus
    /// the current one (shiftVector at the camera's present distance).
    void shift(int dx, int dy);
    /// Moves the camera along its line to Scene: the distance times ratio.
    void zoom(double ratio);

private:
    std::unique_ptr<SceneObject> m_root;  // GLScene1
    Camera* m_camera = nullptr;           // GLCamera1
    SceneObject* m_light = nullptr;       // GLLightSource1
    SceneObject* m_scene = nullptr;       // Scene
    SceneObject* m_flangeYoke = nullptr;  // FlanM_VilkaKV
    SceneObject* m_drivenGroup = nullptr; // GLVilkaKV
    SceneObject* m_drivenYoke = nullptr;  // VilkaKV
    SceneObject* m_crossGroup = nullptr;  // GLKrestovina
    SceneObject* m_cross = nullptr;       // Krestovina
    SceneObject* m_origin = nullptr;      // GLSphere1
};
