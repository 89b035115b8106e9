#pragma once
// The tab "База данных": the stored data sets, editable row by row.

#include "windowpage.h"
#include <QWidget>
#include <functional>

class MessageService;
class RecordSet;
class TDBGrid;
class TDBNavigator;

class TabDatabase : public QWidget, public WindowPage {
    Q_OBJECT
public:
    explicit TabDatabase(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("database"); }
    QList<QAbstractItemView*> tables() const override;

    /// Shows `dataSets` in the grid with its navigator; both ask and warn through `messages`.
    void bind(RecordSet& dataSets, std::function<MessageService&()> messages);
    /// The columns' widths once the record set is open: the name 300 pixels, the values 150 (walking
    /// the first fifteen rows, the last of them left current).
    void fitColumns();
    /// Whether the stored sets may be changed here; when not, the grid and the navigator's changing
    /// buttons are disabled and say `why`.
    void setWritable(bool writable, const QString& why);

private:
    TDBGrid* DBGrid_Данные = nullptr;
    TDBNavigator* DBNavigator1 = nullptr;
    RecordSet* m_dataSets = nullptr;
};
