#pragma once
// The tab "Ход подвески": the drive line of the last analysis run taken as the line at design height,
// the axle's joint moved over the suspension's travel on its arm; the worst position of every figure,
// the travels where a verdict flips, the pinion angle least in torsional excitation, and charts of the
// joints' angles, the torsional excitation and the slip needed against the travel; the line sketched at
// full rebound and at full bump.

#include "pagekit.h"
#include "windowpage.h"
#include <QWidget>
#include <array>

#include "suspensiontravel.h"

class DrivelineSketch;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class TbsSkinNumericEdit;

class TabTravel : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds the fields with the start values of an example arm (pivot 550 mm ahead of the axle's joint
    /// and 60 mm above it, 80 mm bump, 100 mm rebound, the pinion turning with the arm); nothing run.
    explicit TabTravel(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("travel"); }
    QAbstractButton* calculateButton() const override;
    bool hasRun() const override { return m_run.hasRun(); }
    /// A field was edited since the run, or the analysis has since run another line or limits.
    /// Stale also when the analysis has since run another line (or none).
    bool isStale() const override { return m_run.isStale(); }
    QList<QAbstractItemView*> tables() const override;
    QList<QChartView*> charts() const override;
    std::optional<ReportOffer> reportOffer() const override;
    QStringList reportLines() const override;

    /// The travel's inputs as the fields hold them, over the line `line` judged against `limits`.
    SuspensionTravelInput input(const DrivelineNInput& line, const DrivelineLimits& limits) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void calculate();
    void showResult();
    void inputEdited();
    bool analysisRanAnotherLine() const;
    /// A figure's name as the table and the report write it.
    QString figureName(TravelFigure figure, int index) const;
    /// The caption over the sketch of one end of the travel (0 full rebound, 1 full bump), with the
    /// travel there when it has run.
    QString endCaption(int end) const;

    TbsSkinNumericEdit* NE_Сжатие = nullptr;
    TbsSkinNumericEdit* NE_Отбой = nullptr;
    TbsSkinNumericEdit* NE_Положений = nullptr;
    TbsSkinNumericEdit* NE_ОсьРычагаX = nullptr;
    TbsSkinNumericEdit* NE_ОсьРычагаZ = nullptr;
    TbsSkinNumericEdit* NE_ДлинаВала = nullptr;
    TbsSkinNumericEdit* NE_ПоворотШестерни = nullptr;
    TbsSkinNumericEdit* NE_ШлицСжатие = nullptr;
    TbsSkinNumericEdit* NE_ШлицУдлинение = nullptr;
    TbsSkinNumericEdit* NE_ПоискШестерни = nullptr;
    QPushButton* РассчитатьХод = nullptr;
    QLabel* ЛинияХода = nullptr;       // the line taken: joints, speed, limits
    QLabel* ОптимумШестерни = nullptr; // the pinion angle least in torsional excitation
    QTableWidget* ТаблицаХода = nullptr;
    QTableWidget* ТаблицаСменВывода = nullptr;
    QChartView* ГрафикУглов = nullptr;
    QChartView* ГрафикКрутильного = nullptr;
    QChartView* ГрафикШлица = nullptr;
    std::array<QLineSeries*, 4> m_angleSeries{};
    QLineSeries* m_torsional = nullptr;
    QLineSeries* m_torsionalOptimal = nullptr;
    QLineSeries* m_torsionalLimit = nullptr;
    QLineSeries* m_slip = nullptr;
    QLineSeries* m_slipExtend = nullptr;
    QLineSeries* m_slipCompress = nullptr;
    QLabel* РезультатыУстарели = nullptr;
    // the line at full rebound and at full bump, each under its caption with the travel there
    std::array<QLabel*, 2> m_endCaptions{};
    std::array<DrivelineSketch*, 2> m_endSketches{};

    PageRunState m_run{[this] { host().changed(); }};
    SuspensionTravelInput m_input;
    SuspensionTravelResult m_result;
};
