#pragma once
// The tab "Расчёт угловых скоростей и ускорений": the driven shaft's velocity, angle and acceleration
// over a turn of the driving shaft, as three charts, a grid of Tab_WE and six result labels.

#include "windowpage.h"
#include <QList>
#include <QWidget>

#include "calculationsession.h"

class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPushButton;
class RecordSet;
class SeriesBinding;
class TDBGrid;
class ValueMarks;

class TabVelocity : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds every control at its place; the result panel starts hidden, the point markers and
    /// value marks switched off.
    explicit TabVelocity(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("velocity"); }
    QAbstractButton* calculateButton() const override;
    QList<QAbstractItemView*> tables() const override;
    QList<QChartView*> charts() const override;

    /// The grid and the three charts follow `table` (Tab_WE); each chart's axes and marks follow
    /// its series.
    void bind(RecordSet& table);
    /// A run begins: the panel shown, the charts emptied and left alone while the table is rewritten.
    void beginRun();
    /// The run's table is written (or kept after a failure): each chart drawn once from it.
    void endRun();
    /// The extremes, the non-uniformity and the full cycle of the run.
    void showExtremes(const VelocityRun& run);
    /// Shows or hides the note that the figures shown no longer follow from the inputs.
    void markStale(bool stale);
    /// The check box "Вкл/Выкл точки на графиках": the points and their values on every chart.
    void ВклВыклТочкиClick();

signals:
    void calculateRequested();

private:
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

    // The series' links to the record set of Tab_WE (children of the tab; null until bound).
    QList<SeriesBinding*> m_bindings;
    QLabel* m_staleMark = nullptr;
};
