#pragma once
// Where reports are saved and what happens to a saved one: the folder the save dialog opens in,
// remembered from the last report, and the document handed to the desktop's application for it.

#include <QString>

#include "outcome.h"

/// The folder of the last report while it exists; otherwise drive D: where there is one, else the
/// user's documents.
QString ReportStartFolder();
/// Remembers the folder of the report just saved as `file`; false when the settings file cannot be
/// written (the next report starts where the last remembered one did).
Outcome<void> RememberReportFolder(const QString& file);
/// Hands the saved report to the desktop's application for its type, as a word processor would be
/// left showing it; false when none opened it (or opening is switched off by the setting or by
/// KARDVAL_NO_OPEN).
bool OpenSavedReport(const QString& file);
