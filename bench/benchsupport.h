#pragma once
// What the window benchmarks share: a message service that prints instead of showing dialogs, and a
// runtime folder (database, joint models) in a temporary directory made the current one.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "database.h"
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

/// Lays out `dir` as the program's runtime folder (the seeded database and the shipped models) and
/// makes it the current directory; the database file's path, or an empty text when it failed.
inline QString makeRuntimeFolder(const QTemporaryDir& dir)
{
    QDir root(dir.path());
    root.mkpath(QStringLiteral("Data"));
    root.mkpath(QStringLiteral("3Dмодели"));
    for (const char* model : {"FlanM_VilkaKV.stl", "VilkaKV.stl", "KrestovinaKV.stl"})
        QFile::copy(QStringLiteral(KARDVAL_SOURCE_DIR "/data/models/") + QString::fromLatin1(model),
                    root.filePath(QStringLiteral("3Dмодели/") + QString::fromLatin1(model)));
    const QString file = root.filePath(QStringLiteral("Data/DB_KardVal.mdb"));
    QString error;
    if (!Database::createFromSeed(file, databasePassword(), Database::builtInSeed(), &error)) {
        std::fprintf(stderr, "cannot create the database: %s\n", qPrintable(error));
        return {};
    }
    QDir::setCurrent(dir.path());
    return file;
}
