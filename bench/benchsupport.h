#pragma once
// What the window benchmarks share: the tests' window fixture with its messages printed, and the
// settings they start with. Their runtime folder is the tests' RuntimeFolder (testsupport.h).

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "messageservice.h"
#include "programsettings.h"
#include "startup.h"
#include "testsupport.h"

/// Nothing is expected to be said; anything the fixture's window says goes to the console as well
/// as into its record (a bench fails when the record is not empty).
inline void printMessages(WindowFixture& fx)
{
    fx.messages->onShow = [](const RecordingMessageService::Message& m) {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(m.text), qPrintable(m.detail));
    };
}

/// What every window benchmark sets first (after its QApplication): the program's names, settings
/// kept apart from the user's, no document handed to the desktop, the Russian locale and the forms'
/// fonts. Returns the repetitions asked for on the command line, or `fallback`.
inline int prepareBench(int argc, char* argv[], int fallback)
{
    settings::setProgramNames(*QCoreApplication::instance());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("KARDVAL_NO_OPEN", "1");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    installFonts();
    return argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : fallback;
}
