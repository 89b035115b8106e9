#include "UnitGlavn.h"

// The 3D joint follows the joint angle and the angles calculation once the scene is built;
// until then these hand-overs have nothing to turn.
void TFormGlavn::NE_Betta1_Вар1Change() {}

void TFormGlavn::JointAnglesTo3D() {}
