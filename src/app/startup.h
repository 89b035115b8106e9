#pragma once
// Start-up of the program: fonts, the visual style, the three windows and the message loop.

#include <memory>

#include "UnitGlavn.h"
#include "UnitZastavka.h"
#include "Unit_o_prilojenii.h"

class QApplication;
class MessageService;

/// Makes the forms' font names (Tahoma, Times New Roman, Arial, Segoe UI, Trebuchet MS) resolve
/// to installed fonts with Cyrillic glyphs and matching metrics.
void installFonts();

/// Applies the named visual style from the program's resources; false (and the style is left
/// as it was) when it cannot be applied.
bool TrySetStyle(QApplication& app, const char* name);

/// The program's three windows, created in start-up order (splash, main window, About) and wired
/// together. `messages` replaces the main window's message dialogs (tests pass a recorder).
/// A splash tick that comes while the windows are created (a message of the main window's creation
/// kept open) waits for start(): the main window is never shown half made, and the splash always goes.
class ProgramWindows {
public:
    explicit ProgramWindows(bool styled = true, std::unique_ptr<MessageService> messages = {});
    /// Shows the splash; a tick held during creation runs as soon as the message loop runs.
    void start();

    TFarmZastavka splash;
    std::unique_ptr<TFormGlavn> main;
    std::unique_ptr<TForm_o_prilojenii> about;
};

/// Runs the program: returns the message loop's exit code.
int runApplication(int argc, char* argv[]);
