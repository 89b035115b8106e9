// The 3D joint: loading its models, the wheel, and the hand-overs from the input tab and the angles
// calculation (the tab's own behaviour is JointTabControl's).
#include <QWheelEvent>

#include "UnitGlavn.h"
#include "glsceneviewer.h"
#include "jointtabcontrol.h"
#include "tab3d.h"
#include "tabinput.h"

void TFormGlavn::wire3DHandlers()
{
    Tab3D* tab = m_tabs.joint;
    // Queued: the failure is met inside a frame, where a message box must not open.
    connect(
        &tab->viewer(), &GLSceneViewer::renderFailed, this,
        [this](const QString& text, const QString& log) {
            Message_Glav().show(text, MessageService::Type::Error, log);
        },
        Qt::QueuedConnection);
    m_joint = std::make_unique<JointTabControl>(
        *tab, *m_tabs.input, m_session, [this]() -> MessageService& { return Message_Glav(); }, m_menus.popup,
        m_tabs.inner, this);
}

void TFormGlavn::loadJointModels()
{
    const Outcome<void> loaded =
        m_tabs.joint->loadModels({filePath(QStringLiteral("\\3Dмодели\\FlanM_VilkaKV.stl")),
                                  filePath(QStringLiteral("\\3Dмодели\\VilkaKV.stl")),
                                  filePath(QStringLiteral("\\3Dмодели\\KrestovinaKV.stl"))});
    if (!loaded)
        Message_Glav().showFailure(loaded.failure());
}

void TFormGlavn::NE_Betta1_Вар1Change()
{
    m_tabs.joint->setDrivenTurn(m_tabs.input->beta1Deg());
}

void TFormGlavn::JointAnglesTo3D()
{
    m_tabs.joint->setJointComponents(m_session.anglesState.B1v, m_session.anglesState.B1h);
}

void TFormGlavn::FormMouseWheel(int wheelDelta)
{
    m_tabs.joint->view().wheel(wheelDelta);
}

void TFormGlavn::wheelEvent(QWheelEvent* event)
{
    // Only wheel turns no control used itself reach the window: they zoom the joint, whichever
    // tab is shown.
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}
