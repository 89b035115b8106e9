#pragma once
// The tab "Изгибные частоты": the first three bending critical speeds of a drive line of one to three
// tubes on centre bearings, the operating speed against the first and against half of each, the mode
// shapes along the line, and a one-piece line's figure beside the single-tube tab's.

#include "pagekit.h"
#include "windowpage.h"
#include <QWidget>
#include <array>

#include "bendingcritical.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class TbsSkinNumericEdit;

class TabBending : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds the fields: one piece of 1500 mm, a 90 × 3 mm steel tube (210 GPa, 7850 kg/m³), no joint
    /// masses; the bearings 600 N/mm, 2 kg, no overhang; 3000 min⁻¹ at most 0.75 of the first; nothing run.
    explicit TabBending(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("bending"); }
    QAbstractButton* calculateButton() const override;
    bool hasRun() const override { return m_run.hasRun(); }
    bool isStale() const override { return m_run.isStale(); }
    QList<QAbstractItemView*> tables() const override;
    QList<QChartView*> charts() const override;
    std::optional<ReportOffer> reportOffer() const override;
    QStringList reportLines() const override;

    /// The line as the fields hold it (the pieces and bearings the count shows).
    BendingCriticalInput input() const;

    static constexpr int kMaxPieces = 3;

private:
    enum PieceField { Length, Diameter, Wall, Modulus, Density, FrontMass, RearMass, PieceFields };
    enum BearingField { Stiffness, BearingMass, Overhang, BearingFields };

    void calculate();
    void showResult();
    void inputEdited();
    void showPieces(int pieces);
    QString limitText() const;
    QString halfText() const;
    QString comparisonText() const;

    std::array<std::array<TbsSkinNumericEdit*, PieceFields>, kMaxPieces> m_pieces{};
    std::array<std::array<TbsSkinNumericEdit*, BearingFields>, kMaxPieces - 1> m_bearings{};
    std::array<QLabel*, kMaxPieces> m_pieceNames{};
    std::array<QLabel*, kMaxPieces - 1> m_bearingNames{};
    QList<QWidget*> m_bearingHeads;
    QComboBox* ЧислоЧастей = nullptr;
    TbsSkinNumericEdit* NE_nРабочая = nullptr;
    TbsSkinNumericEdit* NE_ДоляКритической = nullptr;
    QCheckBox* УчётСдвига = nullptr;
    QCheckBox* УчётИнерцииПоворота = nullptr;
    QPushButton* РассчитатьИзгиб = nullptr;
    QTableWidget* ТаблицаКритических = nullptr;
    QLabel* ДопустимаяЧастота = nullptr;
    QLabel* ПоловинаКритической = nullptr;
    QLabel* СравнениеСТрубой = nullptr;
    QChartView* ГрафикФорм = nullptr;
    std::array<QLineSeries*, 3> m_modeSeries{};
    QLabel* РезультатыУстарели = nullptr;

    PageRunState m_run{[this] { host().changed(); }};
    BendingCriticalInput m_input;
    BendingCriticalResult m_result;
    BendingSingleTubeComparison m_comparison;
};
