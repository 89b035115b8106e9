// The angles tab: joint angles and their checks, the permissible angle at the shaft's speed,
// the forces and moments of both bearing arrangements, then the hand-over to the 3D joint.
#include <QCoreApplication>

#include "UnitGlavn.h"
#include "dataaccess.h"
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
    stopRotation();
    m_session.anglesState.nLine = SpeedLine(m_tabs.input->nMaxPerMin());
    if (!runJointAngles())
        return;

    // The checks read the joint angles as the fields now hold them, in both schemes.
    AnglesRun& angles = m_session.angles;
    angles.checksInput = AngleChecksInput(m_tabs.input->values());
    angles.values = m_tabs.input->values(); // as the run left them: scheme 1 wrote its resultants
    angles.checks = CalcAngleChecks(angles.checksInput);
    angles.done = true;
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
    AnglesRun& angles = m_session.angles;
    AnglesCalcState& state = m_session.anglesState;
    JointReadouts& readouts = m_session.readouts;
    angles.scheme = m_tabs.input->scheme();
    if (angles.scheme == 1) {
        const JointAnglesResult r = CalcMeasuredAngles(MeasuredAnglesInput(m_tabs.input->values()));
        // The vertical components are known before the length check and are kept even if it fails.
        state.B1v = r.B1v;
        state.B2v = r.B2v;
        if (!r.ok) {
            Message_Glav().show(QString::fromStdString(r.error));
            return false;
        }
        state.B1h = r.B1h;
        state.B2h = r.B2h;
        state.Bres1 = r.Bres1;
        state.Bres2 = r.Bres2;
        angles.measured = r;
        m_tabs.angles->showMeasuredAngles(r);
        // The resultant angles are the joints' angles every later step reads.
        m_tabs.input->showJointAngles(r.Bres1, r.Bres2);
        readouts.hasComponents = true;
        readouts.B1v = r.B1v;
        readouts.B1h = r.B1h;
    }
    if (angles.scheme == 0 || angles.scheme == 1) {
        readouts.hasBres1 = true;
        readouts.Bres1 = angles.scheme == 1 ? state.Bres1 : m_tabs.input->beta1Deg();
        m_tabs.joint->showReadouts(readouts);
    }
    return true;
}

bool TFormGlavn::runPermissibleAngle()
{
    PermissibleRun& run = m_session.permissible;
    try {
        const std::vector<TPointInterseption> curve = m_data->readCurve();
        m_tabs.angles->showCurvePanel();
        run.curve = curve;
    } catch (const StorageError& e) {
        Message_Glav().show(tr("Не удалось прочитать таблицу допустимых углов."), MessageService::Type::Error,
                            QString::fromUtf8(e.what()));
        return false;
    }
    const double nLine = m_session.anglesState.nLine;
    run.result = CalcPermissibleAngle(run.curve, nLine);
    run.beta1Deg = m_tabs.input->beta1Deg();
    run.angleOk = PermissibleAngleOk(run.result, run.beta1Deg);
    run.done = true;
    if (!run.result.found)
        Message_Glav().show(tr("Точки пересечения не обнаружены"));
    m_tabs.angles->showPermissible(run, nLine);
    return true;
}

void TFormGlavn::runSupportForces()
{
    ForcesRun& forces = m_session.forces;
    forces.result = CalcSupportForces(SupportForcesInputOf(m_tabs.input->values()));
    forces.done = true;
    m_tabs.angles->showForces(forces.result);
}
