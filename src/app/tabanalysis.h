#pragma once
// The tab "Анализ карданной передачи": a drive line of two to four cross joints entered per joint
// (components Bv, Bh) or per shaft (slope and plan angle), the phase of every intermediate shaft's
// yokes, the speed and the limits; the exact figures beside the planar ones with verdicts, a sketch of
// the line in the side and the top view, the shafts' speeds and the output acceleration over a turn.
//
// The tab owns its widgets: the window reads the line through entry() and limits(), and hands a run
// to showRun(); a change of an input is announced by inputEdited(), a button press by its request.

#include "windowpage.h"
#include <QWidget>
#include <array>
#include <vector>

#include "drivelinerun.h"
#include "jointangles.h"

class DrivelineSketch;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class TbsSkinNumericEdit;

class TabAnalysis : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds every control at its place: two joints entered per joint, every value 0 (the window fills
    /// the speed and the limits), table, sketch and charts empty.
    explicit TabAnalysis(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("analysis"); }
    QAbstractButton* calculateButton() const override;
    QList<QAbstractItemView*> tables() const override;
    QList<QChartView*> charts() const override;
    bool hasRun() const override;
    std::optional<ReportOffer> reportOffer() const override;
    QStringList reportLines() const override;

    /// Rows of the figures table, in order; the rows of joints and shafts a line lacks are hidden.
    enum Row {
        RowBeta1, // the working angles of joints 1 … 4
        RowBeta2,
        RowBeta3,
        RowBeta4,
        RowPlanes,
        RowShares, // ω²β² of every joint
        RowEquivalent,
        RowFluctuation,
        RowTorsional,
        RowInertiaDriving1, // intermediate shaft 1's ends, then shaft 2's, shaft 3's
        RowInertiaDriven1,
        RowInertiaDriving2,
        RowInertiaDriven2,
        RowInertiaDriving3,
        RowInertiaDriven3,
        RowOptimalPhase,
        RowOptimalFluctuation,
        RowOptimalEquivalent,
        RowCount,
        RowInertiaDriving = RowInertiaDriving1, // the only intermediate shaft of a two-joint line
        RowInertiaDriven = RowInertiaDriven1,
    };
    /// Columns of the figures table.
    enum Column { ColName, ColExact, ColPlanar, ColLimit, ColVerdict, ColumnCount };
    /// The row of joint k's working angle (1 … 4) and of intermediate shaft k's end (1 … 3).
    static int betaRow(int joint) { return RowBeta1 + joint - 1; }
    static int inertiaRow(int shaft, bool drivingEnd)
    {
        return RowInertiaDriving1 + 2 * (shaft - 1) + (drivingEnd ? 0 : 1);
    }

    // ---- reads ----
    /// The line as its fields hold it (full values, not the shown texts), in the entry shown.
    DrivelineEntry entry() const;
    DrivelineLimits limits() const;
    int jointCount() const { return m_joints; }
    bool byShafts() const { return m_byShafts; }

    // ---- shows ----
    /// The components of a scheme-1 angles run as a two-joint line in the direction of power flow:
    /// joint 1 is the run's joint at the gearbox's end G (B2v, B2h, Bres2), joint 2 the one at the
    /// axle's end A (B1v, B1h, Bres1). Entered per joint (the input shaft's row stays), the phase 0
    /// (a phase belongs to its line), its source named; an input change. Offered instead of taken
    /// while the user's own line is in the fields.
    void takeSchemeOneJoints(const AnglesCalcState& angles);
    /// The input shaft's speed from the input tab; an input change.
    void takeSpeed(double nPerMin);
    /// Takes what changed at the sources since the last time: the components of the last scheme-1
    /// angles run (`angles`) and the input tab's speed; what was typed stays otherwise. The angles
    /// start at zero like the fields; the speed is taken at the first call. A line the user typed
    /// (angles, joints, entry or phases) is not replaced: the run's line is offered with one click.
    void takeSources(const AnglesCalcState& angles, double nPerMin);
    /// An angles run's line is offered beside the user's own line ("Взять углы расчёта" shown).
    bool runLineOffered() const { return m_offered; }
    /// The phases of the intermediate shafts (as many as the line has); an input change.
    void showPhases(const std::vector<double>& phaseDeg);
    /// The same line in the other entry, converted by the window: the fields change, the line does not
    /// (no input change is announced, the angles' source stays).
    void showConverted(const DrivelineEntry& entry);
    /// Puts the entry choice back to the entry the fields hold (a conversion was refused).
    void cancelEntryChange();
    /// The limits from the settings (no change announced).
    void showLimits(const DrivelineLimits& limits);
    /// A run's figures, verdicts, sketch and charts; the stale mark goes.
    void showRun(const DrivelineRun& run);
    /// Marks the figures shown as no longer those of the inputs.
    void markStale();
    /// The figures shown are marked as no longer those of the inputs.
    bool isStale() const override;

signals:
    void calculateRequested();
    void optimalPhasesRequested();
    /// The user chose the other entry; the fields still hold the line in the entry before.
    void entryChangeRequested(bool byShafts);
    /// An input (angle, count, phase, speed, limit) changed after being typed or set.
    void inputEdited();
    void limitsEdited();

public:
    /// The table of the figures (the window gives it the copy and save menu).
    QTableWidget* table() const { return ТаблицаАнализа; }

private:
    // NE_B1v … NE_B2h are joints 1 and 2's components in the entry per joint.
    TbsSkinNumericEdit* NE_B1v = nullptr;
    TbsSkinNumericEdit* NE_B1h = nullptr;
    TbsSkinNumericEdit* NE_B2v = nullptr;
    TbsSkinNumericEdit* NE_B2h = nullptr;
    TbsSkinNumericEdit* NE_n = nullptr;
    TbsSkinNumericEdit* NE_Фаза = nullptr; // intermediate shaft 1's phase
    TbsSkinNumericEdit* NE_ПределКрут = nullptr;
    TbsSkinNumericEdit* NE_ПределИнерц = nullptr;
    QLabel* ИсточникУглов = nullptr;         // where the angles came from
    QPushButton* ВзятьУглыРасчёта = nullptr; // takes an offered angles run's line over the user's
    QPushButton* РассчитатьАнализ = nullptr;
    QPushButton* ОптимальнаяФаза = nullptr;
    QTableWidget* ТаблицаАнализа = nullptr;
    QChartView* ГрафикСкоростей = nullptr;
    QLineSeries* SeriesW1 = nullptr; // the input shaft's speed
    QLineSeries* SeriesW3 = nullptr; // shaft 2's: a two-joint line's output
    QChartView* ГрафикУскорения = nullptr;
    QLineSeries* SeriesE3 = nullptr; // the output shaft's acceleration

    double m_taken[4] = {0, 0, 0, 0}; // B1v, B1h, B2v, B2h as last taken
    double m_takenN = -1;
    void buildInputs();
    void buildTable();
    void buildCharts();
    /// Shows rows 0 … joints of the grid in the entry `byShafts`, the phases of joints − 1 shafts and
    /// the add and remove buttons as the count allows.
    void arrangeGrid(int joints, bool byShafts);
    /// The user added or removed a joint at the output end.
    void addJoint();
    void removeJoint();
    void fieldEdited(bool angle);
    /// The user changed the line itself (an angle, a phase, the joints or the entry).
    void lineTyped();
    /// The source caption: the user's line, with the offered run's resultants when there is one.
    void showTypedCaption();
    void showTableShape(int joints);

    static constexpr int kMaxRows = kDrivelineMaxShafts; // grid rows: shaft 0, then joints or shafts
    int m_joints = 2;
    bool m_byShafts = false;
    bool m_filling = false; // fields set from code: the angles' source stays
    bool m_quiet = false;   // fields set from code without changing the line: nothing announced
    bool m_typed = false;   // the line in the fields is the user's, not the last angles run's
    bool m_offered = false; // an angles run newer than the user's line waits in m_offer
    AnglesCalcState m_offer;

    QGroupBox* ИсходныеДанные = nullptr;
    QComboBox* ВводУглов = nullptr;
    QPushButton* ДобавитьШарнир = nullptr;
    QPushButton* УдалитьШарнир = nullptr;
    std::array<QLabel*, kMaxRows> m_rowNames{};
    // Row 0: the input shaft's slope and plan angle in both entries; rows 1 … 4: shafts 1 … 4 per shaft.
    std::array<std::array<TbsSkinNumericEdit*, 2>, kMaxRows> m_shaftFields{};
    // Joints 1 … 4 (rows 1 … 4) per joint; index 0 unused.
    std::array<std::array<TbsSkinNumericEdit*, 2>, kMaxRows> m_jointFields{};
    std::array<TbsSkinNumericEdit*, kDrivelineMaxJoints - 1> m_phaseFields{};
    std::array<QLabel*, 2> m_columnHeads{};
    QLabel* m_signs = nullptr; // the sign convention of the entry shown
    QLabel* РезультатыУстарели = nullptr;
    DrivelineSketch* ЭскизПередачи = nullptr;
    std::array<QLineSeries*, kDrivelineMaxShafts> m_speedSeries{}; // shafts 0 … 4
};
