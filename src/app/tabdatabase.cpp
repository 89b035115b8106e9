#include "tabdatabase.h"

#include <QHeaderView>

#include "datasetfields.h"
#include "dbcontrols.h"
#include "widgets.h"

TabDatabase::TabDatabase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("БазаИсхДанных"));
    DBGrid_Данные = new TDBGrid(this);
    DBGrid_Данные->setObjectName(QStringLiteral("DBGrid_Данные"));
    DBGrid_Данные->setGeometry(0, 0, 1224, 657);
    DBGrid_Данные->setFont(pixelFont(16));
    DBGrid_Данные->horizontalHeader()->setFont(pixelFont(16));
    QHash<QString, QString> hints{{QStringLiteral("Model"), kDataSetModelHint.toString()}};
    for (const DataSetField& f : kDataSetFields)
        hints.insert(f.column.toString(), f.hint.toString());
    DBGrid_Данные->setColumnHints(hints);
}

void TabDatabase::createNavigator(std::function<MessageService&()> messages)
{
    using N = TDBNavigator;
    DBNavigator1 = new TDBNavigator(N::nbFirst | N::nbPrior | N::nbNext | N::nbLast | N::nbDelete | N::nbPost
                                        | N::nbCancel,
                                    std::move(messages), this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(0, 657, 1224, 30);
    DBNavigator1->setCursor(Qt::PointingHandCursor);
}
