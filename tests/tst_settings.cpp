// The program's settings file: where it lies, the keys and defaults earlier versions stored (a user's
// settings must read back after an update), and a file that cannot be written.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "programsettings.h"

class TestSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString settingsFile() const { return m_dir.filePath(QStringLiteral("Velmar/KardVal.conf")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The user's settings folder stands in the test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    void cleanup()
    {
        QFile::remove(settingsFile());
        QDir(m_dir.path()).rmdir(QStringLiteral("Velmar"));
        QFile::remove(m_dir.filePath(QStringLiteral("Velmar")));
    }

    // The file is ~/.config/Velmar/KardVal.conf with or without the application's names set, and a
    // QSettings made without names after start-up is the same file.
    void oneFileForTheProgram()
    {
        QCOMPARE(settings::fileName(), settingsFile());
        settings::setProgramNames(*QCoreApplication::instance());
        QCOMPARE(QSettings().fileName(), settingsFile());
    }

    // No file: every key reads its default.
    void defaults()
    {
        QCOMPARE(settings::read(settings::keys::DatabasePassword), QStringLiteral("mirolvunes"));
        QCOMPARE(settings::read(settings::keys::ReportLastFolder), QString());
        QCOMPARE(settings::read(settings::keys::ReportOpenAfterSave), true);
        QCOMPARE(settings::read(settings::keys::ExportLastFolder), QString());
        QCOMPARE(settings::read(settings::keys::AnalysisTorsionalLimit), 300.0);
        QCOMPARE(settings::read(settings::keys::AnalysisInertiaLimit), 1000.0);
    }

    // A file as earlier versions of the program wrote it, typed here by hand.
    void fileOfAnEarlierVersion()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Velmar")));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Analysis]\n"
                   "InertiaLimit=900\n"
                   "TorsionalLimit=250.5\n"
                   "\n"
                   "[Database]\n"
                   "Password=old secret\n"
                   "\n"
                   "[Export]\n"
                   "LastFolder=/home/user/tables\n"
                   "\n"
                   "[Report]\n"
                   "LastFolder=/home/user/reports\n"
                   "OpenAfterSave=false\n");
        file.close();
        QCOMPARE(settings::read(settings::keys::DatabasePassword), QStringLiteral("old secret"));
        QCOMPARE(settings::read(settings::keys::ReportLastFolder), QStringLiteral("/home/user/reports"));
        QCOMPARE(settings::read(settings::keys::ReportOpenAfterSave), false);
        QCOMPARE(settings::read(settings::keys::ExportLastFolder), QStringLiteral("/home/user/tables"));
        QCOMPARE(settings::read(settings::keys::AnalysisTorsionalLimit), 250.5);
        QCOMPARE(settings::read(settings::keys::AnalysisInertiaLimit), 900.0);

        // A value written and removed again: the default is back.
        QVERIFY(settings::write(settings::keys::AnalysisInertiaLimit, 1200.0));
        QCOMPARE(settings::read(settings::keys::AnalysisInertiaLimit), 1200.0);
        settings::remove(settings::keys::AnalysisInertiaLimit);
        QCOMPARE(settings::read(settings::keys::AnalysisInertiaLimit), 1000.0);
    }

    // A file where the settings' folder should be: the write says it failed, naming the setting and
    // the file, and the value stays unread.
    void unwritableFile()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("Velmar")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Outcome<void> written =
            settings::write(settings::keys::DatabasePassword, QStringLiteral("new"));
        QVERIFY(!written);
        QCOMPARE(written.failure().kind, Failure::Kind::NotWritten);
        QVERIFY2(written.failure().text.contains(QStringLiteral("Database/Password"))
                     && written.failure().text.contains(QDir::toNativeSeparators(settings::fileName())),
                 qPrintable(written.failure().text));
        QCOMPARE(settings::read(settings::keys::DatabasePassword), QStringLiteral("mirolvunes"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
