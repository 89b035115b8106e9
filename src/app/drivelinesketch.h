#pragma once
// A sketch of a drive line in the side and the top view, drawn to its true angles: the shafts as thick
// lines (the gearbox output and the axle input as short stubs), the joints as circles with their working
// angles written at them, the ground under the side view and the vehicle's centre line in the top view.

#include <QStringList>
#include <QWidget>
#include <vector>

#include "driveline.h"

class DrivelineSketch : public QWidget {
    Q_OBJECT
public:
    explicit DrivelineSketch(QWidget* parent = nullptr);

    /// The line to draw: its shafts' unit axes in the vehicle frame (X along the power flow, Y to the
    /// left, Z up; the input shaft first) and its joints' working angles in degrees, one fewer than the
    /// axes. Anything else (e.g. nothing) clears the sketch.
    void showLine(const std::vector<DrivelineVector>& axes, const std::vector<double>& betaDeg);
    /// What the sketch writes, in drawing order: the views' titles, then each joint's working angle.
    QStringList texts() const { return m_texts; }
    /// The shafts' axes the sketch draws (those last given to showLine, or none when it is clear).
    std::vector<DrivelineVector> axes() const { return m_axes; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DrivelineVector> m_axes;
    std::vector<DrivelineVector> m_points; // the shafts' ends: input start, joints 1 … N, output end
    std::vector<QString> m_angleTexts;
    QStringList m_texts;
};
