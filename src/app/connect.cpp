// Connecting to the database file: the record sets every tab works on and the list of data sets.
#include <QPushButton>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "tabdatabase.h"
#include "tabinput.h"

namespace {

// The second line of the connect message: what stands in the way, then the file.
QString causeLine(const std::exception& e, const QString& file)
{
    OpenFailure cause = OpenFailure::Other;
    if (const auto* refused = dynamic_cast<const OpenRefused*>(&e)) {
        cause = refused->cause;
    } else if (const auto* storage = dynamic_cast<const StorageError*>(&e)) {
        // The file opened, a query of the tabs did not: the engine's code tells why.
        if (storage->isBusy())
            cause = OpenFailure::Busy;
        else if (storage->isStatementError())
            return QStringLiteral("В файле базы нет нужной таблицы или столбца: %1.").arg(file);
    }
    switch (cause) {
    case OpenFailure::Missing:
        return QStringLiteral("Не найден файл базы: %1.").arg(file);
    case OpenFailure::NotAFile:
        return QStringLiteral("Это не файл базы данных: %1.").arg(file);
    case OpenFailure::NoReadPermission:
        return QStringLiteral("Нет права чтения файла базы данных: %1.").arg(file);
    case OpenFailure::Busy:
        return QStringLiteral("Файл базы данных занят другой программой: %1.").arg(file);
    case OpenFailure::NotADatabase:
        return QStringLiteral("Неверный пароль базы данных, или файл не является базой данных: %1.")
            .arg(file);
    case OpenFailure::None:
    case OpenFailure::Other:
        break;
    }
    return QStringLiteral("Не удаётся открыть файл базы данных: %1.").arg(file);
}

} // namespace

void TFormGlavn::wireDatabaseHandlers()
{
    connect(m_connectButton, &QPushButton::clicked, this, [this] { ПодлючитьсяClick(); });
    m_database->bind(m_data->dataSets(), [this]() -> MessageService& { return Message_Glav(); });
}

void TFormGlavn::ПодлючитьсяClick()
{
    // One connect at a time: a press while the file is being opened is refused.
    if (m_connecting)
        return;
    m_connecting = true;
    m_connectButton->setText(QStringLiteral("Подключить....."));
    // The new caption is painted at once, before the file is opened (no events are processed, so
    // no second click can arrive mid-connect).
    m_connectButton->repaint();
    try {
        m_data->open(databaseFile(), databasePassword());
        m_database->fitColumns();
        fillDataSetList(QString(), false);
        m_connectButton->hide();
        m_mainPanel->show();
    } catch (const std::exception& e) {
        // The message names the cause and the file; the engine's own words are the detail.
        Message_Glav().show(QStringLiteral("Не удалось подключится.\r") + causeLine(e, databaseFile()),
                            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    m_connecting = false;
}

void TFormGlavn::fillDataSetList(const QString& editText, bool reread)
{
    m_input->fillDataSets(m_data->names(reread), editText);
}
