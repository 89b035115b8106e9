// The driven shaft over a turn: Tab_WE rewritten from the calculation, its charts, grid and extremes.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

#include "UnitGlavn.h"
#include "angularvelocity.h"
#include "chartbinding.h"
#include "database.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "velocitytable.h"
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

// U is 0/0 when every W is 0 (no speed) or when no step was ever made, and infinite when the
// last-but-one W rounds to 0 (a joint at 90 degrees): say so instead of "NAN" or "INF".
QString nonUniformityText(double u)
{
    return std::isfinite(u) ? fmtPattern("0.0000", u) : QStringLiteral("не определена");
}

// Text of an extreme as the aggregate returned it; a zero never shows a minus sign.
QString extremeText(double value)
{
    return fmtGeneral(value + 0.0);
}

} // namespace

void TFormGlavn::wireVelocityHandlers()
{
    TabVelocity* tab = Вар1РасчСкорУскор;
    connect(tab->РасчитатьСкорУскВар1, &QPushButton::clicked, this, [this] { РасчитатьСкорУскВар1Click(); });
    connect(tab->ВклВыклТочки, &QCheckBox::clicked, this, [this] { ВклВыклТочкиClick(); });

    tab->DBGrid2->setRecordSet(QueryWE.get(), true);
    tab->DBGrid2->recordModel()->setObjectName(QStringLiteral("DataSourceWE"));

    RecordSet* rs = QueryWE.get();
    auto bind = [tab, rs](QLineSeries* series, const char* yField, QChartView* view, ValueMarks* marks) {
        auto* binding =
            new SeriesBinding(series, rs, QStringLiteral("Alfa"), QString::fromLatin1(yField), tab);
        // The axes follow what the series holds; the marks are placed again on the new scales.
        connect(binding, &SeriesBinding::refreshed, tab, [view, marks] {
            fitAxes(view->chart());
            marks->update();
        });
        return binding;
    };
    tab->bindingW = bind(tab->SeriesГрафикW, "W", tab->DBChart2, tab->marksW);
    tab->bindingAlfa2 = bind(tab->SeriesГрафикAlfa2, "Alfa2", tab->DBChart3, tab->marksAlfa2);
    tab->bindingE = bind(tab->SeriesГрафикE, "E", tab->DBChart1, tab->marksE);
}

void TFormGlavn::РасчитатьСкорУскВар1Click()
{
    TabVelocity* tab = Вар1РасчСкорУскор;
    if (Вар1Ввод->ComboBox_Данные->currentIndex() == -1) {
        Message_Glav().show(QStringLiteral("Вы не ввели исход. данные n,W и прочее на первой вкладке"),
                            MessageService::Type::Information);
        return;
    }

    tab->PanelСкорУскор->show();
    const QList<SeriesBinding*> bindings{tab->bindingW, tab->bindingE, tab->bindingAlfa2};
    // The charts are drawn once from the finished table, not once per written row.
    for (SeriesBinding* b : bindings)
        b->setSuspended(true);
    for (QLineSeries* s : {tab->SeriesГрафикW, tab->SeriesГрафикE, tab->SeriesГрафикAlfa2})
        s->clear();

    AngularVelocityInput in;
    in.betta1Deg = Вар1Ввод->NE_Betta1_Вар1->Value();
    in.nPerMin = Вар1Ввод->NE_nMax->Value();
    in.endAngleDeg = wholeDegrees(Вар1Ввод->NE_Al_до->Value());
    in.stepDeg = wholeDegrees(Вар1Ввод->NE_ШагУгла->Value());
    in.previousUDivisor = session.velocityState.UDivisor;
    const AngularVelocityResult r = CalcAngularVelocity(in);

    const QString failure = rewriteVelocityTable(r);
    for (SeriesBinding* b : bindings)
        b->setSuspended(false);
    if (!failure.isEmpty()) {
        Message_Glav().show(failure, MessageService::Type::Error);
        return;
    }
    session.velocityState = {r.W1, r.Betta1Rad, r.UDivisor};
    session.velocity.input = in;
    session.velocity.result = r;
    showVelocityExtremes();
}

QString TFormGlavn::rewriteVelocityTable(const AngularVelocityResult& r)
{
    // The table is replaced as a whole or not at all: a failure part-way (a locked or full file)
    // leaves the rows of the previous run, and the window's state with them.
    QString failure;
    try {
        const BusyCursor busy; // a lock of another program is waited out for a few seconds
        QueryWE->setFieldVisible(QStringLiteral("ID"), false);
        const VelocityExtremes x = ReplaceVelocityTable(*ADOConnection, *QueryMaxWE, r.rows);
        session.velocity.Wmax = x.Wmax;
        session.velocity.Wmin = x.Wmin;
        session.velocity.Emax = x.Emax;
        session.velocity.Emin = x.Emin;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    try {
        // The snapshot now shows the file: the new rows, or after a failure the rows the rollback
        // kept. The grid follows the reopen, the charts are drawn once from it.
        QueryWE->open();
    } catch (const std::exception& e) {
        if (failure.isEmpty())
            failure = QString::fromUtf8(e.what());
    }
    return failure;
}

void TFormGlavn::showVelocityExtremes()
{
    TabVelocity* tab = Вар1РасчСкорУскор;
    VelocityRun& run = session.velocity;
    // The extremes as the table held them when the run was written.
    tab->MaxW->setText(QStringLiteral("Max W=") + extremeText(run.Wmax) + QStringLiteral(" rad/s"));
    tab->MinW->setText(QStringLiteral("Min W=") + extremeText(run.Wmin) + QStringLiteral(" rad/s"));
    tab->MaxE->setText(QStringLiteral("Max E=") + extremeText(run.Emax) + QStringLiteral(" rad/s2"));
    tab->MinE->setText(QStringLiteral("Min E=") + extremeText(run.Emin) + QStringLiteral(" rad/s2"));
    run.U = NonUniformity(run.Wmax, run.Wmin, session.velocityState.UDivisor);
    run.fullCycle = FullCycle(run.Emax, run.Emin);
    run.done = true;
    tab->СтепНеравном->setText(QStringLiteral("Степень неравномерности U=") + nonUniformityText(run.U));
    tab->ПолныйЦикл->setText(QStringLiteral("Полный цикл =") + fmtPattern("0.0000", run.fullCycle)
                             + QStringLiteral(" rad/s2"));
}

void TFormGlavn::ВклВыклТочкиClick()
{
    TabVelocity* tab = Вар1РасчСкорУскор;
    const bool on = tab->ВклВыклТочки->isChecked();
    const std::pair<QLineSeries*, ValueMarks*> charts[] = {
        {tab->SeriesГрафикE, tab->marksE},
        {tab->SeriesГрафикAlfa2, tab->marksAlfa2},
        {tab->SeriesГрафикW, tab->marksW},
    };
    for (const auto& [series, marks] : charts) {
        series->setPointsVisible(on);
        marks->setVisible(on);
    }
}
