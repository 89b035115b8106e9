#include "numericedit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <QLocale>
#include <QValidator>
#include <algorithm>

#include <charconv>
#include <cmath>
#include <string>

#include "localefmt.h"

namespace {

// What a field's text means: a number, a text the user is still typing that holds no digit yet
// ("", "-", ",", "-,"), or something the field does not accept.
enum class TextKind { Number, NoDigits, Invalid };

struct ParsedText {
    TextKind kind = TextKind::Invalid;
    double value = 0;
};

// Reads the field's own grammar: an optional minus at the start, ASCII digits and, where
// allowed, one decimal separator of QLocale(). No group separators, no exponent: an angle or a
// length is typed as plain digits. A whole part too large for a double is rejected, so a
// calculation never receives an infinity that the user did not see.
ParsedText parseFieldText(const QString& text, bool allowSeparator)
{
    const QString point = QLocale().decimalPoint();
    std::string whole;
    std::string fraction;
    bool negative = false;
    bool seenPoint = false;
    qsizetype i = 0;
    if (text.startsWith(u'-')) {
        negative = true;
        i = 1;
    }
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            (seenPoint ? fraction : whole).push_back(char(c.unicode()));
            ++i;
        } else if (allowSeparator && !seenPoint && !point.isEmpty() && text.mid(i).startsWith(point)) {
            seenPoint = true;
            i += point.size();
        } else {
            return {};
        }
    }
    if (whole.empty() && fraction.empty())
        return {TextKind::NoDigits, 0.0};

    std::string ascii = negative ? "-" : "";
    ascii += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        ascii += "." + fraction;
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // A non-zero whole part cannot underflow: the range was exceeded upwards.
        if (whole.find_first_not_of('0') != std::string::npos)
            return {};
        value = 0; // far below the smallest double: zero to any shown precision
    } else if (ec != std::errc() || end != ascii.data() + ascii.size()) {
        return {};
    }
    return {TextKind::Number, value};
}

// Keeps typed and pasted text within the field's grammar. Every accepted shape is Acceptable, so
// Return and focus-out always finish the edit and the text is rewritten from the value.
class NumericValidator : public QValidator {
public:
    explicit NumericValidator(TbsSkinNumericEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        const bool allowSeparator = m_edit->valueType() == TbsSkinNumericEdit::ValueType::vtFloat;
        // A real typed or pasted with a point ("1.5" from the keyboard, "2.75" from a note) means
        // what it says: where the locale separates decimals otherwise, the point becomes its
        // separator instead of being dropped and leaving a value ten or a hundred times off.
        const QString point = QLocale().decimalPoint();
        if (allowSeparator && point != QLatin1String(".") && !point.isEmpty())
            input.replace(u'.', point);
        return parseFieldText(input, allowSeparator).kind == TextKind::Invalid ? Invalid : Acceptable;
    }

private:
    const TbsSkinNumericEdit* m_edit;
};

constexpr int kMaxDecimal = 15; // a double holds no more significant digits than this

} // namespace

TbsSkinNumericEdit::TbsSkinNumericEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new NumericValidator(this));
    connect(this, &QLineEdit::textChanged, this, &TbsSkinNumericEdit::followText);
    connect(this, &QLineEdit::editingFinished, this, &TbsSkinNumericEdit::showValue);
    showValue();
}

void TbsSkinNumericEdit::setValueType(ValueType type)
{
    m_type = type;
    showValue();
}

void TbsSkinNumericEdit::setDecimal(int decimals)
{
    m_decimal = qBound(0, decimals, kMaxDecimal);
    showValue();
}

void TbsSkinNumericEdit::setMinValue(double v)
{
    m_min = v;
}

void TbsSkinNumericEdit::setMaxValue(double v)
{
    m_max = v;
}

void TbsSkinNumericEdit::setValue(double v)
{
    // The real is kept as it is; an integer field only shows it as a whole number.
    m_value = clampToBounds(v);
    showValue();
}

QString TbsSkinNumericEdit::renderedText() const
{
    return fmtFixed(m_value, m_type == ValueType::vtInteger ? 0 : m_decimal);
}

double TbsSkinNumericEdit::clampToBounds(double v) const
{
    if (m_min == m_max)
        return v;
    if (v < m_min)
        return m_min;
    if (v > m_max)
        return m_max;
    return v;
}

void TbsSkinNumericEdit::showValue()
{
    const QString shown = renderedText();
    if (shown == text())
        return;
    m_settingText = true;
    setText(shown);
    m_settingText = false;
    fitText();
    emit changed();
}

int TbsSkinNumericEdit::widthForText() const
{
    // As QLineEdit sizes itself: the text, its two-pixel inner margins, the text and contents
    // margins and a cursor's width, then the style's frame (and a style sheet's padding) around it.
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    const int w = fm.horizontalAdvance(text()) + 2 * 2 + textMargins().left() + textMargins().right()
                  + contentsMargins().left() + contentsMargins().right() + 1;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, fm.height()), this).width();
}

void TbsSkinNumericEdit::fitText()
{
    // A value longer than the layout's width would show cut ("014,39" for "3014,39"): the field
    // grows to the right for it and goes back to the layout's width for a shorter one. A width
    // other than the one set here last is the layout's (resize events of a hidden field come late,
    // so the width itself is compared).
    if (width() != m_fittedWidth)
        m_layoutWidth = width();
    const int target = std::max(m_layoutWidth, widthForText());
    if (target != width()) {
        m_fitting = true;
        resize(target, height());
        m_fitting = false;
    }
    m_fittedWidth = width();
}

void TbsSkinNumericEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (!m_fitting)
        fitText();
}

void TbsSkinNumericEdit::showEvent(QShowEvent* event)
{
    // Polished now: the style sheet's frame and padding are known.
    QLineEdit::showEvent(event);
    fitText();
}

void TbsSkinNumericEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText();
}

void TbsSkinNumericEdit::followText(const QString& newText)
{
    if (m_settingText)
        return;
    const ParsedText parsed = parseFieldText(newText, m_type == ValueType::vtFloat);
    // The value follows only a text that is a number: a text being typed without a digit yet
    // ("", "-", ","), or one put in by setText() that is no number of this field, leaves it as it
    // was, and finishing the edit shows that value again.
    if (parsed.kind == TextKind::Number)
        m_value = clampToBounds(parsed.value);
    emit changed();
}

void TbsSkinNumericEdit::keyPressEvent(QKeyEvent* event)
{
    // The field does not step its value; the arrows must not reach the parent either.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        return;
    }
    // A field showing "INF" or "NAN" (a calculation gave no finite angle) holds no text the user
    // could edit character by character: the first key that edits replaces the whole text.
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((deletes || types) && !isReadOnly()
        && parseFieldText(text(), m_type == ValueType::vtFloat).kind == TextKind::Invalid)
        selectAll();
    // The keypad's decimal key types "." or "," depending on the keyboard layout; in a real field it
    // always means the locale's decimal separator. An integer field refuses it as any separator.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier)
                               && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    const QString point = QLocale().decimalPoint();
    if (keypadDecimal && m_type == ValueType::vtFloat && event->text() != point) {
        QKeyEvent separator(event->type(), event->key(), event->modifiers(), point, event->isAutoRepeat(),
                            ushort(event->count()));
        QLineEdit::keyPressEvent(&separator);
        event->setAccepted(separator.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}
