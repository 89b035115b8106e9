#pragma once
// The tab "Расчёт углов, сил, моментов": the joint angles and their checks, the chart of the
// permissible joint angle against shaft speed with its table editor, and the forces and moments
// of the two bearing arrangements. Everything but the button lies on the result panel, which the
// first calculation shows.

#include "windowpage.h"
#include <QWidget>
#include <functional>

#include "calculationsession.h"

class MessageService;
class RecordSet;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QValueAxis;
class TDBGrid;
class TDBNavigator;
class TbsSkinNumericEdit;
class ValueMarks;

class TabAngles : public QWidget, public WindowPage {
    Q_OBJECT
public:
    explicit TabAngles(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("angles"); }
    QAbstractButton* calculateButton() const override;
    QList<QAbstractItemView*> tables() const override;
    QList<QChartView*> charts() const override;

    /// Shows the permissible-angle table in its grid with a navigator (both ask and warn through
    /// `messages`); the curve follows the table, an edit in the grid moves it at once.
    void bindCurve(RecordSet& table, std::function<MessageService&()> messages);

    /// The markers of an earlier crossing taken away (a new run is about to begin).
    void clearMarkers();
    /// Scheme 1: the component and resultant angles of both joints.
    void showMeasuredAngles(const JointAnglesResult& measured);
    /// The component and resultant angles' labels shown (scheme 1) or hidden (scheme 0).
    void showSchemeOneAngles(bool visible);
    /// The checks of the joint angles: the angle-difference coefficient with its verdict, the length.
    void showChecks(const JointAnglesResult& checks);
    /// The chart and table panel (the first run shows it).
    void showCurvePanel();
    /// The crossing of the curve with the shaft's speed `nLine`, its marker lines and the verdict on
    /// joint 1; or, when there is none, the text that none was found.
    void showPermissible(const PermissibleRun& run, double nLine);
    /// Joint 1's minimum angle verdict.
    void showMinAngle(bool ok);
    /// The fourteen values of both bearing arrangements; non-finite results are written as they are.
    void showForces(const SupportForcesResult& forces);
    /// Shows or hides the note that the figures shown no longer follow from the inputs.
    void markStale(bool stale);
    /// Whether the permissible-angle curve may be edited; when not, its grid and navigator say `why`.
    void setCurveWritable(bool writable, const QString& why);

signals:
    void calculateRequested();

private:
    QPushButton* РасчитатьУгВар1 = nullptr;
    QWidget* ПанельГрафиков = nullptr;

    // angle-difference coefficient and the checks
    QLabel* КоэфРазностиУглов = nullptr;
    QLabel* ImageBettaE = nullptr;
    TbsSkinNumericEdit* NE_BettaE = nullptr;
    QLabel* Вар1УгOKNO = nullptr;
    QLabel* ДлинВалШар = nullptr;
    QLabel* MinУг = nullptr;
    QLabel* КоордТочПересеч = nullptr;

    // component and resultant angles of scheme 1
    QLabel* Bv1 = nullptr;
    QLabel* Bv2 = nullptr;
    QLabel* Bh1 = nullptr;
    QLabel* Bh2 = nullptr;
    QLabel* SolidAngleBa = nullptr;
    QLabel* SolidAngleBg = nullptr;

    // permissible angle against speed: the chart and the table under it
    QChartView* DBГрафик = nullptr;
    QChart* chart = nullptr;
    QValueAxis* axisX = nullptr;                       // shaft speed, min-1
    QValueAxis* axisY = nullptr;                       // angle, degrees
    QLineSeries* SeriesГрафикMaxРезУгла = nullptr;     // the table's curve
    QLineSeries* SeriesГрафикВеличУгла = nullptr;      // vertical marker at the shaft's speed
    QLineSeries* SeriesГрафикВеличУглаГориз = nullptr; // horizontal marker at the permissible angle
    ValueMarks* marksMaxРезУгла = nullptr;
    TDBGrid* GridInerUskor = nullptr;
    TDBNavigator* NavigatorMaxРезУгол = nullptr;

    // moments and forces
    QGroupBox* ОсевСилКППмост = nullptr;
    TbsSkinNumericEdit* NE_M2_max = nullptr;
    TbsSkinNumericEdit* NE_Fa = nullptr;
    QTabWidget* ЗакладкиРадСилСхема = nullptr;
    QWidget* СхемаZZ = nullptr;
    QWidget* СхемаWW = nullptr;
    TbsSkinNumericEdit* NE_A1z = nullptr;
    TbsSkinNumericEdit* NE_B1z = nullptr;
    TbsSkinNumericEdit* NE_F1z = nullptr;
    TbsSkinNumericEdit* NE_E1z = nullptr;
    TbsSkinNumericEdit* NE_A2B2z = nullptr;
    TbsSkinNumericEdit* NE_F2E2z = nullptr;
    TbsSkinNumericEdit* NE_a1w = nullptr;
    TbsSkinNumericEdit* NE_b1w = nullptr;
    TbsSkinNumericEdit* NE_f1w = nullptr;
    TbsSkinNumericEdit* NE_e1w = nullptr;
    TbsSkinNumericEdit* NE_A2B2w = nullptr;
    TbsSkinNumericEdit* NE_F2E2w = nullptr;

    /// Fits the axes to the curve and the markers.
    void fitChart();
    void buildCoefficientRow();
    void buildChart();
    void buildForces();
    void buildSchemeTabs();
    QLabel* m_staleMark = nullptr;
};
