#pragma once
// Where this session's data sets live: the database file in the base folder or a team server, as
// chosen in the data source dialog; the server's password, kept in memory only; opening the chosen
// source; the menu bar's corner naming it; and the database handlers' two-line message.

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "pgconnection.h"

class ConnectionDialog;
class DataAccess;
class MessageService;
class QLabel;
class QMainWindow;

class DataSource {
    // Its texts are the window's (they were written for it and are translated under its name).
    Q_DECLARE_TR_FUNCTIONS(TFormGlavn)
public:
    /// `databaseFile`: the file in the base folder (known once the window is made).
    DataSource(QMainWindow* window, DataAccess& data, std::function<MessageService&()> messages,
               std::function<QString()> databaseFile);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    /// The data source dialog (the file or a server); `forConnect`: a server's password is needed now.
    /// The choice holds for the session, and is stored in the settings (the user is told when the
    /// settings file cannot keep it). False when cancelled.
    bool choose(bool forConnect);
    /// Opens the chosen source (a server's password asked first when none is in memory). False, the
    /// user told why, when it is not opened.
    bool open();
    /// Names the source in the menu bar's corner (the file, or the server, database, schema and user)
    /// and whether it may be written. Returns why it may only be read (empty when it may be written).
    QString show();
    /// `first` + CR + what went wrong with the source: a server's own words, or the file not found.
    QString message(const QString& first, const std::exception& e) const;
    /// Answers the dialog in the user's place (tests): fills it and returns true for OK.
    void setAnswer(std::function<bool(ConnectionDialog&)> answer) { m_answer = std::move(answer); }

private:
    bool serverChosen() const;

    QMainWindow* m_window;
    DataAccess& m_data;
    std::function<MessageService&()> m_messages;
    std::function<QString()> m_databaseFile;
    std::function<bool(ConnectionDialog&)> m_answer;
    // The source chosen in the dialog in this session (a server's address, or the file); it holds even
    // when the settings file could not keep it. Neither: the settings' choice.
    std::optional<ServerAddress> m_chosenServer;
    bool m_chosenFile = false;
    QString m_serverPassword;  // the team server's password, in memory only (asked at connect)
    QLabel* m_label = nullptr; // the menu bar's corner
};
