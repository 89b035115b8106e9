#pragma once
// The tab "Анализ карданной передачи": both joints with their real (compound) angles and the phase of
// the intermediate shaft's yokes, the exact excitation figures beside the planar ones, verdicts against
// the limits, and the shafts' speeds and the output acceleration over a turn.

#include <QWidget>

class QChartView;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class TbsSkinNumericEdit;

class TabAnalysis : public QWidget {
    Q_OBJECT
public:
    /// Builds every control at its place; fields 0 (the main window fills them), table and charts empty.
    explicit TabAnalysis(QWidget* parent = nullptr);

    /// Rows of the figures table, in order.
    enum Row {
        RowBeta1,
        RowBeta2,
        RowPlanes,
        RowEquivalent,
        RowFluctuation,
        RowTorsional,
        RowInertiaDriving,
        RowInertiaDriven,
        RowOptimalPhase,
        RowOptimalFluctuation,
        RowCount
    };
    /// Columns of the figures table.
    enum Column { ColName, ColExact, ColPlanar, ColLimit, ColVerdict, ColumnCount };

    QGroupBox* ИсходныеДанные = nullptr;
    TbsSkinNumericEdit* NE_B1v = nullptr;
    TbsSkinNumericEdit* NE_B1h = nullptr;
    TbsSkinNumericEdit* NE_B2v = nullptr;
    TbsSkinNumericEdit* NE_B2h = nullptr;
    TbsSkinNumericEdit* NE_n = nullptr;
    TbsSkinNumericEdit* NE_Фаза = nullptr;
    TbsSkinNumericEdit* NE_ПределКрут = nullptr;
    TbsSkinNumericEdit* NE_ПределИнерц = nullptr;
    QLabel* ИсточникУглов = nullptr; // where the components came from

    QPushButton* РассчитатьАнализ = nullptr;
    QPushButton* ОптимальнаяФаза = nullptr;

    QTableWidget* ТаблицаАнализа = nullptr;
    /// Says that an input changed after the figures were calculated (hidden while they are current).
    QLabel* РезультатыУстарели = nullptr;
    QLabel* Пояснение = nullptr; // what the figures are

    QChartView* ГрафикСкоростей = nullptr;
    QLineSeries* SeriesW1 = nullptr; // input shaft
    QLineSeries* SeriesW2 = nullptr; // intermediate shaft
    QLineSeries* SeriesW3 = nullptr; // output shaft
    QChartView* ГрафикУскорения = nullptr;
    QLineSeries* SeriesE3 = nullptr; // output shaft's acceleration
};
