// Creates the shipped database <runtime-folder>/Data/DB_KardVal.mdb from the built-in seed script,
// encrypted with the password setting. An existing file is never touched: it may hold the user's data.

#include "database.h"
#include "programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: kardval-makedb <runtime-folder>\n";
        return 2;
    }
    const QString path = Database::fileIn(args[1]);
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        out << shown << " exists, left unchanged\n";
        return 0;
    }
    const QString seed = Database::builtInSeed();
    if (seed.isEmpty()) {
        err << "the built-in seed script is missing\n";
        return 1;
    }
    if (const Outcome<void> made = Database::createFromSeed(path, databasePassword(), seed); !made) {
        err << "cannot create " << shown << ": " << made.failure().text << "\n";
        return 1;
    }
    out << "created " << shown << "\n";
    return 0;
}
