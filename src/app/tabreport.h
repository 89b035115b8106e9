#pragma once
// The tab "Отчёт": the report's title and the button that writes the document.

#include <QStringList>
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
    /// What the report would show that is not a run of the inputs as they stand: the calculations
    /// not run and those out of date, named as their tabs are; nothing shown when both are empty.
    void showRunState(const QStringList& notRun, const QStringList& stale);

signals:
    void saveRequested();
    /// The analysis box was ticked or cleared (what the report holds changed).
    void analysisToggled();

private:
    QLabel* StaticText25 = nullptr;
    QLineEdit* ПримечаниеВывода = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    // Off by default.
    QCheckBox* ОтчётАнализ = nullptr;
    QLabel* СостояниеРасчётов = nullptr; // the calculations not run or out of date
};
