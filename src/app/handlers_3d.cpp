// The 3D joint: its readouts, the hand-overs from the angles calculation and the rotation.
#include <QLabel>
#include <QTimer>

#include "UnitGlavn.h"
#include "tab3d.h"
#include "widgets.h"

void TFormGlavn::stopRotation()
{
    Tab3D* scene = ЗDмодель;
    scene->Timer3D->stop();
    scene->Timer3Dрасчёт->stop();
    setCaption(scene->W13D, QStringLiteral("W1=0"));
    setCaption(scene->W23D, QStringLiteral("W2=0"));
    setCaption(scene->ПроцентW1W2, QStringLiteral("% W1 от W2=0"));
}

// The 3D joint follows the joint angle and the angles calculation once the scene is built;
// until then these hand-overs have nothing to turn.
void TFormGlavn::NE_Betta1_Вар1Change() {}

void TFormGlavn::JointAnglesTo3D() {}
