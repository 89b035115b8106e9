// The window on a team database server: the data source dialog, a wrong password asked again, a set
// changed or deleted by another engineer since it was loaded (reload, or the typed values under a new
// name), the reading role told why it cannot save, and a server that restarts under the window.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "UnitGlavn.h"
#include "connectiondialog.h"
#include "dataaccess.h"
#include "database.h"
#include "namedchild.h"
#include "numericedit.h"
#include "pg/serverenv.h"
#include "programsettings.h"
#include "tabinput.h"
#include "testsupport.h"

namespace {

const QString Light = QStringLiteral("Грузовик лёгкий");

TbsSkinNumericEdit* speed(TFormGlavn& w)
{
    return named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_nMax");
}

// Another engineer's program: sets the stored speed of `model`, or deletes the set.
void otherEngineer(const RuntimeFolder& folder, const QString& model, double speedOrDelete)
{
    Database db;
    folder.openDatabase(db);
    if (speedOrDelete < 0)
        db.exec(QStringLiteral("DELETE FROM Tab_Dannye WHERE Model = ?"), {model});
    else
        db.exec(QStringLiteral("UPDATE Tab_Dannye SET n_eng = ? WHERE Model = ?"), {speedOrDelete, model});
}

double storedSpeed(const RuntimeFolder& folder, const QString& model)
{
    Database db;
    folder.openDatabase(db);
    return db.scalar(QStringLiteral("SELECT n_eng FROM Tab_Dannye WHERE Model = ?"), {model}).toDouble();
}

} // namespace

class TestPgWindow : public QObject {
    Q_OBJECT

    QHash<QString, QByteArray> m_env;

private slots:
    void initTestCase()
    {
        qputenv("KARDVAL_TEST_SERVER_ENV", KARDVAL_PG_ENV);
        initTestEnvironment();
        QString error;
        m_env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The dialog keeps the server's address in the settings, never the password; a wrong password
    // is told as such and asked again at the next press, which then connects.
    void dialogAndWrongPassword()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(dataSourceButton(w)->isVisible() || !w.isVisible());
        auto right = fx.dataSourceAnswer;
        int asked = 0;
        fx.dataSourceAnswer = [&](ConnectionDialog& d) {
            ++asked;
            right(d);
            if (asked == 1)
                d.setPassword(QStringLiteral("wrong"));
            return true;
        };
        QVERIFY(!fx.connectDatabase());
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY2(fx.messages->messages[0].text.contains(QStringLiteral("не принял имя пользователя")),
                 qPrintable(fx.messages->messages[0].text));
        QVERIFY(!fx.messages->messages[0].text.contains(QStringLiteral("wrong")));
        QVERIFY(fx.connectDatabase());
        QCOMPARE(asked, 2);
        QCOMPARE(settings::read(settings::keys::DatabaseBackend), QStringLiteral("server"));
        QCOMPARE(settings::read(settings::keys::ServerSchema), folder.schema());
        QVERIFY(!dataSourceButton(w)->isVisibleTo(&w));

        // The dialog refuses OK while a server field is empty, and names it.
        ConnectionDialog d(&w);
        d.chooseServer(true);
        ServerAddress a = d.address();
        a.host.clear();
        d.setAddress(a);
        d.acceptIfComplete();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(named<QWidget>(&d, "LabelMissing")->isVisibleTo(&d));
    }

    // Changed since loaded: nothing written; Cancel keeps the fields, "reload" shows the other's values,
    // a new name stores the typed values beside the other's set.
    void changedSinceLoad_data()
    {
        QTest::addColumn<int>("answer"); // -1 Cancel, 0 reload, 1 new name
        QTest::addColumn<double>("fieldAfter");
        QTest::addColumn<double>("newSetSpeed"); // 0: no new set
        QTest::newRow("cancel") << -1 << 3100.0 << 0.0;
        QTest::newRow("reload") << 0 << 4200.0 << 0.0;
        QTest::newRow("new name") << 1 << 3100.0 << 3100.0;
    }
    void changedSinceLoad()
    {
        QFETCH(int, answer);
        QFETCH(double, fieldAfter);
        QFETCH(double, newSetSpeed);
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        speed(w)->setValue(3100);
        w.page<TabVvod>()->setModelName(Light);
        otherEngineer(folder, Light, 4200);

        fx.messages->chooseAnswer = answer;
        fx.messages->textAnswer = [](const QString& offered) { return offered; };
        click(w, "СохрВбазуИсхДанные");
        QCOMPARE(fx.messages->choices.size(), 1);
        QVERIFY(fx.messages->questions[0].contains(QStringLiteral("изменён на сервере")));
        QCOMPARE(storedSpeed(folder, Light), 4200.0);
        QCOMPARE(speed(w)->Value(), fieldAfter);
        const QString copy = Light + QStringLiteral(" (копия)");
        QCOMPARE(storedSpeed(folder, copy), newSetSpeed);
        // The list names the set whose values the fields hold: the copy once they are saved as it.
        QCOMPARE(w.page<TabVvod>()->dataSetText(), newSetSpeed != 0 ? copy : Light);
        if (answer == 0) {
            // Reloaded: the next save replaces the set as usual.
            speed(w)->setValue(3900);
            click(w, "СохрВбазуИсхДанные");
            QCOMPARE(storedSpeed(folder, Light), 3900.0);
        }
    }

    // Deleted since loaded: only a new name is offered, and the typed values are stored under it.
    void deletedSinceLoad()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        speed(w)->setValue(3100);
        w.page<TabVvod>()->setModelName(Light);
        otherEngineer(folder, Light, -1);
        fx.messages->chooseAnswer = 0;
        fx.messages->textAnswer = [](const QString&) { return QStringLiteral("Грузовик лёгкий, мой"); };
        click(w, "СохрВбазуИсхДанные");
        QCOMPARE(fx.messages->choices.value(0).size(), 1);
        QVERIFY(fx.messages->questions[0].contains(QStringLiteral("удалён на сервере")));
        QCOMPARE(storedSpeed(folder, QStringLiteral("Грузовик лёгкий, мой")), 3100.0);
        QVERIFY(fx.messages->texts().contains(QStringLiteral("Введено")));
    }

    // The reading role loads and is told, in its own words, that it cannot save.
    void readerCannotSave()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        auto editor = fx.dataSourceAnswer;
        const QString user = QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_READER")));
        const QString pass = QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_READER_PASSWORD")));
        fx.dataSourceAnswer = [&](ConnectionDialog& d) {
            editor(d);
            ServerAddress a = d.address();
            a.user = user;
            d.setAddress(a);
            d.setPassword(pass);
            return true;
        };
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        QCOMPARE(speed(w)->Value(), 3800.0);
        // The window names the server and says the role may only read; saving and editing are
        // disabled with the role's own words instead of refused after a click.
        auto* source = w.findChild<QLabel*>(QStringLiteral("ИсточникДанных"));
        QVERIFY(source);
        QVERIFY2(source->toolTip().startsWith(QStringLiteral("Сервер PostgreSQL ")),
                 qPrintable(source->toolTip()));
        QVERIFY2(source->toolTip().contains(
                     QStringLiteral("схема %1, пользователь %2").arg(folder.schema(), user)),
                 qPrintable(source->toolTip()));
        QVERIFY(source->toolTip().endsWith(QStringLiteral(" — только чтение")));
        auto* save = named<QPushButton>(w.page<TabVvod>(), "СохрВбазуИсхДанные");
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->toolTip(), readOnlyRoleMessage());
        auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid_Данные"));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->toolTip(), readOnlyRoleMessage());
        w.page<TabVvod>()->setModelName(QStringLiteral("Новый"));
        emit w.page<TabVvod>()->saveRequested(); // the save asked for all the same
        QCOMPARE(fx.messages->texts(), QStringList{readOnlyRoleMessage()});
        QCOMPARE(fx.messages->messages[0].type, MessageService::Type::Error);
    }

    // An editor's window names the server and may save.
    void editorSeesTheServerAndMaySave()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        auto* source = w.findChild<QLabel*>(QStringLiteral("ИсточникДанных"));
        QVERIFY(source && source->isVisibleTo(&w));
        QVERIFY(source->toolTip().contains(QStringLiteral(", схема %1, ").arg(folder.schema())));
        QVERIFY(source->toolTip().endsWith(QStringLiteral(" — чтение и запись")));
        QVERIFY(named<QPushButton>(w.page<TabVvod>(), "СохрВбазуИсхДанные")->isEnabled());
        QVERIFY(w.findChild<QTableView*>(QStringLiteral("DBGrid_Данные"))->editTriggers()
                != QAbstractItemView::NoEditTriggers);
    }

    // The settings file cannot be written (a folder stands in its place): the server chosen in the data
    // source dialog is still the one the connect goes to, and the user is told the choice is not kept.
    void choiceHoldsWhenTheSettingsCannotKeepIt()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(settings::write(settings::keys::DatabaseBackend, QStringLiteral("file")));
        const QString file = settings::fileName();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        const auto restore = qScopeGuard([file] { QDir(file).removeRecursively(); });

        dataSourceButton(w)->click();
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY2(fx.messages->messages[0].text.contains(QStringLiteral("не сохранён в файле настроек")),
                 qPrintable(fx.messages->messages[0].text));
        QVERIFY(fx.connectDatabase());
        QVERIFY(w.data().connection().isServer());
        QCOMPARE(fx.messages->messages.size(), 1);
    }

    // A set picked while the connection is lost is not loaded: the list goes back to the set the
    // fields hold, so neither a calculation nor a save takes its values for the one picked; picked
    // again, it loads.
    void failedLoadLeavesListAndFieldsAgreeing()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        QCOMPARE(speed(w)->Value(), 3800.0);
        const QString error =
            restartServer(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString heavy = QStringLiteral("Грузовик тяжёлый");
        fx.chooseDataSet(heavy);
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY(fx.messages->messages[0].text.contains(QStringLiteral("потеряно")));
        QCOMPARE(w.page<TabVvod>()->dataSetText(), Light);
        QCOMPARE(named<QComboBox>(w.page<TabVvod>(), "ComboBox_Данные")->currentText(), Light);
        QCOMPARE(speed(w)->Value(), 3800.0);
        fx.chooseDataSet(heavy);
        QCOMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(w.page<TabVvod>()->dataSetText(), heavy);
        QCOMPARE(speed(w)->Value(), 2600.0);
    }

    // The server restarts: the next load is told the connection was lost, the one after works.
    void serverRestarts()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        const QString error =
            restartServer(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        speed(w)->setValue(1);
        emit w.page<TabVvod>()->dataSetChanged();
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY2(fx.messages->messages[0].text.contains(QStringLiteral("потеряно")),
                 qPrintable(fx.messages->messages[0].text));
        QCOMPARE(speed(w)->Value(), 1.0);
        emit w.page<TabVvod>()->dataSetChanged();
        QCOMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(speed(w)->Value(), 3800.0);
    }

    // The server's process for this window stops answering (its machine's kernel still acknowledges):
    // after half a second the window shows how long it has waited and stays painted; the dialog's
    // button gives up. The fields and the list keep the set they held, a message says the wait was
    // cancelled, and once the server answers again the next load connects anew.
    void hungServerWaitCancelled()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        fx.chooseDataSet(Light);
        const qint64 backend =
            w.data().connection().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        if (::kill(pid_t(backend), SIGSTOP) != 0)
            QSKIP("the server's process belongs to another user here");
        const auto resume = qScopeGuard([backend] { ::kill(pid_t(backend), SIGCONT); });

        QString shown;
        int paintsWhileWaiting = 0;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            ++paintsWhileWaiting; // the window's event loop runs during the wait
            auto* dialog = w.findChild<QDialog*>(QStringLiteral("ОжиданиеСервера"));
            if (!dialog || !dialog->isVisible() || !shown.isEmpty())
                return;
            QVERIFY(dialog->isModal() || dialog->windowModality() == Qt::WindowModal);
            shown = named<QLabel>(dialog, "ОжиданиеСервераТекст")->text();
            named<QPushButton>(dialog, "ОтменитьОжидание")->click();
        });
        watch.start();
        fx.chooseDataSet(QStringLiteral("Грузовик тяжёлый"));
        watch.stop();

        QVERIFY2(shown.startsWith(QStringLiteral("Сервер не ответил за 0 с.")), qPrintable(shown));
        QVERIFY(paintsWhileWaiting >= 5);
        QVERIFY(!w.findChild<QDialog*>(QStringLiteral("ОжиданиеСервера"))->isVisible());
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY2(fx.messages->messages[0].text.contains(QStringLiteral("отменено"))
                     || fx.messages->messages[0].detail.contains(QStringLiteral("отменено")),
                 qPrintable(fx.messages->messages[0].text + fx.messages->messages[0].detail));
        QCOMPARE(w.page<TabVvod>()->dataSetText(), Light);
        QCOMPARE(speed(w)->Value(), 3800.0);

        ::kill(pid_t(backend), SIGCONT);
        fx.chooseDataSet(QStringLiteral("Грузовик тяжёлый"));
        QCOMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(speed(w)->Value(), 2600.0);
    }
};

QTEST_MAIN(TestPgWindow)
#include "tst_pgwindow.moc"
