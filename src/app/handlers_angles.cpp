// The angles tab: joint angles and their checks, the permissible angle at the shaft's speed,
// the forces and moments of both bearing arrangements, then the hand-over to the 3D joint.
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "UnitGlavn.h"
#include "chartbinding.h"
#include "database.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "supportforces.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabinput.h"

namespace {

/// Angle text of the results: at least two integer digits, two decimals ("03,07").
QString angleText(double degrees)
{
    return fmtPattern("00.00", degrees);
}

/// Sets a caption and widens the label when the text needs more room than it has.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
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

/// The permissible angle at the shaft's speed on the user's curve: reads the curve from the table,
/// finds the crossing with the speed line, reports and marks it and compares joint 1 with it.
/// Returns false when the table could not be read (the error is shown; the run ends).
bool showPermissibleAngle(TFormGlavn& w)
{
    TabAngles* tab = w.Вар1РасчУглСилМомент;
    RecordSet& table = *w.QueryMaxРезУгол;
    const double nLine = w.anglesState.nLine;

    try {
        if (!table.isActive())
            throw StorageError("The query is not open");
        // The grid shows only the speed and the angle.
        table.setFieldVisible(QStringLiteral("ID"), false);
        tab->ПанельГрафиков->setVisible(true);

        w.PointsCross->clear();
        w.PointsResUgol->clear();
        // Walking the rows leaves the last one current, in the grid as well.
        for (int recNo = 1; recNo <= table.RecordCount(); ++recNo) {
            table.setRecNo(recNo);
            w.PointsResUgol->append(
                {table.asFloat(QStringLiteral("n")), table.asFloat(QStringLiteral("Betta"))});
        }
    } catch (const StorageError& e) {
        w.Message_Glav().show(QString::fromUtf8(e.what()), MessageService::Type::Error);
        return false;
    }

    const std::vector<TPointInterseption> curve(w.PointsResUgol->cbegin(), w.PointsResUgol->cend());
    const PermissibleAngleResult found = CalcPermissibleAngle(curve, nLine);
    w.PointsLineN->clear();
    for (const TPointInterseption& p : found.lineN)
        w.PointsLineN->append(p);
    for (const TPointInterseption& p : found.cross)
        w.PointsCross->append(p);
    if (found.failed)
        w.Message_Glav().show(QStringLiteral("Ошибка расчета пересечения"));

    QLabel* result = tab->КоордТочПересеч;
    result->setVisible(true);
    if (!found.found) {
        // Nothing to mark and nothing to compare with: say so, in place of an earlier run's result.
        w.Message_Glav().show(QStringLiteral("Точки пересечения не обнаружены"));
        setCaption(result, QStringLiteral("Допуск-й пространственный угол при n = ") + fmtGrouped2(nLine)
                               + QStringLiteral(" min-1 не найден"));
        return true;
    }
    for (const TPointInterseption& p : found.cross)
        setCaption(result, QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= ")
                               + fmtGrouped2(p.Y) + QStringLiteral(" град"));

    const double bettaDop = found.bettaDop;
    tab->SeriesГрафикВеличУгла->append(nLine, 0);
    tab->SeriesГрафикВеличУгла->append(nLine, bettaDop);
    tab->SeriesГрафикВеличУглаГориз->append(0, bettaDop);
    tab->SeriesГрафикВеличУглаГориз->append(nLine, bettaDop);

    // The permissible angle is written first: " > " says it exceeds joint 1's angle.
    const double betta1 = w.Вар1Ввод->NE_Betta1_Вар1->Value();
    if (!(betta1 > bettaDop))
        setCaption(result,
                   result->text() + QStringLiteral(" > ") + angleText(betta1) + QStringLiteral(" ОК"));
    else
        setCaption(result,
                   result->text() + QStringLiteral(" < ") + angleText(betta1) + QStringLiteral(" NO ОК"));
    return true;
}

/// Driven torque, spline force and the support reactions of both arrangements from the current
/// field values; non-finite results are written as they are.
void showSupportForces(TabVvod* in, TabAngles* tab)
{
    SupportForcesInput f;
    f.M1 = in->NE_M1->Value();
    f.W = in->NE_W->Value();
    f.MU = in->NE_MU->Value();
    f.L = in->NE_L->Value();
    f.a = in->NE_a->Value();
    f.b = in->NE_b->Value();
    f.e = in->NE_e->Value();
    f.f = in->NE_f->Value();
    f.betta1Deg = in->NE_Betta1_Вар1->Value();
    f.betta2Deg = in->NE_Betta2_Вар1->Value();
    const SupportForcesResult r = CalcSupportForces(f);

    tab->NE_M2_max->setValue(r.M2max);
    tab->NE_Fa->setValue(r.Fa);
    tab->NE_A1z->setValue(r.A1z);
    tab->NE_B1z->setValue(r.B1z);
    tab->NE_F1z->setValue(r.F1z);
    tab->NE_E1z->setValue(r.E1z);
    tab->NE_A2B2z->setValue(r.A2B2z);
    tab->NE_F2E2z->setValue(r.F2E2z);
    tab->NE_a1w->setValue(r.A1w);
    tab->NE_b1w->setValue(r.B1w);
    tab->NE_f1w->setValue(r.F1w);
    tab->NE_e1w->setValue(r.E1w);
    // At a driving angle of 90° both arrangements load the bearings alike.
    tab->NE_A2B2w->setValue(tab->NE_A2B2z->Value());
    tab->NE_F2E2w->setValue(tab->NE_F2E2z->Value());
}

} // namespace

void TFormGlavn::wireAnglesHandlers()
{
    TabAngles* tab = Вар1РасчУглСилМомент;
    connect(tab->РасчитатьУгВар1, &QPushButton::clicked, this, [this] { РасчитатьУгВар1Click(); });

    tab->createNavigator([this]() -> MessageService& { return Message_Glav(); });
    tab->NavigatorMaxРезУгол->setRecordSet(QueryMaxРезУгол.get());
    tab->GridInerUskor->setRecordSet(QueryMaxРезУгол.get());
    tab->GridInerUskor->recordModel()->setObjectName(QStringLiteral("SourceMaxРезУгол"));
    // The curve follows the table: an edit in the grid moves it at once.
    new SeriesBinding(tab->SeriesГрафикMaxРезУгла, QueryMaxРезУгол.get(), QStringLiteral("n"),
                      QStringLiteral("Betta"), tab);
}

void TFormGlavn::РасчитатьУгВар1Click()
{
    TabVvod* in = Вар1Ввод;
    TabAngles* tab = Вар1РасчУглСилМомент;
    Tab3D* scene = ЗDмодель;

    // Without a data set the inputs are not trusted; nothing is touched.
    if (in->ComboBox_Данные->currentIndex() == -1) {
        Message_Glav().show(QStringLiteral("Вы не ввели исход. данные n,W и прочее на предыдущей вкладке."));
        return;
    }

    // A running rotation reads the angles about to change: stop it first.
    tab->SeriesГрафикВеличУгла->clear();
    tab->SeriesГрафикВеличУглаГориз->clear();
    scene->Timer3D->stop();
    scene->Timer3Dрасчёт->stop();
    setCaption(scene->W13D, QStringLiteral("W1=0"));
    setCaption(scene->W23D, QStringLiteral("W2=0"));
    setCaption(scene->ПроцентW1W2, QStringLiteral("% W1 от W2=0"));
    // The search line lies one below the maximum speed.
    anglesState.nLine = in->NE_nMax->Value() - 1;

    const int scheme = in->ВыборВарРасч->ItemIndex();
    if (scheme == 1) {
        JointAnglesInput measured;
        measured.scheme = 1;
        measured.betvDeg = in->NE_Betv_Вар2->Value();
        measured.altsADeg = in->NE_AltsA_Вар1->Value();
        measured.altsGDeg = in->NE_AltsG_Вар1->Value();
        measured.altoADeg = in->NE_AltoA_Вар1->Value();
        measured.altoGDeg = in->NE_AltoG_Вар1->Value();
        measured.ltopMax = in->NE_Ltopmax_Вар1->Value();
        measured.ltopMin = in->NE_Ltopmin_Вар1->Value();
        measured.lcard = in->NE_Ls_Вар2->Value();
        const JointAnglesResult r = CalcJointAngles(measured);
        // The vertical components are known before the length check and are kept even if it fails.
        anglesState.B1v = r.B1v;
        anglesState.B2v = r.B2v;
        if (!r.ok) {
            Message_Glav().show(QString::fromStdString(r.error));
            return;
        }
        anglesState.B1h = r.B1h;
        anglesState.B2h = r.B2h;
        anglesState.Bres1 = r.Bres1;
        anglesState.Bres2 = r.Bres2;
        showMeasuredAngles(r, in, tab, scene);
    }
    if (scheme == 0) {
        setCaption(scene->SolidAngleBa3D, QStringLiteral("Bres1= ") + angleText(in->NE_Betta1_Вар1->Value())
                                              + QStringLiteral(" grad"));
    }

    // The checks read the joint angles as the fields now hold them, in both schemes.
    JointAnglesInput held;
    held.scheme = 0;
    held.betta1Deg = in->NE_Betta1_Вар1->Value();
    held.betta2Deg = in->NE_Betta2_Вар1->Value();
    held.lsMm = in->NE_Ls_Вар1->Value();
    const JointAnglesResult checks = CalcJointAngles(held);

    tab->NE_BettaE->setValue(checks.bettaE);
    tab->Вар1УгOKNO->setVisible(true);
    setCaption(tab->Вар1УгOKNO, tab->NE_BettaE->Value() > 3 ? QStringLiteral("NO OK") : QStringLiteral("OK"));

    // An in-range length puts the design caption back, so no earlier run's warning stays standing.
    if (checks.lengthBelow)
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)< 460мм"));
    else if (checks.lengthAbove)
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)> 1450мм"));
    else
        setCaption(tab->ДлинВалШар, QStringLiteral("Длина вала по шарнирам(треб Zandr)"));

    if (!showPermissibleAngle(*this))
        return;

    // Only joint 1's angle has a lower limit.
    tab->MinУг->setVisible(true);
    setCaption(tab->MinУг, checks.minAngleOk ? QStringLiteral("Min угол >= 1 ОК.")
                                             : QStringLiteral("Min угол < 1 NO ОК."));

    showSupportForces(in, tab);
    JointAnglesTo3D();
}
