#pragma once
// What the window tests share: a message recorder, a runtime folder in a temporary directory
// and the main window built in it.

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "messageservice.h"

class TFormGlavn;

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
    QStringList texts() const;
    void clear()
    {
        messages.clear();
        questions.clear();
    }

    QList<Message> messages;
    QStringList questions;
    bool confirmAnswer = true;
    /// Runs while a message is "open" (e.g. what happens while the user reads it).
    std::function<void(const Message&)> onShow;
};

/// A temporary folder laid out as the program's runtime folder: Data/DB_KardVal.mdb made from the
/// built-in seed (unless withDatabase is false), the two scheme pictures and the three joint models.
class RuntimeFolder {
public:
    explicit RuntimeFolder(bool withDatabase = true);
    QString path() const { return m_dir.path(); }
    QString databasePath() const;
    /// Runs statements on the folder's database (e.g. to shape a test's data).
    void exec(const QStringList& statements) const;

private:
    QTemporaryDir m_dir;
};

/// The main window built with `folder` as the current directory, its messages recorded.
struct WindowFixture {
    explicit WindowFixture(const RuntimeFolder& folder);
    ~WindowFixture();
    /// Presses the connect button; true when the tabs are shown.
    bool connectDatabase();

    std::unique_ptr<TFormGlavn> window;
    RecordingMessageService* messages = nullptr; // owned by the window
};

class TabVvod;

/// Enters the scheme-1 example of the angles tests (Betv 5, AltsA 2, AltsG 1, AltoA 0,5, AltoG 0,
/// Ltopmax 30, Ltopmin 10, Lcard 1000, nMax 3000) after choosing the first data set without loading
/// it (the values are the test's own).
void enterSchemeOneExample(TabVvod* in);

/// Test mode for settings and a Russian locale, once per test program.
void initTestEnvironment();
