#pragma once
// The tab "База данных": the stored data sets, editable row by row.

#include <QWidget>
#include <functional>

class TDBGrid;
class TDBNavigator;
class MessageService;

class TabDatabase : public QWidget {
    Q_OBJECT
public:
    explicit TabDatabase(QWidget* parent = nullptr);

    TDBGrid* DBGrid_Данные = nullptr;
    TDBNavigator* DBNavigator1 = nullptr;
    /// Builds the navigator once the window's message service is known.
    void createNavigator(std::function<MessageService&()> messages);
};
