#pragma once
// Small builders for the forms' fixed-position controls (positions and sizes in pixels).

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class QPushButton;
class TbsSkinNumericEdit;

/// Tahoma (or another family) in pixels, bold by default, as the forms' captions use.
QFont pixelFont(int pixels, bool bold = true, const QString& family = QStringLiteral("Tahoma"));

/// A static text at (x, y) that grows with its text (room is left to its right; it takes no
/// clicks); objectName = name.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font);
/// The wait cursor for as long as it lives: shown while the program may wait for the database.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

/// The red note "РезультатыУстарели" at `r` (word-wrapped, hidden at first) that a tab shows while
/// its figures no longer follow from the inputs: `text` says what changed and what to press (by
/// default: the inputs changed, press the tab's calculate button).
QLabel* makeStaleMark(QWidget* parent, const QRect& r, const QString& text = QString());
/// Sets a caption and widens the label when the text needs more room than it has.
void setCaption(QLabel* label, const QString& text);
/// A numeric field at (x, y, w, h), float with `decimals` digits (integer when decimals < 0),
/// bold 15-pixel Times New Roman; objectName = name; start value 0.
TbsSkinNumericEdit* makeNumeric(QWidget* parent, const QString& name, int x, int y, int w, int h,
                                int decimals);
/// A push button at (x, y, w, h) with a hand cursor; objectName = name.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                        const QFont& font);
