#pragma once
// The tab "Отчёт": the report's title and the button that writes the document.

#include "windowpage.h"
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TabReport : public QWidget, public WindowPage {
    Q_OBJECT
public:
    explicit TabReport(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("report"); }

    /// The report's title as typed.
    QString reportTitle() const;
    /// A box below the save button that adds a page's part to the report (off at the start).
    void addPartBox(const ReportOffer& offer);
    /// Whether the box `boxName` is ticked (false for a box not added).
    bool partWanted(const QString& boxName) const;
    /// What the report would show that is not a run of the inputs as they stand: the calculations
    /// not run and those out of date, named as their tabs are; nothing shown when both are empty.
    void showRunState(const QStringList& notRun, const QStringList& stale);

signals:
    void saveRequested();
    /// A part's box was ticked or cleared (what the report holds changed).
    void partToggled();

private:
    QLabel* StaticText25 = nullptr;
    QLineEdit* ПримечаниеВывода = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QList<QCheckBox*> m_partBoxes;       // ОтчётАнализ and the other pages' boxes, off by default
    QLabel* СостояниеРасчётов = nullptr; // the calculations not run or out of date
};
