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

    /// The report's title as typed.
    QString title() const;
    /// Whether the report ends with the drive line analysis's picture and figures.
    bool withAnalysis() const;

signals:
    void saveRequested();

private:
    QLabel* StaticText25 = nullptr;
    QLineEdit* ПримечаниеВывода = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    // Off by default.
    QCheckBox* ОтчётАнализ = nullptr;
};
