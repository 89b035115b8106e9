#pragma once
// The scene of the first universal joint: camera and light, the group turned by the views and the
// mouse, the driving flange yoke, the driven yoke's group and the cross's group, the origin marker.
//
// The joint's frame: the shaft runs along X, the joint's centre at the origin, Y up. The driving
// flange yoke lies on -X, the driven yoke on +X, the cross's trunnions along +-Y and +-Z. Pitch of
// FlanM_VilkaKV, GLKrestovina and VilkaKV spins them about the shaft; the turn of GLVilkaKV bends the
// driven side in the horizontal plane (about Y), its roll in the vertical plane (about Z).

#include "camera.h"

#include <functional>

class JointScene {
public:
    JointScene();
    ~JointScene();
    JointScene(const JointScene&) = delete;
    JointScene& operator=(const JointScene&) = delete;

    /// Called after every change anywhere in the scene (the viewer schedules a redraw).
    void setChangeHook(std::function<void()> hook);

    SceneObject* root() const { return GLScene1; }

    /// The view commands of the context menu; each turns Scene only.
    void viewFromAbove(); ///< "Вид сверху": reset, turn 0, pitch -90, roll 0
    void viewFromSide();  ///< "Вид сбоку": reset
    void view3D();        ///< "Вид 3D": pitch -30, turn -30
    void viewFromFront(); ///< "Вид спереди": turn 90

    // The objects, owned by the tree under GLScene1 (which this class owns).
    SceneObject* GLScene1 = nullptr;
    Camera* GLCamera1 = nullptr;
    SceneObject* GLLightSource1 = nullptr;
    SceneObject* Scene = nullptr;
    SceneObject* FlanM_VilkaKV = nullptr;
    SceneObject* GLVilkaKV = nullptr;
    SceneObject* VilkaKV = nullptr;
    SceneObject* GLKrestovina = nullptr;
    SceneObject* Krestovina = nullptr;
    SceneObject* GLSphere1 = nullptr;

private:
    std::unique_ptr<SceneObject> m_root;
};
