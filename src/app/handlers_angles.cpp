// The angles tab: joint angles and their checks, the permissible angle at the shaft's speed,
// the forces and moments of both bearing arrangements, then the hand-over to the 3D joint.
#include <QCoreApplication>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "jointtabcontrol.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabinput.h"

void TFormGlavn::wireAnglesHandlers()
{
    connect(m_tabs.angles, &TabAngles::calculateRequested, this, [this] { РасчитатьУгВар1Click(); });
    m_tabs.angles->bindCurve(m_data->permissibleCurve(),
                             [this]() -> MessageService& { return Message_Glav(); });
}

void TFormGlavn::РасчитатьУгВар1Click()
{
    // Without a data set the inputs are not trusted; nothing is touched.
    if (!m_tabs.input->dataSetChosen()) {
        // lupdate loses the class of a member whose name is Cyrillic: the context is given.
        Message_Glav().show(QCoreApplication::translate(
            "TFormGlavn", "Вы не ввели исход. данные n,W и прочее на предыдущей вкладке."));
        return;
    }
    // A running rotation reads the angles about to change: stop it first.
    m_tabs.angles->clearMarkers();
    m_joint->stopRotation();
    if (!runJointAngles())
        return;

    // The checks read the joint angles as the fields now hold them, in both schemes (scheme 1 wrote
    // its resultants there).
    RunAngleChecks(m_session, m_tabs.input->values());
    const AnglesRun& angles = m_session.angles;
    m_tabs.angles->showChecks(angles.checks);

    if (!runPermissibleAngle())
        return;
    // Only joint 1's angle has a lower limit.
    m_tabs.angles->showMinAngle(angles.checks.minAngleOk);
    runSupportForces();
    JointAnglesTo3D();
}

bool TFormGlavn::runJointAngles()
{
    DataSetValues values = m_tabs.input->values();
    const int scheme = m_tabs.input->scheme();
    const JointAnglesResult r = RunJointAngles(m_session, values, scheme);
    if (!r.ok) {
        Message_Glav().show(QString::fromStdString(r.error));
        return false;
    }
    JointReadouts& readouts = m_session.readouts;
    if (scheme == 1) {
        m_tabs.angles->showMeasuredAngles(r);
        // The resultant angles are the joints' angles every later step reads.
        m_tabs.input->showJointAngles(r.Bres1, r.Bres2);
        readouts.hasComponents = true;
        readouts.B1v = r.B1v;
        readouts.B1h = r.B1h;
    }
    if (scheme == 0 || scheme == 1) {
        readouts.hasBres1 = true;
        readouts.Bres1 = scheme == 1 ? r.Bres1 : m_tabs.input->beta1Deg();
        m_tabs.joint->showReadouts(readouts);
    }
    return true;
}

bool TFormGlavn::runPermissibleAngle()
{
    const PermissibleRun& run = m_session.permissible;
    std::vector<TPointInterseption> curve;
    try {
        curve = m_data->readCurve();
        m_tabs.angles->showCurvePanel();
    } catch (const StorageError& e) {
        Message_Glav().show(tr("Не удалось прочитать таблицу допустимых углов."), MessageService::Type::Error,
                            QString::fromUtf8(e.what()));
        return false;
    }
    RunPermissibleAngle(m_session, std::move(curve), m_tabs.input->beta1Deg());
    const double nLine = m_session.anglesState.nLine;
    if (!run.result.found)
        Message_Glav().show(tr("Точки пересечения не обнаружены"));
    m_tabs.angles->showPermissible(run, nLine);
    return true;
}

void TFormGlavn::runSupportForces()
{
    RunSupportForces(m_session, m_tabs.input->values());
    m_tabs.angles->showForces(m_session.forces.result);
}
