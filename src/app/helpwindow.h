#pragma once
// The guide to the methods: what each tab takes and gives, the formulas behind its figures, their
// assumptions and range, and the literature, in the program's language. One window, opened at the
// section of the tab the user is on (the menu's "Справка" or F1).

#include <QDialog>

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    /// Shows the guide scrolled to the section `anchor` ("start", "input", "angles", "velocity",
    /// "joint3d", "report", "database", "critical", "analysis", "references"); the guide of the
    /// language applied is read the first time.
    void showSection(const QString& anchor);
    /// The resource of the guide in the language applied (the Russian one where it has none).
    static QString guideResource();

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
    bool m_loaded = false;
};
