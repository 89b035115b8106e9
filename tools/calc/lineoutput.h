#pragma once
// What the calculator prints for a line file (--line): the line at design height and each section run,
// as a table in the program's language or as one JSON object with the figures in full.

#include <QJsonObject>
#include <QString>

struct LineRun;

/// The run as one JSON object (keys and units: the README's section on kardval-calc): "line", the
/// sections run ("travel", "bending", "life") and "verdicts". Numbers in full double precision; a value
/// that is not finite (a life nothing consumes) is null. Joints, shafts, pieces, positions and duty
/// points are numbered from 1 where a figure names one.
QJsonObject jsonOfLine(const LineRun& run);

/// The run as the text table, ending with the verdicts' summary and a newline.
QString textOfLine(const LineRun& run);
