#pragma once
// What the window tests share: a message recorder, a runtime folder in a temporary directory
// and the main window built in it.

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "messageservice.h"
#include "namedchild.h"
#include "pagelist.h"

class Database;
class TFormGlavn;
class ConnectionDialog;
class TspSkinSaveDialog;

/// Records every message instead of showing it; confirmations answer `confirmAnswer`.
class RecordingMessageService : public MessageService {
public:
    struct Message {
        QString text;
        Type type;
        QString detail;
    };
    void show(const QString& text, Type type, const QString& detail) override
    {
        messages.append({text, type, detail});
        if (onShow)
            onShow(messages.last());
    }
    bool confirm(const QString& text) override
    {
        questions.append(text);
        return confirmAnswer;
    }
    bool ask(const QString& text) override
    {
        questions.append(text);
        return confirmAnswer;
    }
    int choose(const QString& text, const QStringList& buttons) override
    {
        questions.append(text);
        choices.append(buttons);
        return chooseAnswer;
    }
    QString askText(const QString& text, const QString& initial) override
    {
        questions.append(text);
        return textAnswer ? textAnswer(initial) : QString();
    }
    QStringList texts() const;
    void clear()
    {
        messages.clear();
        questions.clear();
    }

    QList<Message> messages;
    QStringList questions;
    bool confirmAnswer = true;
    QList<QStringList> choices; ///< the buttons of each choice offered
    int chooseAnswer = -1;      ///< the button a choice answers (-1: Cancel)
    /// The text a request for one answers, given the text offered (unset: Cancel).
    std::function<QString(const QString& initial)> textAnswer;
    /// Runs while a message is "open" (e.g. what happens while the user reads it).
    std::function<void(const Message&)> onShow;
};

/// A temporary folder laid out as the program's runtime folder: Data/DB_KardVal.mdb made from the
/// built-in seed (unless withDatabase is false), the two scheme pictures and the three joint models.
/// When the environment names a team database server (KARDVAL_TEST_SERVER_ENV: the tests' server's
/// server.env), the data sets live there instead, in a fresh schema of this folder's own, and the
/// window connects to it as the editor: the same tests then run on the server.
class RuntimeFolder {
public:
    explicit RuntimeFolder(bool withDatabase = true);
    /// The tests run on a server (see above).
    static bool onServer();
    /// The server's schema of this folder (empty for a file).
    QString schema() const { return m_schema; }
    QString path() const { return m_dir.path(); }
    /// The path of `name` inside the folder (which need not exist).
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString databasePath() const;
    /// Runs statements on the folder's database (e.g. to shape a test's data).
    void exec(const QStringList& statements) const;
    /// Opens the folder's database on a connection of the caller's (its file, or its schema on the
    /// server): another program's view of it. Ends the test program when it does not open.
    void openDatabase(Database& db) const;

private:
    QTemporaryDir m_dir;
    QString m_schema;
};

/// Whether choosing a data set loads its stored values into the fields.
enum class SetValues {
    Load, ///< as the user's choice: the fields show the stored set
    Keep, ///< only the choice is made (a run asks for one); the fields keep the test's own values
};

/// The main window built with `folder` as the current directory, its messages recorded.
struct WindowFixture {
    /// `pages`: the window's tabs (a test may add its own to the list).
    explicit WindowFixture(const RuntimeFolder& folder,
                           const std::vector<PageFactory>& pages = windowPages());
    ~WindowFixture();
    /// Presses the connect button; true when the tabs are shown.
    bool connectDatabase();
    /// Presses the connect button and ends the test program when the tabs do not appear (for
    /// fixtures whose every test needs the database).
    void connectOrAbort();
    /// Picks the stored set at `index` of the list "ComboBox_Данные" of the input tab (ends the test
    /// program when the list has no such entry).
    void chooseDataSet(int index, SetValues values = SetValues::Load);
    /// Picks the stored set named `model` (ends the test program when the list has none).
    void chooseDataSet(const QString& model, SetValues values = SetValues::Load);

    std::unique_ptr<TFormGlavn> window;
    RecordingMessageService* messages = nullptr; // owned by the window
    /// Answers the data source dialog in the user's place (on a server: the folder's schema, as the
    /// editor); unset, the dialog is shown.
    std::function<bool(ConnectionDialog&)> dataSourceAnswer;
};

class TabVvod;

/// Enters the scheme-1 example of the angles tests (Betv 5, AltsA 2, AltsG 1, AltoA 0,5, AltoG 0,
/// Ltopmax 30, Ltopmin 10, Lcard 1000, nMax 3000) after choosing the first data set without loading
/// it (the values are the test's own).
void enterSchemeOneExample(TabVvod* in);

/// Enters a velocity run: the first unit's angle Betta1 (degrees), the speed nMax (min-1) and the
/// turn from 0 to `endDeg` in steps of `stepDeg` degrees; the other fields keep their values.
void enterVelocityRun(TabVvod* in, double betta1Deg, double nPerMin, int endDeg, int stepDeg);

/// Test mode for settings and a Russian locale, once per test program.
void initTestEnvironment();

class QFileDialog;

/// Runs the save dialog and reads the texts of its labels and buttons as the user sees them; `look`,
/// when given, also sees the open file dialog. The dialog is then cancelled. No texts: no dialog
/// was shown.
QStringList saveDialogTexts(TspSkinSaveDialog& dialog, const std::function<void(QFileDialog*)>& look = {});

// The window's parts as a user (or an accessibility tool) finds them: by the names they carry. Each
// takes the window as a reference, a pointer or the fixture's owning pointer.
class HelpWindow;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

inline const QWidget* widgetOf(const QWidget& w)
{
    return &w;
}
inline const QWidget* widgetOf(const QWidget* w)
{
    return w;
}
template <class T> const QWidget* widgetOf(const std::unique_ptr<T>& w)
{
    return w.get();
}

/// The outer tabs and the joint's tabs.
QTabWidget* mainTabs(const auto& w)
{
    return named<QTabWidget>(widgetOf(w), "ЗакладкиГлавные");
}
QTabWidget* innerTabs(const auto& w)
{
    return named<QTabWidget>(widgetOf(w), "ЗакладкиВар1");
}
QPushButton* connectButton(const auto& w)
{
    return named<QPushButton>(widgetOf(w), "Подлючиться");
}
QPushButton* dataSourceButton(const auto& w)
{
    return named<QPushButton>(widgetOf(w), "ButtonDataSource");
}
QAction* aboutAction(const auto& w)
{
    return named<QAction>(widgetOf(w), "ОПриложении");
}
QAction* printAction(const auto& w)
{
    return named<QAction>(widgetOf(w), "Печать");
}
QAction* helpAction(const auto& w)
{
    return named<QAction>(widgetOf(w), "Справка");
}
/// The 3D views' context menu and the language menu.
QMenu* popupMenu(const auto& w)
{
    return named<QMenu>(widgetOf(w), "PopupMenu");
}
QMenu* languageMenu(const auto& w)
{
    return named<QMenu>(widgetOf(w), "МенюЯзык");
}
/// The timer that writes the frame rate into the 3D tab's title.
QTimer* cadencer(const auto& w)
{
    return named<QTimer>(widgetOf(w), "GLCadencer1");
}
/// The report's and the exports' save dialogs.
TspSkinSaveDialog* reportDialog(const auto& w)
{
    return named<TspSkinSaveDialog>(widgetOf(w), "SaveDialogWord");
}
TspSkinSaveDialog* exportDialog(const auto& w)
{
    return named<TspSkinSaveDialog>(widgetOf(w), "SaveDialogExport");
}
/// The fixed 1242 x 763 client area below the menu bar.
QWidget* clientArea(const auto& w)
{
    return named<QWidget>(widgetOf(w), "ClientArea");
}
/// The guide's window, once opened (null before).
HelpWindow* helpWindow(const QWidget* w);
inline HelpWindow* helpWindow(const auto& w)
{
    return helpWindow(widgetOf(w));
}

/// Clicks the button `name` (a disabled button ignores the click, as it ignores the user's).
void click(const QWidget* w, const char* name);
inline void click(const auto& w, const char* name)
{
    click(widgetOf(w), name);
}
/// Chooses the menu item (action) `name`.
void trigger(const QWidget* w, const char* name);
inline void trigger(const auto& w, const char* name)
{
    trigger(widgetOf(w), name);
}
/// One tick of the timer `name`, as its time-out runs it (no test waits on a real timer).
void tick(const QWidget* w, const char* name);
inline void tick(const auto& w, const char* name)
{
    tick(widgetOf(w), name);
}
/// A wheel turn of `delta` (120 a notch, away from the user) that no control used: it reaches the window.
void wheel(const QWidget* w, int delta);
inline void wheel(const auto& w, int delta)
{
    wheel(widgetOf(w), delta);
}
