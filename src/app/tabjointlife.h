#pragma once
// The tab "Ресурс шарниров": the cross joints' lives over a duty cycle against the joint maker's rating,
// the cycle an editable table of load points (share of time, torque, speed, each joint's working angle),
// the torque ratio up to each joint; each joint's life, the point that consumes it most, the torques it
// carries, and the line's life.

#include "pagekit.h"
#include "windowpage.h"
#include <QWidget>
#include <array>

#include "jointlife.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TbsSkinNumericEdit;

class TabJointLife : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds the fields: a rating of 1000 N·m at 1000 min⁻¹ and 3° for 5000 h, minimum angle 0.5°, ratios
    /// 1; the cycle one load point for two joints at the rating (100 % of the time, 1000 N·m,
    /// 1000 min⁻¹, both joints at 3°), so that Calculate gives a result at once (each joint's life the
    /// rating's 5000 h). The analysis's angles and speed are taken when the tab is shown after a run,
    /// until the user edits the cycle; nothing run.
    explicit TabJointLife(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("jointlife"); }
    QAbstractButton* calculateButton() const override;
    bool hasRun() const override { return m_run.hasRun(); }
    bool isStale() const override { return m_run.isStale(); }
    QList<QAbstractItemView*> tables() const override;
    std::optional<ReportOffer> reportOffer() const override;
    QStringList reportLines() const override;

    static constexpr int kMaxJoints = 4;
    /// Columns of the cycle: share, torque, speed, then joint 1's angle onwards.
    enum CycleColumn { ColShare, ColTorque, ColSpeed, ColFirstAngle };

protected:
    void showEvent(QShowEvent* event) override;

private:
    void calculate();
    void showResult();
    void inputEdited();
    /// The last analysis's working angles into every row, and its speed where a row's is 0 or into every
    /// row while the cycle is the start one (not edited by the user); the cycle's joints become the
    /// line's.
    void takeAnalysisAngles();
    void setJointCount(int joints);
    void addPoint();
    void removePoint();
    void fillRow(int row, const QStringList& texts);
    /// The cycle as typed; false (and the message shown) when a cell is not a number.
    bool readCycle(std::vector<DutyPoint>& points) const;
    QString lineLifeText() const;
    QString jointLine(int joint) const;

    TbsSkinNumericEdit* NE_МоментНоминал = nullptr;
    TbsSkinNumericEdit* NE_ЧастотаНоминал = nullptr;
    TbsSkinNumericEdit* NE_УголНоминал = nullptr;
    TbsSkinNumericEdit* NE_РесурсНоминал = nullptr;
    TbsSkinNumericEdit* NE_УголМинимум = nullptr;
    std::array<TbsSkinNumericEdit*, kMaxJoints> m_ratios{};
    std::array<QLabel*, kMaxJoints> m_ratioCaptions{};
    QComboBox* ЧислоШарниров = nullptr;
    QTableWidget* ТаблицаЦикла = nullptr;
    QPushButton* ДобавитьТочку = nullptr;
    QPushButton* УдалитьТочку = nullptr;
    QPushButton* ВзятьУглыАнализа = nullptr;
    QPushButton* РассчитатьРесурс = nullptr;
    QTableWidget* ТаблицаРесурса = nullptr;
    QLabel* РесурсПередачи = nullptr;
    QLabel* СуммаДолей = nullptr;
    QLabel* РезультатыУстарели = nullptr;

    int m_joints = 2;
    bool m_filling = false;    // cells set from code: not the user's edit
    bool m_cycleTyped = false; // the user edited the cycle: the analysis's angles are no longer taken unasked
    std::vector<double> m_takenAngles; // the analysis's angles last taken
    PageRunState m_run{[this] { host().changed(); }};
    JointLifeInput m_input;
    JointLifeResult m_result;
};
