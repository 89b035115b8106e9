/*
 * Shows the stored data sets in a grid with a navigator bar below it. The constructor builds just
 * the grid and its column hints; `bind` then creates the navigator and ties both to one record
 * set, so `bind` has to run before `fitColumns` and `setWritable`, which use what it sets up.
 */
#include "tabdatabase.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "datasetfields.h"
#include "dbcontrols.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "widgets.h"

TabDatabase::TabDatabase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("БазаИсхДанных"));
    DBGrid_Данные = new TDBGrid(this);
    DBGrid_Данные->setObjectName(QStringLiteral("DBGrid_Данные"));
    DBGrid_Данные->setAccessibleName(tr("наборы данных"));
    DBGrid_Данные->setGeometry(0, 0, 1224, 657);
    DBGrid_Данные->setFont(pixelFont(16));
    DBGrid_Данные->horizontalHeader()->setFont(pixelFont(16));
    // Hints are keyed by column name; "Model" is added by hand and the others come from
    // `kDataSetFields`, where an entry with the same name would replace it.
    QHash<QString, QString> hints{
        {QStringLiteral("Model"), QCoreApplication::translate("DataSetFields", kDataSetModelHint)}};
    for (const DataSetField& f : kDataSetFields)
        hints.insert(f.column.toString(), QCoreApplication::translate("DataSetFields", f.hint));
    DBGrid_Данные->setColumnHints(hints);
}

void TabDatabase::bind(RecordSet& dataSets, std::function<MessageService&()> messages)
{
    m_dataSets = &dataSets;
    using N = TDBNavigator;
    DBNavigator1 = new TDBNavigator(N::nbFirst | N::nbPrior | N::nbNext | N::nbLast | N::nbDelete | N::nbPost
                                        | N::nbCancel,
                                    messages, this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(0, 657, 1224, 30);
    DBNavigator1->setCursor(Qt::PointingHandCursor);
    DBNavigator1->setRecordSet(&dataSets);
    DBGrid_Данные->setRecordSet(&dataSets);
    // The move comes last because the navigator above takes `messages` too.
    DBGrid_Данные->setMessages(std::move(messages));
    DBGrid_Данные->recordModel()->setObjectName(QStringLiteral("DataSourceДанные"));
}

void TabDatabase::fitColumns()
{
    DBGrid_Данные->setColumnWidth(0, 300);
    // `index` serves as both record number and column. With 4 records, rows 1 to 4 become current
    // in turn, while columns 1 to 15 still get their width; an empty set moves no row.
    for (int index = 1; index <= 15; ++index) {
        if (index <= m_dataSets->RecordCount())
            m_dataSets->setRecNo(index);
        DBGrid_Данные->setColumnWidth(index, 150);
    }
}

void TabDatabase::setWritable(bool writable, const QString& why)
{
    DBGrid_Данные->setWritable(writable, why);
    DBNavigator1->setWritable(writable, why);
}

QString TabDatabase::title() const
{
    return QCoreApplication::translate("TFormGlavn", "База данных");
}

QList<QAbstractItemView*> TabDatabase::tables() const
{
    return {DBGrid_Данные};
}
