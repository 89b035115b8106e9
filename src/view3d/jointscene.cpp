#include "jointscene.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<SceneObject> make(const char* name, SceneObject::Kind kind)
{
    return std::make_unique<SceneObject>(QString::fromUtf8(name), kind);
}

} // namespace

JointScene::JointScene() : m_root(make("GLScene1", SceneObject::Kind::Group))
{
    using K = SceneObject::Kind;
    GLScene1 = m_root.get();

    GLCamera1 =
        static_cast<Camera*>(GLScene1->addChild(std::make_unique<Camera>(QStringLiteral("GLCamera1"))));
    // The light rides with the camera: a point light beside and behind it.
    GLLightSource1 = GLCamera1->addChild(make("GLLightSource1", K::Light));
    GLLightSource1->setPosition(QVector3D(100, 0, 100));

    Scene = GLScene1->addChild(make("Scene", K::Group));
    Scene->setShowAxes(true);
    Scene->setCubeSize(1);

    FlanM_VilkaKV = Scene->addChild(make("FlanM_VilkaKV", K::FreeForm));
    FlanM_VilkaKV->setHint(QCoreApplication::translate("JointScene", "Ведущая часть"));

    GLVilkaKV = Scene->addChild(make("GLVilkaKV", K::Group));
    GLVilkaKV->setCubeSize(1);
    // The driven yoke's file is drawn about the shaft by a quarter turn: its local X stays the
    // shaft (world X), so its pitch spins it about the shaft as the driving side's pitch does.
    VilkaKV = GLVilkaKV->addChild(make("VilkaKV", K::FreeForm));
    VilkaKV->setDirectionUp(QVector3D(0, 1, 0), QVector3D(0, 0, -1));
    VilkaKV->setStoredAngles(90, 0, 180);
    VilkaKV->setShowAxes(true);

    GLKrestovina = Scene->addChild(make("GLKrestovina", K::Group));
    GLKrestovina->setCubeSize(1);
    Krestovina = GLKrestovina->addChild(make("Krestovina", K::FreeForm));

    GLSphere1 = GLScene1->addChild(make("GLSphere1", K::Sphere));
    GLSphere1->setRadius(0.1f);

    GLCamera1->setTargetObject(Scene);
}

JointScene::~JointScene() = default;

void JointScene::setChangeHook(std::function<void()> hook)
{
    GLScene1->setChangeHook(std::move(hook));
}

void JointScene::viewFromAbove()
{
    Scene->ResetRotations();
    Scene->setTurnAngle(0);
    Scene->setPitchAngle(-90);
    Scene->setRollAngle(0);
}

void JointScene::viewFromSide()
{
    Scene->ResetRotations();
}

void JointScene::view3D()
{
    Scene->setPitchAngle(-30);
    Scene->setTurnAngle(-30);
}

void JointScene::viewFromFront()
{
    Scene->setTurnAngle(90);
}
