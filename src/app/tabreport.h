#pragma once
// The tab "Отчёт": the report's title and the button that writes the document.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TabReport : public QWidget {
    Q_OBJECT
public:
    explicit TabReport(QWidget* parent = nullptr);

    QLabel* StaticText25 = nullptr;
    QLineEdit* ПримечаниеВывода = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    /// Off by default: on, the report ends with the drive line analysis's picture and figures.
    QCheckBox* ОтчётАнализ = nullptr;
};
