#pragma once
// The tab "Расчёт угловых скоростей и ускорений": the driven shaft's velocity, angle and acceleration
// over a turn of the driving shaft, as three charts, a grid of Tab_WE and six result labels.

#include <QWidget>

class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPushButton;
class SeriesBinding;
class TDBGrid;
class ValueMarks;

class TabVelocity : public QWidget {
    Q_OBJECT
public:
    /// Builds every control at its place; the result panel starts hidden, the point markers and
    /// value marks switched off. The grid and the series are bound to the table by the main window.
    explicit TabVelocity(QWidget* parent = nullptr);

    QPushButton* РасчитатьСкорУскВар1 = nullptr;
    QWidget* PanelСкорУскор = nullptr;

    QChartView* DBChart2 = nullptr;           // W against Alfa
    QChartView* DBChart3 = nullptr;           // Alfa2 against Alfa
    QChartView* DBChart1 = nullptr;           // E against Alfa
    QLineSeries* SeriesГрафикW = nullptr;     // owned by DBChart2's chart
    QLineSeries* SeriesГрафикAlfa2 = nullptr; // owned by DBChart3's chart
    QLineSeries* SeriesГрафикE = nullptr;     // owned by DBChart1's chart

    TDBGrid* DBGrid2 = nullptr;
    QLabel* MaxW = nullptr;
    QLabel* MinW = nullptr;
    QLabel* MaxE = nullptr;
    QLabel* MinE = nullptr;
    QLabel* СтепНеравном = nullptr;
    QLabel* ПолныйЦикл = nullptr;
    QCheckBox* ВклВыклТочки = nullptr;

    // Each series' Y values written beside its points, in the user's locale (children of the tab).
    ValueMarks* marksW = nullptr;
    ValueMarks* marksAlfa2 = nullptr;
    ValueMarks* marksE = nullptr;

    // The series' links to the record set of Tab_WE, made when the main window binds the tab
    // (children of the tab; null until then).
    SeriesBinding* bindingW = nullptr;
    SeriesBinding* bindingAlfa2 = nullptr;
    SeriesBinding* bindingE = nullptr;
};
