/*
 * Gathers the separators of the default QLocale and passes them to the numfmt functions,
 * converting between QString and UTF-8 std::string on the way; the locale is read anew in every
 * call, so a changed default takes effect at once.
 */
#include "localefmt.h"

#include <QDate>
#include <QLocale>

numfmt::Separators localeSeparators()
{
    const QLocale locale;
    numfmt::Separators sep;
    sep.decimal = locale.decimalPoint().toStdString();
    sep.group = locale.groupSeparator().toStdString();
    return sep;
}

QString fmtPattern(const char* pattern, double value)
{
    return QString::fromStdString(numfmt::FormatFloat(pattern, value, localeSeparators()));
}

QString fmtFixed(double value, int decimals)
{
    return QString::fromStdString(numfmt::FormatFixed(value, decimals, localeSeparators()));
}

QString fmtGrouped2(double value)
{
    return QString::fromStdString(numfmt::FormatGrouped2(value, localeSeparators()));
}

QString fmtGeneral(double value, int precision)
{
    return QString::fromStdString(numfmt::FormatGeneral(value, localeSeparators(), precision));
}

QString fmtDate(const QDate& date)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Without this test a four-digit year would be doubled: "yyyy" holds "yy" twice and would
    // become eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

bool parseLocaleNumber(const QString& text, double& value)
{
    return numfmt::ParseNumber(text.toStdString(), localeSeparators(), value);
}
