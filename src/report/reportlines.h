#pragma once
// The report's lines of figures, written from the session as the window's labels are, so that the
// document reads exactly what the tabs showed.

#include <QStringList>

#include "calculationsession.h"

/// The 3D tab's six readouts: B1v, B1h, the resultant angle of joint 1, W1, W2 and W1's share of W2.
QStringList JointReadoutTexts(const JointReadouts& r);

/// The report's lines of the joint: the first five readouts (the share is not reported).
QStringList JointReportLines(const JointReadouts& r);

/// The drive line analysis's figures in the user's locale (one line saying so when none was run).
QStringList AnalysisReportLines(const DrivelineRun& run);
