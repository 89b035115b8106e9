#pragma once
// Start-up of the program: fonts, the visual style, the three windows and the message loop.

class QApplication;

/// Makes the forms' font names (Tahoma, Times New Roman, Arial, Segoe UI, Trebuchet MS) resolve
/// to installed fonts with Cyrillic glyphs and matching metrics.
void installFonts();

/// Applies the named visual style from the program's resources; false (and the style is left
/// as it was) when it cannot be applied.
bool TrySetStyle(QApplication& app, const char* name);

/// Runs the program: returns the message loop's exit code.
int runApplication(int argc, char* argv[]);
