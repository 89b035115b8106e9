#pragma once
// The About window: what the program calculates and its version history.

#include <QWidget>

class QPlainTextEdit;

class TForm_o_prilojenii : public QWidget {
    Q_OBJECT
public:
    explicit TForm_o_prilojenii(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

    /// The text the window shows.
    static QString aboutText();
    /// The program's version ("6.0"): the project's, the last entry of the window's history.
    static QString programVersion();
};
