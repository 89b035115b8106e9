#pragma once
// What the window benchmarks share: a message service that prints instead of showing dialogs, and
// the settings they start with. Their runtime folder is the tests' RuntimeFolder (testsupport.h).

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "messageservice.h"
#include "programsettings.h"
#include "startup.h"

/// Nothing is expected to be said; anything that is goes to the console instead of a dialog, and
/// is counted.
class ConsoleMessages : public MessageService {
public:
    void show(const QString& text, Type, const QString& detail) override
    {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(text), qPrintable(detail));
        ++count;
    }
    bool confirm(const QString&) override { return true; }
    bool ask(const QString&) override { return true; }
    int choose(const QString&, const QStringList&) override { return -1; }
    QString askText(const QString&, const QString&) override { return {}; }
    int count = 0;
};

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
