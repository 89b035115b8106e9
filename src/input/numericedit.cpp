#include "numericedit.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <QLocale>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

#include <charconv>
#include <cmath>
#include <string>

#include "localefmt.h"
#include "numfmt.h"

namespace {

// What a field's text means: a number, a text the user is still typing that holds no digit yet
// ("", "-", ",", "-,"), something the field refuses to read (an ambiguous or badly grouped number, a
// fraction in a whole-number field: kept in view, marked, the value unchanged), or characters the
// field does not accept at all.
enum class TextKind { Number, NoDigits, Refused, Invalid };

struct ParsedText {
    TextKind kind = TextKind::Invalid;
    double value = 0;
    numfmt::TypedKind why = numfmt::TypedKind::Invalid; // what was refused
};

// Reads the field's own grammar: an optional minus at the start, ASCII digits and, where allowed,
// one decimal separator (the other language's taken for it where it cannot be meant otherwise), and
// group separators only in threes. No exponent: an angle or a length is typed as plain digits. A
// whole part too large for a double is rejected, so a calculation never receives an infinity that
// the user did not see.
ParsedText parseFieldText(const QString& text, bool allowSeparator)
{
    const numfmt::TypedNumber typed =
        numfmt::ReadTyped(text.toStdString(), localeSeparators(), allowSeparator, false);
    switch (typed.kind) {
    case numfmt::TypedKind::NoDigits:
        return {TextKind::NoDigits, 0.0};
    case numfmt::TypedKind::Invalid:
        return {};
    case numfmt::TypedKind::Ambiguous:
    case numfmt::TypedKind::Grouping:
    case numfmt::TypedKind::Fraction:
        return {TextKind::Refused, 0.0, typed.kind};
    case numfmt::TypedKind::Number:
        break;
    }
    double value = 0;
    const char* first = typed.plain.data();
    const char* last = first + typed.plain.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // A non-zero whole part cannot underflow: the range was exceeded upwards.
        const std::string whole = typed.plain.substr(0, typed.plain.find('.'));
        if (whole.find_first_not_of("-0") != std::string::npos)
            return {};
        value = 0; // far below the smallest double: zero to any shown precision
    } else if (ec != std::errc() || end != last) {
        return {};
    }
    return {TextKind::Number, value};
}

// Why a text was refused, as the field's tooltip says it.
QString refusalText(numfmt::TypedKind why, const QString& text)
{
    switch (why) {
    case numfmt::TypedKind::Ambiguous:
        return QCoreApplication::translate(
                   "TbsSkinNumericEdit",
                   "«%1» читается двояко: как тысячи с разделителем или как дробь с десятичной запятой. "
                   "Введите число без разделителя тысяч, дробную часть — через «%2». Значение не изменено.")
            .arg(text, QLocale().decimalPoint());
    case numfmt::TypedKind::Fraction:
        return QCoreApplication::translate("TbsSkinNumericEdit",
                                           "«%1»: поле принимает только целые числа. Значение не изменено.")
            .arg(text);
    default:
        return QCoreApplication::translate("TbsSkinNumericEdit",
                                           "«%1»: разряды отделяются группами по три цифры. Значение не "
                                           "изменено.")
            .arg(text);
    }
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
    connect(this, &QLineEdit::editingFinished, this, &TbsSkinNumericEdit::finishEdit);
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
    m_editing = false;
    markRefused(QString());
    showValue();
}

void TbsSkinNumericEdit::finishEdit()
{
    m_editing = false;
    const QString refused = m_refusal;
    showValue();
    // The text goes back to the value kept; the mark stays and says why, until the next entry.
    if (!refused.isEmpty()) {
        markRefused(refused);
        if (isVisible())
            QToolTip::showText(mapToGlobal(QPoint(0, height())), refused, this);
    }
}

void TbsSkinNumericEdit::markRefused(const QString& why)
{
    if (why == m_refusal)
        return;
    if (m_refusal.isEmpty())
        m_ownToolTip = toolTip();
    m_refusal = why;
    setToolTip(why.isEmpty() ? m_ownToolTip : why);
    // The visual style marks a field whose entry was refused (QLineEdit[refused="true"]).
    setProperty("refused", !why.isEmpty());
    style()->unpolish(this);
    style()->polish(this);
    update();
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
    if (shown == text()) {
        fitText(); // a typed text that stays as it was typed ("3014,39") is shown whole too
        return;
    }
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

namespace {

QList<std::pair<int, int>> captionInk(QLabel* label)
{
    // Where a caption's letters lie, in its parent's coordinates, read off the caption as it draws
    // (its letter spacing and narrowed blanks included): the blanks between them are free, and a
    // field often sits in a run of them ("M2 max =           Nm").
    QList<std::pair<int, int>> ink;
    // Drawing lays pending layouts out, which may resize a field and ask again: not while drawing.
    static bool drawing = false;
    if (drawing || label->text().isEmpty() || label->size().isEmpty())
        return ink;
    // A caption is drawn once for what it shows: drawing a widget first settles the whole window's
    // pending moves and resizes, a walk over every control of every page, and a data set's load asks
    // for each of its twenty fields. The pointer is only compared, never followed: a caption made
    // later at a freed one's address shows its own text, size or place, or else the same letters.
    struct Drawn {
        QString text;
        QSize size;
        int x = 0;
        int alignment = 0;
        QString font;
        QList<std::pair<int, int>> ink;
    };
    static QHash<const QLabel*, Drawn> drawn;
    const QString font = label->font().key();
    const int alignment = int(label->alignment());
    if (const auto it = drawn.constFind(label); it != drawn.cend() && it->text == label->text()
                                                && it->size == label->size() && it->x == label->x()
                                                && it->alignment == alignment && it->font == font)
        return it->ink;
    QImage img(label->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        const QScopedValueRollback busy(drawing, true);
        label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren); // the letters alone, no ground
    }
    for (int x = 0; x < img.width(); ++x) {
        bool any = false;
        for (int y = 0; y < img.height() && !any; ++y)
            any = qAlpha(img.pixel(x, y)) > 96;
        if (!any)
            continue;
        const int at = label->x() + x;
        if (!ink.isEmpty() && ink.last().second == at)
            ink.last().second = at + 1;
        else
            ink.append({at, at + 1});
    }
    drawn.insert(label, {label->text(), label->size(), label->x(), alignment, font, ink});
    return ink;
}

} // namespace

void TbsSkinNumericEdit::fitText()
{
    // A value longer than the layout's width would show cut ("014,39" for "3014,39"): the field
    // grows for it and goes back to the layout's place for a shorter one. A place other than the one
    // set here last is the layout's (resize events of a hidden field come late, so the geometry
    // itself is compared).
    if (width() != m_fittedWidth || x() != m_fittedX) {
        m_layoutWidth = width();
        m_layoutX = x();
    }
    if (m_fitting)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    // The field's own letters first, at their full width.
    if (font().stretch() != QFont::Unstretched && font().stretch() != 0) {
        QFont f = font();
        f.setStretch(QFont::Unstretched);
        setFont(f);
    }
    int target = std::max(m_layoutWidth, widthForText());
    // It grows to the right up to the next letters of a caption beside it (its unit), then to the
    // left into the blanks before it, never over a caption's letters while there is room.
    constexpr int kNone = std::numeric_limits<int>::min();
    int inkLeft = kNone; // where the letters left of the field end (none known: it does not move left)
    int right = std::numeric_limits<int>::max();
    if (QWidget* parent = parentWidget()) {
        constexpr int kGap = 3;
        const int ownRight = m_layoutX + m_layoutWidth;
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->isHidden() || label->y() >= y() + height() || label->y() + label->height() <= y())
                continue;
            for (const auto& [a, b] : captionInk(label)) {
                if (b <= m_layoutX)
                    inkLeft = std::max(inkLeft, b + kGap);
                else if (a >= ownRight)
                    right = std::min(right, a - kGap);
            }
        }
    }
    const int left = inkLeft == kNone ? m_layoutX : std::min(inkLeft, m_layoutX);
    // Where even the blanks between the captions are too narrow, the digits are drawn narrower
    // (down to four fifths) rather than cut or drawn over a unit.
    if (right != std::numeric_limits<int>::max() && target > right - left) {
        QFont f = font();
        for (int stretch = 95; stretch >= 80 && target > right - left; stretch -= 5) {
            f.setStretch(stretch);
            setFont(f);
            target = std::max(m_layoutWidth, widthForText());
        }
    }
    int x0 = m_layoutX;
    if (x0 + target > right)
        x0 = std::max(left, right - target);
    if (target != width() || x0 != x())
        setGeometry(x0, y(), target, height());
    m_fittedWidth = width();
    m_fittedX = x();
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
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !m_fitting)
        fitText();
}

void TbsSkinNumericEdit::followText(const QString& newText)
{
    if (m_settingText)
        return;
    if (!m_editing) {
        m_editing = true;
        m_valueBefore = m_value;
    }
    const ParsedText parsed = parseFieldText(newText, m_type == ValueType::vtFloat);
    // The value follows only a text that is a number: a text being typed without a digit yet
    // ("", "-", ","), or one put in by setText() that is no number of this field, leaves it as it
    // was, and finishing the edit shows that value again. A text the field refuses to read ("1,980"
    // where the comma groups thousands) puts back the value from before the edit, so no reading
    // of its first digits stays behind, and marks the field.
    if (parsed.kind == TextKind::Number)
        m_value = clampToBounds(parsed.value);
    else if (parsed.kind == TextKind::Refused)
        m_value = m_valueBefore;
    markRefused(parsed.kind == TextKind::Refused ? refusalText(parsed.why, newText) : QString());
    // The field grows with what is typed as it does for a value set from the program.
    fitText();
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
