#pragma once
// The tab "Отчёт".

#include <QWidget>

class TabReport : public QWidget {
    Q_OBJECT
public:
    explicit TabReport(QWidget* parent = nullptr);
};
