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
        // The message names the file whatever the cause; the cause itself is the detail.
        Message_Glav().show(databaseMessage(QStringLiteral("Не удалось подключится.")),
                            MessageService::Type::Information, QString::fromUtf8(e.what()));
    }
    m_connecting = false;
}

void TFormGlavn::openDataAccess()
{
    if (!ADOConnection->isOpen()) {
        QString error;
        if (!ADOConnection->open(databaseFile(), databasePassword(), &error))
            throw StorageError(error.toStdString());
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
