// The angles tab: joint angles and their checks, the permissible angle at the shaft's speed,
// the forces and moments of both bearing arrangements, then the hand-over to the 3D joint.
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "UnitGlavn.h"
#include "chartbinding.h"
#include "database.h"
#include "dataset.h"
#include "datasetfields.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "supportforces.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabinput.h"
#include "widgets.h"

namespace {

/// Angle text of the results: at least two integer digits, two decimals ("03,07").
QString angleText(double degrees)
{
    return fmtPattern("00.00", degrees);
}

/// Scheme 1: the component and resultant angles on the tab and on the 3D tab, and the two
/// resultant angles into the joint-angle fields that every later step reads.
void showMeasuredAngles(const JointAnglesResult& r, TabVvod* in, TabAngles* tab, Tab3D* scene)
{
    setCaption(tab->Bv1, QStringLiteral("B1v= ") + angleText(r.B1v) + QStringLiteral(" grad"));
    setCaption(tab->Bv2, QStringLiteral("B2v= ") + angleText(r.B2v) + QStringLiteral(" grad"));
    setCaption(tab->Bh1, QStringLiteral("B1h= ") + angleText(r.B1h) + QStringLiteral(" grad"));
    setCaption(tab->Bh2, QStringLiteral("B2h= ") + angleText(r.B2h) + QStringLiteral(" grad"));
    setCaption(tab->SolidAngleBa, QStringLiteral("Bres1= ") + angleText(r.Bres1) + QStringLiteral(" grad"));
    setCaption(tab->SolidAngleBg, QStringLiteral("Bres2= ") + angleText(r.Bres2) + QStringLiteral(" grad"));
    // A new text in the joint 1 field turns the 3D yoke through that field's change event.
    in->NE_Betta1_Вар1->setValue(r.Bres1);
    in->NE_Betta2_Вар1->setValue(r.Bres2);
    setCaption(scene->Bv13D, QStringLiteral("Bv1= ") + angleText(r.B1v) + QStringLiteral(" grad"));
    setCaption(scene->Bh13D, QStringLiteral("Bh1= ") + angleText(r.B1h) + QStringLiteral(" grad"));
    setCaption(scene->SolidAngleBa3D,
               QStringLiteral("Bres1= ") + angleText(r.Bres1) + QStringLiteral(" grad"));
}

/// The checks of the joint angles as the fields now hold them, in both schemes.
void showChecks(const JointAnglesResult& checks, TabAngles* tab)
{
    tab->NE_BettaE->setValue(checks.bettaE);
    tab->Вар1УгOKNO->setVisible(true);
    setCaption(tab->Вар1УгOKNO, checks.bettaEOk ? QStringLiteral("OK") : QStringLiteral("NO OK"));

    // An in-range length puts the design caption back, so no earlier run's warning stays standing.
    if (checks.lengthBelow)
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)< 460мм"));
    else if (checks.lengthAbove)
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)> 1450мм"));
    else
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)"));
}

/// Reads the permissible-angle curve row by row, leaving the last row current (in the grid as
/// well). Throws StorageError when a row cannot be read.
std::vector<TPointInterseption> readCurve(RecordSet& table)
{
    std::vector<TPointInterseption> curve;
    for (int recNo = 1; recNo <= table.RecordCount(); ++recNo) {
        table.setRecNo(recNo);
        curve.push_back({table.asFloat(QStringLiteral("n")), table.asFloat(QStringLiteral("Betta"))});
    }
    return curve;
}

/// The crossing, its marker lines and the verdict on joint 1, or the text that no crossing exists.
void showPermissibleAngle(const PermissibleRun& run, double nLine, TabAngles* tab, MessageService& messages)
{
    QLabel* result = tab->КоордТочПересеч;
    result->setVisible(true);
    if (!run.result.found) {
        // Nothing to mark and nothing to compare with: say so, in place of an earlier run's result.
        messages.show(QStringLiteral("Точки пересечения не обнаружены"));
        setCaption(result, QStringLiteral("Допуск-й пространственный угол при n = ") + fmtGrouped2(nLine)
                               + QStringLiteral(" min-1 не найден"));
        return;
    }
    for (const TPointInterseption& p : run.result.cross)
        setCaption(result, QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= ")
                               + fmtGrouped2(p.Y) + QStringLiteral(" град"));

    const double bettaDop = run.result.bettaDop;
    tab->SeriesГрафикВеличУгла->append(nLine, 0);
    tab->SeriesГрафикВеличУгла->append(nLine, bettaDop);
    tab->SeriesГрафикВеличУглаГориз->append(0, bettaDop);
    tab->SeriesГрафикВеличУглаГориз->append(nLine, bettaDop);

    // The permissible angle is written first: " > " says it exceeds joint 1's angle.
    const QString betta1 = angleText(run.betta1Deg);
    setCaption(result, result->text()
                           + (run.angleOk ? QStringLiteral(" > ") + betta1 + QStringLiteral(" ОК")
                                          : QStringLiteral(" < ") + betta1 + QStringLiteral(" NO ОК")));
}

/// The fourteen values of both arrangements; non-finite results are written as they are.
void showSupportForces(const SupportForcesResult& r, TabAngles* tab)
{
    const std::pair<TbsSkinNumericEdit*, double> fields[] = {
        {tab->NE_M2_max, r.M2max}, {tab->NE_Fa, r.Fa},       {tab->NE_A1z, r.A1z},
        {tab->NE_B1z, r.B1z},      {tab->NE_F1z, r.F1z},     {tab->NE_E1z, r.E1z},
        {tab->NE_A2B2z, r.A2B2z},  {tab->NE_F2E2z, r.F2E2z}, {tab->NE_a1w, r.A1w},
        {tab->NE_b1w, r.B1w},      {tab->NE_f1w, r.F1w},     {tab->NE_e1w, r.E1w},
        {tab->NE_A2B2w, r.A2B2w},  {tab->NE_F2E2w, r.F2E2w},
    };
    for (const auto& [field, value] : fields)
        field->setValue(value);
}

} // namespace

void TFormGlavn::wireAnglesHandlers()
{
    TabAngles* tab = Вар1РасчУглСилМомент;
    connect(tab->РасчитатьУгВар1, &QPushButton::clicked, this, [this] { РасчитатьУгВар1Click(); });

    tab->createNavigator([this]() -> MessageService& { return Message_Glav(); });
    tab->NavigatorMaxРезУгол->setRecordSet(QueryMaxРезУгол.get());
    tab->GridInerUskor->setRecordSet(QueryMaxРезУгол.get());
    tab->GridInerUskor->setMessages([this]() -> MessageService& { return Message_Glav(); });
    tab->GridInerUskor->recordModel()->setObjectName(QStringLiteral("SourceMaxРезУгол"));
    // The curve follows the table: an edit in the grid moves it at once.
    new SeriesBinding(tab->SeriesГрафикMaxРезУгла, QueryMaxРезУгол.get(), QStringLiteral("n"),
                      QStringLiteral("Betta"), tab);
}

void TFormGlavn::РасчитатьУгВар1Click()
{
    TabVvod* in = Вар1Ввод;
    TabAngles* tab = Вар1РасчУглСилМомент;

    // Without a data set the inputs are not trusted; nothing is touched.
    if (in->ComboBox_Данные->currentIndex() == -1) {
        Message_Glav().show(QStringLiteral("Вы не ввели исход. данные n,W и прочее на предыдущей вкладке."));
        return;
    }

    // A running rotation reads the angles about to change: stop it first.
    tab->SeriesГрафикВеличУгла->clear();
    tab->SeriesГрафикВеличУглаГориз->clear();
    stopRotation();
    session.anglesState.nLine = SpeedLine(in->NE_nMax->Value());

    if (!runJointAngles())
        return;

    // The checks read the joint angles as the fields now hold them, in both schemes.
    AnglesRun& angles = session.angles;
    angles.checksInput = AngleChecksInput(dataSetValues(*in));
    angles.checks = CalcJointAngles(angles.checksInput);
    angles.done = true;
    showChecks(angles.checks, tab);

    if (!runPermissibleAngle())
        return;

    // Only joint 1's angle has a lower limit.
    tab->MinУг->setVisible(true);
    setCaption(tab->MinУг, angles.checks.minAngleOk ? QStringLiteral("Min угол >= 1 ОК.")
                                                    : QStringLiteral("Min угол < 1 NO ОК."));

    session.forces.input = SupportForcesInputOf(dataSetValues(*in));
    session.forces.result = CalcSupportForces(session.forces.input);
    session.forces.done = true;
    showSupportForces(session.forces.result, tab);
    JointAnglesTo3D();
}

bool TFormGlavn::runJointAngles()
{
    TabVvod* in = Вар1Ввод;
    Tab3D* scene = ЗDмодель;
    AnglesRun& angles = session.angles;
    angles.scheme = in->ВыборВарРасч->ItemIndex();
    if (angles.scheme == 1) {
        const JointAnglesResult r = CalcJointAngles(MeasuredAnglesInput(dataSetValues(*in)));
        // The vertical components are known before the length check and are kept even if it fails.
        session.anglesState.B1v = r.B1v;
        session.anglesState.B2v = r.B2v;
        if (!r.ok) {
            Message_Glav().show(QString::fromStdString(r.error));
            return false;
        }
        session.anglesState.B1h = r.B1h;
        session.anglesState.B2h = r.B2h;
        session.anglesState.Bres1 = r.Bres1;
        session.anglesState.Bres2 = r.Bres2;
        angles.measured = r;
        showMeasuredAngles(r, in, Вар1РасчУглСилМомент, scene);
    }
    if (angles.scheme == 0) {
        setCaption(scene->SolidAngleBa3D, QStringLiteral("Bres1= ") + angleText(in->NE_Betta1_Вар1->Value())
                                              + QStringLiteral(" grad"));
    }
    return true;
}

bool TFormGlavn::runPermissibleAngle()
{
    TabAngles* tab = Вар1РасчУглСилМомент;
    PermissibleRun& run = session.permissible;
    PointsCross.clear();
    PointsResUgol.clear();
    try {
        if (!QueryMaxРезУгол->isActive())
            throw StorageError("Таблица допустимых углов не открыта");
        // The curve as the file holds it now (another program may have edited it).
        QueryMaxРезУгол->refresh();
        // The grid shows only the speed and the angle.
        QueryMaxРезУгол->setFieldVisible(QStringLiteral("ID"), false);
        tab->ПанельГрафиков->setVisible(true);
        run.curve = readCurve(*QueryMaxРезУгол);
    } catch (const StorageError& e) {
        Message_Glav().show(QStringLiteral("Не удалось прочитать таблицу допустимых углов."),
                            MessageService::Type::Error, QString::fromUtf8(e.what()));
        return false;
    }
    const double nLine = session.anglesState.nLine;
    run.result = CalcPermissibleAngle(run.curve, nLine);
    run.betta1Deg = Вар1Ввод->NE_Betta1_Вар1->Value();
    run.angleOk = PermissibleAngleOk(run.result, run.betta1Deg);
    run.done = true;
    PointsResUgol = QList<TPointInterseption>(run.curve.cbegin(), run.curve.cend());
    PointsLineN = QList<TPointInterseption>(run.result.lineN.cbegin(), run.result.lineN.cend());
    PointsCross = QList<TPointInterseption>(run.result.cross.cbegin(), run.result.cross.cend());
    showPermissibleAngle(run, nLine, tab, Message_Glav());
    return true;
}
