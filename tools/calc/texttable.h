#pragma once
// The pieces the calculator's outputs share: the text table's layout, a verdict's word, and a JSON
// number that stays valid JSON whatever the figure.

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cmath>

/// A JSON number, or null for what JSON cannot hold (the window shows "INF" or "NAN" there).
inline QJsonValue jsonNumber(double v)
{
    return std::isfinite(v) ? QJsonValue(v + 0.0) : QJsonValue(QJsonValue::Null);
}

inline QString verdictText(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("NO");
}

/// The text table: a quantity, its value right-aligned, its unit, a check's verdict.
class Table {
public:
    void heading(const QString& text) { m_lines << text; }
    void row(const QString& what, const QString& value, const QString& unit = {}, const QString& verdict = {})
    {
        QString line = QStringLiteral("  ") + what.leftJustified(62) + QLatin1Char(' ')
                       + value.rightJustified(14) + QLatin1Char(' ') + unit.leftJustified(7)
                       + QLatin1Char(' ') + verdict;
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        m_lines << line;
    }
    void note(const QString& text) { m_lines << QStringLiteral("  ") + text; }
    QString text() const { return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    QStringList m_lines;
};
