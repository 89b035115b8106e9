/*
 * Prepares what the window tests run on: a temporary runtime folder with its database, the main
 * window built inside that folder, and helpers that drive the window's parts by name. The variable
 * KARDVAL_TEST_SERVER_ENV decides whether the data sets live in a file or in a fresh schema on a
 * server. initTestEnvironment has to run before the first fixture, because WindowFixture writes
 * the data source into the settings, which that call moves to a temporary folder. The
 * RuntimeFolder must outlive the fixture that works in it. Setup that fails with qFatal ends the
 * whole test program instead of failing one check.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "UnitGlavn.h"
#include "connectiondialog.h"
#include "database.h"
#include "language.h"
#include "namedchild.h"
#include "numericedit.h"
#include "pg/serveraddress.h"
#include "programsettings.h"
#include "savedialog.h"
#include "startup.h"
#include "tabinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include "helpwindow.h"

QStringList RecordingMessageService::texts() const
{
    // Shown messages only, in the order shown; what confirm, ask, choose and askText were given is
    // kept in `questions`.
    QStringList out;
    for (const Message& m : messages)
        out.append(m.text);
    return out;
}

namespace {

QHash<QString, QByteArray> serverEnv()
{
    // Read once, on the first call, and kept for the life of the program; a later change of the
    // variable or the file is not seen.
    static const QHash<QString, QByteArray> env = [] {
        QString error;
        auto e = readServerEnv(qEnvironmentVariable("KARDVAL_TEST_SERVER_ENV"), &error);
        if (!error.isEmpty())
            qFatal("cannot read the test server's data: %s", qPrintable(error));
        return e;
    }();
    return env;
}

// The tests' server as the editor sees it, in `schema`.
ServerAddress serverAddress(const QString& schema)
{
    return testServerAddress(serverEnv(), QStringLiteral("KARDVAL_PG_EDITOR"), schema);
}

QString editorPassword()
{
    // A missing key gives an empty password, with no error at this point.
    return QString::fromUtf8(serverEnv().value(QStringLiteral("KARDVAL_PG_EDITOR_PASSWORD")));
}

} // namespace

void RuntimeFolder::openDatabase(Database& db) const
{
    const RuntimeFolder& folder = *this;
    const Outcome<void> opened = RuntimeFolder::onServer()
                                     ? db.openServer(serverAddress(folder.schema()), editorPassword())
                                     : db.open(folder.databasePath(), databasePassword());
    if (!opened)
        qFatal("cannot open the test database: %s", qPrintable(opened.failure().text));
}

bool RuntimeFolder::onServer()
{
    // A variable that is set but empty counts as unset, so the tests then use the file.
    return !qEnvironmentVariableIsEmpty("KARDVAL_TEST_SERVER_ENV");
}

RuntimeFolder::RuntimeFolder(bool withDatabase)
{
    QDir root(m_dir.path());
    // QFile::copy does not create directories, so both must exist before the copies below.
    root.mkpath(QStringLiteral("Data"));
    root.mkpath(QStringLiteral("3Dмодели"));
    for (const QString& name : {QStringLiteral("FlanM_VilkaKV.stl"), QStringLiteral("VilkaKV.stl"),
                                QStringLiteral("KrestovinaKV.stl")})
        QFile::copy(QStringLiteral(KARDVAL_SOURCE_DIR "/data/models/") + name,
                    root.filePath(QStringLiteral("3Dмодели/") + name));
    for (const QString& name :
         {QStringLiteral("Схема замеров частичная.jpg"), QStringLiteral("Схема замеров полная.jpg")})
        QFile::copy(QStringLiteral(KARDVAL_RUNTIME_DIR "/Data/") + name,
                    root.filePath(QStringLiteral("Data/") + name));
    if (withDatabase && onServer()) {
        // A schema of this folder's own, with the program's tables the administrator makes.
        static int count = 0;
        // The process id separates test programs running side by side on one server, the counter
        // separates the folders within one program: process 4711 makes t4711_1, then t4711_2.
        m_schema = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
        const QString envPath = qEnvironmentVariable("KARDVAL_TEST_SERVER_ENV");
        const QString error = makeSchemaWithTables(QStringLiteral(KARDVAL_PG_SERVER), envPath, m_schema);
        if (!error.isEmpty())
            qFatal("cannot make the test schema: %s", qPrintable(error));
        // Opened once as the editor, so a schema that cannot be opened ends the program here and
        // not in the middle of a later test. m_schema must already be set, since openDatabase
        // takes the address from it.
        Database db;
        openDatabase(db);
    } else if (withDatabase) {
        const Outcome<void> made =
            Database::createFromSeed(databasePath(), databasePassword(), Database::builtInSeed());
        if (!made)
            qFatal("cannot create the test database: %s", qPrintable(made.failure().text));
    }
}

QString RuntimeFolder::databasePath() const
{
    return Database::fileIn(m_dir.path());
}

void RuntimeFolder::exec(const QStringList& statements) const
{
    // One connection serves the whole list, and the statements run in the order given.
    Database db;
    openDatabase(db);
    for (const QString& sql : statements)
        db.exec(sql);
}

WindowFixture::WindowFixture(const RuntimeFolder& folder, const std::vector<PageFactory>& pages)
{
    // The current directory belongs to the whole process: with two fixtures alive, the one built
    // last decides it.
    QDir::setCurrent(folder.path());
    auto recorder = std::make_unique<RecordingMessageService>();
    // Taken before the move below empties `recorder`; the pointer is valid only as long as the
    // window lives.
    messages = recorder.get();
    window = std::make_unique<TFormGlavn>(nullptr, std::move(recorder), pages);
    // dataSourceAnswer is looked up when the dialog is needed, so a test may set or replace it
    // after construction. The callback holds `this`, which ties it to this fixture object.
    window->setDataSourceAnswer([this](ConnectionDialog& dialog) {
        return dataSourceAnswer ? dataSourceAnswer(dialog) : dialog.exec() == QDialog::Accepted;
    });
    // Both branches store their choice, because the settings outlast a fixture and may still hold
    // the data source of an earlier one.
    if (!folder.schema().isEmpty()) {
        // The folder's schema on the server, as the user would choose it in the data source dialog.
        const ServerAddress a = serverAddress(folder.schema());
        // The address is captured by value: the answer is called long after this block's `a` is
        // gone.
        dataSourceAnswer = [a](ConnectionDialog& dialog) {
            dialog.chooseServer(true);
            dialog.setAddress(a);
            dialog.setPassword(editorPassword());
            return true;
        };
        // This dialog is never shown; it only stores the choice and the address. The password
        // comes from the answer above.
        ConnectionDialog dialog(window.get());
        dialog.chooseServer(true);
        dialog.setAddress(a);
        if (!dialog.store())
            qFatal("the tests' settings file cannot be written");
    } else if (!settings::write(settings::keys::DatabaseBackend, QStringLiteral("file"))) {
        qFatal("the tests' settings file cannot be written");
    }
}

WindowFixture::~WindowFixture()
{
    // Reset by hand because members are destroyed in reverse order: dataSourceAnswer would go
    // before the window whose callback reads it.
    window.reset();
    // Leaves the runtime folder before it is deleted; Windows does not remove a directory that is
    // some process's current one.
    QDir::setCurrent(QDir::tempPath());
}

bool WindowFixture::connectDatabase()
{
    click(window, "Подлючиться");
    // isVisibleTo also holds when the window itself was never shown, as in tests that do not call
    // show().
    return window->findChild<QWidget*>(QStringLiteral("ПанельГлавная"))->isVisibleTo(window.get());
}

void WindowFixture::connectOrAbort()
{
    if (!connectDatabase())
        qFatal("the test database does not connect");
}

void WindowFixture::chooseDataSet(int index, SetValues values)
{
    auto* list = named<QComboBox>(window->page<TabVvod>(), "ComboBox_Данные");
    if (index < 0 || index >= list->count())
        qFatal("no stored data set %d in the list (%d entries)", index, int(list->count()));
    // The list's change signal is what loads a set; held back, only the choice is made.
    const QSignalBlocker quiet(values == SetValues::Keep ? list : nullptr);
    // The combo box signals only a real change, so picking the entry that is already current emits
    // nothing, even with Load.
    list->setCurrentIndex(index);
}

void WindowFixture::chooseDataSet(const QString& model, SetValues values)
{
    // findText matches the whole text, case included, and returns the first of several equal
    // entries, or -1 for none.
    const int index = named<QComboBox>(window->page<TabVvod>(), "ComboBox_Данные")->findText(model);
    if (index < 0)
        qFatal("no stored data set \"%s\" in the list", qUtf8Printable(model));
    chooseDataSet(index, values);
}

void enterSchemeOneExample(TabVvod* in)
{
    {
        // Blocked only within this block, so the list's signals work again for the rest of the
        // test.
        const QSignalBlocker quiet(named<QComboBox>(in, "ComboBox_Данные"));
        named<QComboBox>(in, "ComboBox_Данные")->setCurrentIndex(0);
    }
    named<TRadioGroup>(in, "ВыборВарРасч")->setItemIndex(1);
    // Expected figures in the tests rest on these values: Betv 5 with AltsA 2 and AltsG 1 gives
    // the vertical components 3 at end A and 4 at end G.
    named<TbsSkinNumericEdit>(in, "NE_Betv_Вар2")->setValue(5);
    named<TbsSkinNumericEdit>(in, "NE_AltsA_Вар1")->setValue(2);
    named<TbsSkinNumericEdit>(in, "NE_AltsG_Вар1")->setValue(1);
    named<TbsSkinNumericEdit>(in, "NE_AltoA_Вар1")->setValue(0.5);
    named<TbsSkinNumericEdit>(in, "NE_AltoG_Вар1")->setValue(0);
    named<TbsSkinNumericEdit>(in, "NE_Ltopmax_Вар1")->setValue(30);
    named<TbsSkinNumericEdit>(in, "NE_Ltopmin_Вар1")->setValue(10);
    named<TbsSkinNumericEdit>(in, "NE_Ls_Вар2")->setValue(1000);
    named<TbsSkinNumericEdit>(in, "NE_Ls_Вар1")->setValue(1000);
    named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(3000);
}

void enterVelocityRun(TabVvod* in, double betta1Deg, double nPerMin, int endDeg, int stepDeg)
{
    named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(betta1Deg);
    named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(nPerMin);
    named<TbsSkinNumericEdit>(in, "NE_Al_до")->setValue(endDeg);
    named<TbsSkinNumericEdit>(in, "NE_ШагУгла")->setValue(stepDeg);
}

void initTestEnvironment()
{
    // The program's names, as its start-up sets them. Every test program keeps its settings in a
    // folder of its own, so one that writes a wrong password cannot disturb another running beside it.
    if (QCoreApplication::instance())
        settings::setProgramNames(*QCoreApplication::instance());
    // Static, so the folder lasts until the program ends and repeated calls share it.
    static QTemporaryDir settingsDir;
    if (!settingsDir.isValid())
        qFatal("cannot create a settings folder for the test");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    // setPath affects only QSettings objects created afterwards, so nothing may open the settings
    // earlier.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QStandardPaths::setTestModeEnabled(true);
    // A written report is not handed to the desktop's viewer.
    qputenv("KARDVAL_NO_OPEN", "1");
    // Only locale objects default-constructed from here on follow it. The tests compare texts with
    // a decimal comma, such as 0,65.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    installFonts();
    // Qt's own dialogs and buttons in Russian, as the program has them.
    if (QCoreApplication::instance() && !lang::apply(lang::Language::Russian))
        qFatal("Qt's Russian translations are missing (qt6-translations-l10n)");
}

QStringList saveDialogTexts(TspSkinSaveDialog& dialog, const std::function<void(QFileDialog*)>& look)
{
    QStringList texts;
    // Execute blocks while the dialog is open, so the reading is queued beforehand and runs from
    // the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        // Null when no modal widget is open or it is not a file dialog; the list then stays empty.
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd)
            return;
        for (QLabel* l : fd->findChildren<QLabel*>())
            texts << l->text();
        for (QAbstractButton* b : fd->findChildren<QAbstractButton*>())
            texts << b->text();
        if (look)
            look(fd);
        // Closes the dialog and lets Execute return; without it the test would wait forever.
        fd->reject();
    });
    if (dialog.Execute(nullptr))
        qWarning("the save dialog was accepted");
    return texts;
}

HelpWindow* helpWindow(const QWidget* w)
{
    return w->findChild<HelpWindow*>();
}

void click(const QWidget* w, const char* name)
{
    named<QAbstractButton>(w, name)->click();
}

void trigger(const QWidget* w, const char* name)
{
    named<QAction>(w, name)->trigger();
}

void tick(const QWidget* w, const char* name)
{
    // QTimer's timeout is a private signal that other code cannot emit, hence the call by name. It
    // works on a stopped timer too, and directly connected slots have finished when invokeMethod
    // returns.
    QTimer* timer = named<QTimer>(w, name);
    // The time-out is the timer's own signal: invoked, it runs what the timer runs.
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        qFatal("the timer %s cannot be ticked", name);
}

void wheel(const QWidget* w, int delta)
{
    auto* target = const_cast<QWidget*>(w);
    // The middle of the widget; dividing by 2.0 keeps the half pixel, so 1242 x 763 gives (621,
    // 381.5).
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The turn goes into the vertical angle delta, with no pixel delta: 240 is two notches away
    // from the user.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Delivered before the call returns and without taking ownership, so the event may live on the
    // stack. It goes to `w` itself, not to the child under that point.
    QCoreApplication::sendEvent(target, &event);
}
