#include "jointscene.h"

#include <QCoreApplication>

#include "rotation.h"
#include "stlreader.h"

namespace {

std::unique_ptr<SceneObject> make(const char* name, SceneObject::Kind kind)
{
    return std::make_unique<SceneObject>(QString::fromUtf8(name), kind);
}

} // namespace

JointScene::JointScene() : m_root(make("GLScene1", SceneObject::Kind::Group))
{
    using K = SceneObject::Kind;

    m_camera = static_cast<Camera*>(m_root->addChild(std::make_unique<Camera>(QStringLiteral("GLCamera1"))));
    // The light rides with the camera: a point light beside and behind it.
    m_light = m_camera->addChild(make("GLLightSource1", K::Light));
    m_light->setPosition(QVector3D(100, 0, 100));

    m_scene = m_root->addChild(make("Scene", K::Group));
    m_scene->setShowAxes(true);
    m_scene->setCubeSize(1);

    m_flangeYoke = m_scene->addChild(make("FlanM_VilkaKV", K::FreeForm));
    m_flangeYoke->setHint(QCoreApplication::translate("JointScene", "Ведущая часть"));

    m_drivenGroup = m_scene->addChild(make("GLVilkaKV", K::Group));
    m_drivenGroup->setCubeSize(1);
    // The driven yoke's file is drawn about the shaft by a quarter turn: its local X stays the
    // shaft (world X), so its pitch spins it about the shaft as the driving side's pitch does.
    m_drivenYoke = m_drivenGroup->addChild(make("VilkaKV", K::FreeForm));
    m_drivenYoke->setDirectionUp(QVector3D(0, 1, 0), QVector3D(0, 0, -1));
    m_drivenYoke->setStoredAngles(90, 0, 180);
    m_drivenYoke->setShowAxes(true);

    m_crossGroup = m_scene->addChild(make("GLKrestovina", K::Group));
    m_crossGroup->setCubeSize(1);
    m_cross = m_crossGroup->addChild(make("Krestovina", K::FreeForm));

    m_origin = m_root->addChild(make("GLSphere1", K::Sphere));
    m_origin->setRadius(0.1f);

    m_camera->setTargetObject(m_scene);
}

JointScene::~JointScene() = default;

void JointScene::setChangeHook(std::function<void()> hook)
{
    m_root->setChangeHook(std::move(hook));
}

void JointScene::setPartMesh(JointPart part, Mesh mesh)
{
    SceneObject* const parts[] = {m_flangeYoke, m_drivenYoke, m_cross};
    parts[int(part)]->setMesh(std::move(mesh));
}

Outcome<void> JointScene::loadModels(const QStringList& files)
{
    const JointPart parts[] = {JointPart::FlangeYoke, JointPart::DrivenYoke, JointPart::Cross};
    for (int i = 0; i < 3 && i < files.size(); ++i) {
        StlLoad load = loadStlFile(files[i]);
        // The later models are not loaded either; the joint shows what it has.
        if (!load)
            return load.failure();
        setPartMesh(parts[i], std::move(load).value());
    }
    return {};
}

void JointScene::setJointComponents(double B1vDeg, double B1hDeg)
{
    m_drivenGroup->setRollAngle(float(B1vDeg));
    m_drivenGroup->setTurnAngle(float(B1hDeg));
    m_cross->setRollAngle(float(B1vDeg));
    m_cross->setTurnAngle(float(B1hDeg));
}

void JointScene::setDrivenTurn(double beta1Deg)
{
    m_drivenGroup->setTurnAngle(float(beta1Deg));
}

void JointScene::turnOneDegree(double bres1Deg)
{
    m_crossGroup->setPitchAngle(m_crossGroup->PitchAngle() + 1);
    m_flangeYoke->setPitchAngle(m_flangeYoke->PitchAngle() + 1);
    const RotationPose pose = CalcRotationPose(m_crossGroup->PitchAngle(), bres1Deg);
    m_drivenYoke->setPitchAngle(float(pose.drivenYokePitchDeg));
    m_cross->setRollAngle(float(pose.crossRollDeg));
}

void JointScene::viewFromAbove()
{
    m_scene->ResetRotations();
    m_scene->setTurnAngle(0);
    m_scene->setPitchAngle(-90);
    m_scene->setRollAngle(0);
}

void JointScene::viewFromSide()
{
    m_scene->ResetRotations();
}

void JointScene::view3D()
{
    m_scene->setPitchAngle(-30);
    m_scene->setTurnAngle(-30);
}

void JointScene::viewFromFront()
{
    m_scene->setTurnAngle(90);
}

void JointScene::setGuidesVisible(bool visible)
{
    m_scene->setShowAxes(visible);
    m_drivenYoke->setShowAxes(visible);
    m_origin->setVisible(visible);
}

QVector3D JointScene::pointOnScenePlane(QPointF screenPointYUp, int w, int h) const
{
    QVector3D point;
    // Where the line of sight runs parallel to the plane, the camera's own place on the plane is
    // taken (the camera gives it and says the line misses).
    m_camera->screenVectorIntersectWithPlaneXY(screenPointYUp, w, h, m_scene->position().z(), &point);
    return point;
}

void JointScene::orbit(float pitchDelta, float turnDelta)
{
    m_camera->RotateObject(m_scene, pitchDelta, turnDelta, 0);
}

void JointScene::shift(int dx, int dy)
{
    const Camera& camera = *m_camera;
    m_scene->translate(shiftVector(camera.position(), dx, dy, camera.DistanceToTarget(), camera.SceneScale(),
                                   camera.FocalLength()));
}

void JointScene::zoom(double ratio)
{
    m_camera->AdjustDistanceToTarget(ratio);
}
