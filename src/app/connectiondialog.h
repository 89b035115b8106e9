#pragma once
// Where the program finds its data sets: the encrypted file on this computer (the default) or a team
// database on a PostgreSQL server. The server's address is kept in the settings; its password is asked
// here and handed back to be kept in memory only.

#include <QDialog>

#include "outcome.h"
#include "pgconnection.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    /// Filled from the settings; `password`, when not empty, stands in the password field.
    explicit ConnectionDialog(QWidget* parent, const QString& password = {});

    bool serverChosen() const;
    void chooseServer(bool server);
    ServerAddress address() const;
    void setAddress(const ServerAddress& address);
    QString password() const;
    void setPassword(const QString& password);
    /// Puts the cursor into the password field (a connect that needs it).
    void focusPassword();
    /// Accepts when the chosen source is complete (a server's fields filled), else names what is missing.
    void acceptIfComplete();

    /// Stores the choice and the server's address (not the password) in the settings; false when the
    /// settings file did not take all of it.
    Outcome<void> store() const;

    /// A server's address read from the settings.
    static ServerAddress storedAddress();
    /// Whether the settings choose the server.
    static bool serverStored();

private:
    void updateFields();
    void chooseCaFile();

    QRadioButton* m_file;
    QRadioButton* m_server;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_database;
    QLineEdit* m_schema;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_caFile;
    QPushButton* m_caButton;
    QWidget* m_serverFields;
    QLabel* m_missing; // the server's fields still empty when OK was pressed
};
