// The driven shaft over a turn: Tab_WE rewritten from the calculation, its charts, grid and extremes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "UnitGlavn.h"
#include "angularvelocity.h"
#include "dataaccess.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "widgets.h"

namespace {

// A whole-degree field's value as an int; the interval fields hold whole numbers, and an absurd
// step typed by hand must not overflow the conversion.
int wholeDegrees(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return int(std::clamp(std::round(value), -limit, limit));
}

} // namespace

void TFormGlavn::wireVelocityHandlers()
{
    connect(m_velocity, &TabVelocity::calculateRequested, this, [this] { РасчитатьСкорУскВар1Click(); });
    m_velocity->bind(m_data->velocityTable());
}

void TFormGlavn::РасчитатьСкорУскВар1Click()
{
    if (!m_input->dataSetChosen()) {
        Message_Glav().show(QStringLiteral("Вы не ввели исход. данные n,W и прочее на первой вкладке"),
                            MessageService::Type::Information);
        return;
    }
    m_velocity->beginRun();
    AngularVelocityInput in;
    in.betta1Deg = m_input->betta1Deg();
    in.nPerMin = m_input->nMaxPerMin();
    in.endAngleDeg = wholeDegrees(m_input->velocityInterval().toDeg);
    in.stepDeg = wholeDegrees(m_input->velocityInterval().stepDeg);
    in.previousUDivisor = m_session.velocityState.UDivisor;
    const AngularVelocityResult r = CalcAngularVelocity(in);

    // The table is replaced as a whole or not at all: a failure part-way (a locked or full file)
    // leaves the rows of the previous run, and the window's state with them.
    VelocityExtremes x;
    QString failure;
    try {
        const BusyCursor busy; // a lock of another program is waited out for a few seconds
        x = m_data->replaceVelocityRows(r.rows);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    m_velocity->endRun();
    if (!failure.isEmpty()) {
        Message_Glav().show(failure, MessageService::Type::Error);
        return;
    }
    m_session.velocityState = {r.W1, r.Betta1Rad, r.UDivisor};
    VelocityRun& run = m_session.velocity;
    run.input = in;
    run.result = r;
    // The extremes as the table held them when the run was written.
    run.Wmax = x.Wmax;
    run.Wmin = x.Wmin;
    run.Emax = x.Emax;
    run.Emin = x.Emin;
    run.U = NonUniformity(run.Wmax, run.Wmin, r.UDivisor);
    run.fullCycle = FullCycle(run.Emax, run.Emin);
    run.done = true;
    m_velocity->showExtremes(run);
}
