#pragma once
// The numeric field of the forms: a one-line edit that holds a double value and shows it as text.
// Typing accepts digits, a leading minus and, for the float type, one decimal separator of QLocale()
// (where the comma is decimal, a typed or pasted "." and the keypad's decimal key enter it; where the
// point is, "3000,5" reads as 3000.5); group separators count in threes ("3 000", "2,500.5").
// While the text is a number the value follows it (clamped to the bounds); a text without any digit
// ("", "-", ",") leaves the value as it was. A text that could mean two numbers ("1,980" where the
// comma groups thousands), is badly grouped, or has a fraction in a whole-number field is refused:
// the value goes back to the one before the edit and the field is marked (property "refused", its
// tooltip saying why) until the next entry. Return or focus-out rewrites the text from the value.
// Up and down do nothing.

#include <QLineEdit>

class TbsSkinNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class ValueType { vtFloat, vtInteger };

    explicit TbsSkinNumericEdit(QWidget* parent = nullptr);

    ValueType valueType() const { return m_type; }
    /// Rewrites the text (the integer type shows the value as a whole number); the value stays.
    void setValueType(ValueType type);
    /// Digits after the decimal separator in the shown text (float type); 2 by default.
    int Decimal() const { return m_decimal; }
    /// Limited to 0..15 (what a double holds); rewrites the text.
    void setDecimal(int decimals);
    /// Bounds clamp every value set or typed only when they differ; both 0 means none.
    /// Changing a bound leaves the held value as it is: the next value set or typed is clamped.
    double MinValue() const { return m_min; }
    double MaxValue() const { return m_max; }
    void setMinValue(double v);
    void setMaxValue(double v);

    /// The full real, never rounded to the shown text.
    double Value() const { return m_value; }
    /// Why the last entry was refused (shown as the tooltip while the field is marked); empty if not.
    QString refusal() const { return m_refusal; }
    /// Stores the real unchanged (clamped where bounds exist), rewrites the text (the integer type
    /// shows it rounded half away from zero) with the locale's separator ("INF", "-INF", "NAN" for non-finite
    /// values) and emits changed() only when the text differs from the old one.
    void setValue(double v);

signals:
    /// The field's change event: its text changed (typed, or set from code with a new text).
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString renderedText() const;
    double clampToBounds(double v) const;
    /// Rewrites the text from the value; emits changed() when it differs.
    void showValue();
    /// Return or focus-out: the text from the value, a refusal still marked and told.
    void finishEdit();
    /// Marks the field as refusing its entry for `why` (empty: no longer).
    void markRefused(const QString& why);
    /// The value follows a text changed by the user (typing, paste, undo).
    void followText(const QString& newText);
    /// The width that shows the whole text, frame included.
    int widthForText() const;
    /// Grows the field (left and top kept) when its text is wider than the layout's width.
    void fitText();

    ValueType m_type = ValueType::vtFloat;
    int m_decimal = 2;
    double m_min = 0;
    double m_max = 0;
    double m_value = 0;
    bool m_settingText = false;
    int m_layoutWidth = -1; // the width the layout gave, before any growing
    int m_fittedWidth = -1; // the width fitText() left
    int m_layoutX = 0;      // the left edge the layout gave
    int m_fittedX = 0;      // the left edge fitText() left
    bool m_fitting = false;
    bool m_editing = false;   // the user changed the text since the last finish or setValue()
    double m_valueBefore = 0; // the value when that edit began
    QString m_refusal;        // why the entry was refused; empty when it was not
    QString m_ownToolTip;     // the tooltip the refusal's replaced
};
