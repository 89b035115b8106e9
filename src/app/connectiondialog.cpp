#include "connectiondialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "programsettings.h"

ConnectionDialog::ConnectionDialog(QWidget* parent, const QString& password) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectionDialog"));
    setWindowTitle(tr("Источник данных"));
    auto* layout = new QVBoxLayout(this);

    m_file = new QRadioButton(tr("Файл на этом компьютере"), this);
    m_file->setObjectName(QStringLiteral("RadioFile"));
    m_server = new QRadioButton(tr("Сервер PostgreSQL"), this);
    m_server->setObjectName(QStringLiteral("RadioServer"));
    layout->addWidget(m_file);
    layout->addWidget(m_server);

    m_serverFields = new QWidget(this);
    m_serverFields->setObjectName(QStringLiteral("ServerFields"));
    auto* form = new QFormLayout(m_serverFields);
    form->setContentsMargins(24, 0, 0, 0);
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(m_serverFields);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(280);
        return e;
    };
    m_host = line("EditHost");
    m_port = new QSpinBox(m_serverFields);
    m_port->setObjectName(QStringLiteral("EditPort"));
    m_port->setRange(1, 65535);
    m_port->setGroupSeparatorShown(false);
    m_database = line("EditDatabase");
    m_schema = line("EditSchema");
    m_user = line("EditUser");
    m_password = line("EditPassword");
    m_password->setEchoMode(QLineEdit::Password);
    m_caFile = line("EditCaFile");
    m_caButton = new QPushButton(tr("Выбрать…"), m_serverFields);
    m_caButton->setObjectName(QStringLiteral("ButtonCaFile"));
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(m_caFile, 1);
    caRow->addWidget(m_caButton);
    form->addRow(tr("Сервер:"), m_host);
    form->addRow(tr("Порт:"), m_port);
    form->addRow(tr("База данных:"), m_database);
    form->addRow(tr("Схема:"), m_schema);
    form->addRow(tr("Пользователь:"), m_user);
    form->addRow(tr("Пароль:"), m_password);
    form->addRow(tr("Сертификат центра (CA):"), caRow);
    auto* note = new QLabel(tr("Соединение только по TLS, сертификат сервера проверяется файлом центра "
                               "сертификации. Пароль хранится лишь в памяти до закрытия программы."),
                            m_serverFields);
    note->setObjectName(QStringLiteral("LabelServerNote"));
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(m_serverFields);
    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("LabelMissing"));
    m_missing->setStyleSheet(QStringLiteral("color: #b00000"));
    m_missing->setWordWrap(true);
    m_missing->hide();
    layout->addWidget(m_missing);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("ConnectionButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { acceptIfComplete(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_server, &QRadioButton::toggled, this, [this] { updateFields(); });
    connect(m_caButton, &QPushButton::clicked, this, [this] { chooseCaFile(); });

    setAddress(storedAddress());
    m_password->setText(password);
    chooseServer(serverStored());
}

bool ConnectionDialog::serverChosen() const
{
    return m_server->isChecked();
}

void ConnectionDialog::chooseServer(bool server)
{
    (server ? m_server : m_file)->setChecked(true);
    updateFields();
}

ServerAddress ConnectionDialog::address() const
{
    ServerAddress a;
    a.host = m_host->text().trimmed();
    a.port = m_port->value();
    a.database = m_database->text().trimmed();
    a.schema = m_schema->text().trimmed();
    a.user = m_user->text().trimmed();
    a.caFile = m_caFile->text().trimmed();
    return a;
}

void ConnectionDialog::setAddress(const ServerAddress& a)
{
    m_host->setText(a.host);
    m_port->setValue(a.port);
    m_database->setText(a.database);
    m_schema->setText(a.schema);
    m_user->setText(a.user);
    m_caFile->setText(a.caFile);
}

QString ConnectionDialog::password() const
{
    return m_password->text();
}

void ConnectionDialog::setPassword(const QString& password)
{
    m_password->setText(password);
}

void ConnectionDialog::focusPassword()
{
    m_password->setFocus();
}

Outcome<void> ConnectionDialog::store() const
{
    namespace keys = settings::keys;
    // Every value is tried; the first that was not kept is the answer.
    Outcome<void> stored = settings::write(keys::DatabaseBackend, serverChosen() ? QStringLiteral("server")
                                                                                 : QStringLiteral("file"));
    if (!serverChosen())
        return stored;
    const ServerAddress a = address();
    for (Outcome<void> next :
         {settings::write(keys::ServerHost, a.host), settings::write(keys::ServerPort, a.port),
          settings::write(keys::ServerDatabase, a.database), settings::write(keys::ServerSchema, a.schema),
          settings::write(keys::ServerUser, a.user), settings::write(keys::ServerCaFile, a.caFile)})
        if (stored && !next)
            stored = next;
    return stored;
}

ServerAddress ConnectionDialog::storedAddress()
{
    namespace keys = settings::keys;
    ServerAddress a;
    a.host = settings::read(keys::ServerHost);
    a.port = settings::read(keys::ServerPort);
    a.database = settings::read(keys::ServerDatabase);
    a.schema = settings::read(keys::ServerSchema);
    a.user = settings::read(keys::ServerUser);
    a.caFile = settings::read(keys::ServerCaFile);
    return a;
}

bool ConnectionDialog::serverStored()
{
    return settings::read(settings::keys::DatabaseBackend) == QLatin1String("server");
}

void ConnectionDialog::updateFields()
{
    m_serverFields->setEnabled(m_server->isChecked());
}

void ConnectionDialog::chooseCaFile()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Сертификат центра сертификации"),
                                     m_caFile->text().isEmpty() ? QDir::homePath() : m_caFile->text(),
                                     tr("Сертификаты (*.crt *.pem *.cer);;Все файлы (*)"));
    if (!file.isEmpty())
        m_caFile->setText(QDir::toNativeSeparators(file));
}

void ConnectionDialog::acceptIfComplete()
{
    if (serverChosen()) {
        const ServerAddress a = address();
        // Each missing field is named: the connect would fail on it with a less clear message.
        QStringList missing;
        if (a.host.isEmpty())
            missing << tr("сервер");
        if (a.database.isEmpty())
            missing << tr("база данных");
        if (a.schema.isEmpty())
            missing << tr("схема");
        if (a.user.isEmpty())
            missing << tr("пользователь");
        if (a.caFile.isEmpty())
            missing << tr("сертификат центра (CA)");
        if (!missing.isEmpty()) {
            m_missing->setText(tr("Заполните поля: %1.").arg(missing.join(QStringLiteral(", "))));
            m_missing->show();
            return;
        }
    }
    accept();
}
