// Connecting to the database file: the record sets every tab works on and the list of data sets.
#include <QComboBox>
#include <QPushButton>

#include "UnitGlavn.h"
#include "database.h"
#include "dbcontrols.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "tabangles.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "velocitytable.h"

namespace {

// The open itself failed; `cause` says why.
class OpenRefused : public StorageError {
public:
    OpenRefused(const QString& text, OpenFailure cause) : StorageError(text.toStdString()), cause(cause) {}
    OpenFailure cause;
};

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

void TFormGlavn::createDataAccess()
{
    ADOConnection = std::make_unique<Database>();
    Database& db = *ADOConnection;
    QueryMaxРезУгол = std::make_unique<RecordSet>(db, QStringLiteral("SELECT * FROM Tab_ResUgol ORDER BY n"));
    QueryWE = std::make_unique<RecordSet>(db, QStringLiteral("SELECT * FROM Tab_WE ORDER BY Alfa"));
    QueryMaxWE = std::make_unique<RecordSet>(db);
    Query_Данные = std::make_unique<RecordSet>(db, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
    QueryComboBoxДанные =
        std::make_unique<RecordSet>(db, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
}

void TFormGlavn::wireDatabaseHandlers()
{
    connect(Подлючиться, &QPushButton::clicked, this, [this] { ПодлючитьсяClick(); });
    БазаИсхДанных->createNavigator([this]() -> MessageService& { return Message_Glav(); });
    БазаИсхДанных->DBNavigator1->setRecordSet(Query_Данные.get());
    БазаИсхДанных->DBGrid_Данные->setRecordSet(Query_Данные.get());
    БазаИсхДанных->DBGrid_Данные->setMessages([this]() -> MessageService& { return Message_Glav(); });
    БазаИсхДанных->DBGrid_Данные->recordModel()->setObjectName(QStringLiteral("DataSourceДанные"));
}

void TFormGlavn::ПодлючитьсяClick()
{
    // One connect at a time: a press while the file is being opened is refused.
    if (m_connecting)
        return;
    m_connecting = true;
    Подлючиться->setText(QStringLiteral("Подключить....."));
    // The new caption is painted at once, before the file is opened (no events are processed, so
    // no second click can arrive mid-connect).
    Подлючиться->repaint();
    try {
        openDataAccess();
        Подлючиться->hide();
        ПанельГлавная->show();
    } catch (const std::exception& e) {
        // The message names the cause and the file; the engine's own words are the detail.
        Message_Glav().show(QStringLiteral("Не удалось подключится.\r") + causeLine(e, databaseFile()),
                            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    m_connecting = false;
}

void TFormGlavn::openDataAccess()
{
    if (!ADOConnection->isOpen()) {
        QString error;
        OpenFailure cause = OpenFailure::None;
        if (!ADOConnection->open(databaseFile(), databasePassword(), &error, &cause))
            throw OpenRefused(error, cause);
        if (ADOConnection->isReadOnly()) {
            try {
                CreateTempVelocityTable(*ADOConnection);
            } catch (...) {
                // Closed again, so that the next press opens the file anew and retries this.
                ADOConnection->close();
                throw;
            }
        }
    }
    QueryMaxРезУгол->open();
    QueryWE->open();
    Query_Данные->open();
    QueryComboBoxДанные->open();

    Query_Данные->setFieldVisible(QStringLiteral("ID"), false);
    TDBGrid* grid = БазаИсхДанных->DBGrid_Данные;
    grid->setColumnWidth(0, 300);
    for (int index = 1; index <= 15; ++index) {
        if (index <= Query_Данные->RecordCount())
            Query_Данные->setRecNo(index);
        grid->setColumnWidth(index, 150);
    }

    fillDataSetList(QString(), false);
}

void TFormGlavn::fillDataSetList(const QString& editText, bool reread)
{
    // Read again: names saved since are in the file, not yet in the snapshot.
    if (reread)
        QueryComboBoxДанные->open();
    QComboBox* list = Вар1Ввод->ComboBox_Данные;
    const QSignalBlocker quiet(list);
    list->clear();
    for (int i = 1; i <= QueryComboBoxДанные->RecordCount(); ++i) {
        QueryComboBoxДанные->setRecNo(i);
        list->addItem(QueryComboBoxДанные->asString(QStringLiteral("Model")));
    }
    list->setCurrentIndex(-1);
    list->setEditText(editText);
}
