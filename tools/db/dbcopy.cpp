#include "dbcopy.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dataaccess.h"
#include "database.h"
#include "dataset.h"
#include "sqlitestmt.h"

namespace {

// The columns of a data set row as both engines read them: the name, then the values.
QStringList dataSetColumnsWithName()
{
    return QStringList{QStringLiteral("Model")} + dataSetColumnsSql();
}

QString setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return text;
}

// Two stored values are the same: both NULL, or equal numbers (a server hands back doubles, the file
// may hand back integers for whole numbers).
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.toDouble() == b.toDouble();
}

bool sameRows(const QVector<QVector<QVariant>>& a, const QVector<QVector<QVariant>>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype r = 0; r < a.size(); ++r)
        for (qsizetype c = 0; c < a[r].size(); ++c)
            if (!sameValue(a[r][c], b[r].value(c)))
                return false;
    return true;
}

const QString kCurveSql = QStringLiteral("SELECT n, Betta FROM Tab_ResUgol ORDER BY n, ID");

// Names in one message; the rest are counted.
constexpr qsizetype kNamesShown = 20;

// Rows of one INSERT on the server: each statement is one round trip, and holds at most 65535
// parameters.
constexpr qsizetype kRowsPerInsert = 500;
static_assert(kRowsPerInsert * qsizetype(kDataSetColumns.size() + 1) <= 65535);

// The length of the well-formed UTF-8 sequence at s[0] (at most n bytes there) and its code point;
// 0 for a byte that starts none. Overlong forms, surrogates and code points past U+10FFFF are no
// UTF-8 (Unicode's table 3-7): the server refuses them too.
int utf8Sequence(const unsigned char* s, qsizetype n, char32_t* codePoint)
{
    const unsigned char lead = s[0];
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    int length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xbf; // the second byte's range; the later ones are always 80..BF
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        value = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        value = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = s[k];
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
            return 0;
        value = (value << 6) | (next & 0x3f);
    }
    *codePoint = value;
    return length;
}

// A name the server's text column holds byte for byte: UTF-8 throughout, no NUL (which would end it).
bool storableName(const QByteArray& bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t c = 0;
        const int length = utf8Sequence(s + i, bytes.size() - i, &c);
        if (length == 0 || c == 0)
            return false;
        i += length;
    }
    return true;
}

// A code point that a terminal shows as a sign of its own. Control characters may start escape
// sequences; format characters (U+202E and other direction marks, zero-width ones) and the line and
// paragraph separators reorder or hide the text around them; private-use and unassigned ones draw
// nothing known.
bool showsAsItself(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString hex(uint value, int digits)
{
    return QString::number(value, 16).rightJustified(digits, QLatin1Char('0'));
}

// The name as the database hands it over: the file's raw bytes (CAST AS BLOB, see nameColumn), the
// server's text (always UTF-8 without NUL).
QByteArray nameBytes(const QVariant& v)
{
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

// The name column as a query reads it: from the file its bytes as stored, which the engine's text
// would hand over cut at a NUL or with bytes that are no UTF-8 replaced.
QString nameColumn(const Database& db)
{
    return db.isServer() ? QStringLiteral("Model") : QStringLiteral("CAST(Model AS BLOB)");
}

// A value a copy would not keep: an infinite or undefined number, or a text the server reads as one
// (its float8 input takes these spellings; the file keeps such a text as text).
bool isNonFinite(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return !std::isfinite(v.toDouble());
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray)
        return false;
    static const QRegularExpression word(
        QStringLiteral("^\\s*[+-]?(inf|infinity|nan(\\([0-9a-z_]*\\))?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return word.match(v.toString()).hasMatch();
}

// Writes `rows` (values in the order of `columns`): on the server kRowsPerInsert rows to a statement,
// one round trip each; into the file one prepared statement row by row (no round trips there).
void insertRows(Database& to, const QString& table, const QStringList& columns,
                const QVector<QVector<QVariant>>& rows)
{
    const QString head =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", ")));
    const QString tuple = QLatin1Char('(')
                          + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                          + QLatin1Char(')');
    if (!to.isServer()) {
        std::vector<QVariantList> each;
        each.reserve(std::size_t(rows.size()));
        for (const auto& row : rows)
            each.push_back(QVariantList(row.begin(), row.end()));
        if (!each.empty())
            to.execEach(head + tuple, each);
        return;
    }
    for (qsizetype first = 0; first < rows.size(); first += kRowsPerInsert) {
        const qsizetype count = std::min(kRowsPerInsert, rows.size() - first);
        QVariantList params;
        params.reserve(count * columns.size());
        for (qsizetype r = first; r < first + count; ++r)
            params.append(QVariantList(rows[r].begin(), rows[r].end()));
        to.exec(head + QStringList(count, tuple).join(QStringLiteral(", ")), params);
    }
}

// Removes the target's data sets of these IDs: on the server in one statement.
void deleteSets(Database& to, const QVariantList& ids)
{
    if (ids.isEmpty())
        return;
    if (to.isServer()) {
        QStringList numbers;
        for (const QVariant& id : ids)
            numbers << QString::number(id.toLongLong());
        to.exec(QStringLiteral("DELETE FROM Tab_Dannye WHERE ID = ANY (?::bigint[])"),
                {QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}')});
        return;
    }
    std::vector<QVariantList> each;
    for (const QVariant& id : ids)
        each.push_back({id});
    to.execEach(QStringLiteral("DELETE FROM Tab_Dannye WHERE ID = ?"), each);
}

} // namespace

QString printable(const QByteArray& utf8)
{
    QString out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.constData());
    for (qsizetype i = 0; i < utf8.size();) {
        char32_t c = 0;
        const int length = utf8Sequence(s + i, utf8.size() - i, &c);
        if (length == 0) {
            out += QStringLiteral("\\x") + hex(s[i], 2);
            ++i;
            continue;
        }
        i += length;
        if (c < 0x20 || c == 0x7f)
            out += QStringLiteral("\\x") + hex(c, 2);
        else if (!showsAsItself(c))
            out += c > 0xffff ? QStringLiteral("\\U") + hex(c, 8) : QStringLiteral("\\u") + hex(c, 4);
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString printable(const QString& text)
{
    return printable(text.toUtf8());
}

QString shownName(const QByteArray& utf8)
{
    return QStringLiteral("«%1»").arg(printable(utf8));
}

QString shownName(const QString& name)
{
    return shownName(name.toUtf8());
}

QString shownList(const QStringList& entries)
{
    QString list = entries.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (entries.size() > kNamesShown)
        list += QLatin1Char(' ') + KardvalDb::tr("… и ещё %1").arg(entries.size() - kNamesShown);
    return list;
}

QString shownArgument(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
    if (colon >= 0 && colon < at)
        return printable(text.left(colon + 1) + QStringLiteral("…") + text.mid(at));
    return printable(text);
}

bool looksLikeServerUrl(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::optional<ServerAddress> parseServerUrl(const QString& text, QString* error)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString form = KardvalDb::tr(
        "ожидается postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР[:ПОРТ]/БАЗА?sslrootcert=ФАЙЛ_ЦС[&schema=СХЕМА]");
    const QString passwordRefused = KardvalDb::tr("Пароль в адресе сервера не принимается: он вводится с "
                                                  "терминала или со стандартного ввода (--password-stdin)");
    if (!url.isValid()) {
        // QUrl's text goes on to quote the whole URL and its parts, a password too: only its first
        // clause (what is wrong, with at most one character of it) is shown.
        const QString why = url.errorString();
        if (why.startsWith(QLatin1String("Invalid password"))) {
            setError(error, passwordRefused);
            return std::nullopt;
        }
        const qsizetype quoted = why.indexOf(QLatin1String("; source was"));
        setError(
            error,
            quoted > 0
                ? KardvalDb::tr("Адрес сервера не разобран (%1): %2").arg(printable(why.left(quoted)), form)
                : KardvalDb::tr("Адрес сервера не разобран: %1").arg(form));
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres")) {
        setError(error, KardvalDb::tr("Адрес сервера должен начинаться с postgresql://: %1").arg(form));
        return std::nullopt;
    }
    // Any password part, an empty one too (USER:@HOST).
    const QString authority = url.authority(QUrl::FullyEncoded);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (!url.password().isEmpty() || (at >= 0 && authority.left(at).contains(QLatin1Char(':')))) {
        setError(error, passwordRefused);
        return std::nullopt;
    }
    ServerAddress a;
    a.user = url.userName(QUrl::FullyDecoded);
    a.host = url.host(QUrl::FullyDecoded);
    a.port = url.port(5432);
    if (a.user.isEmpty()) {
        setError(error, KardvalDb::tr("В адресе сервера не указан пользователь: %1").arg(form));
        return std::nullopt;
    }
    if (a.host.isEmpty()) {
        setError(error, KardvalDb::tr("В адресе сервера не указан сервер: %1").arg(form));
        return std::nullopt;
    }
    if (a.port <= 0 || a.port > 65535) {
        setError(error, KardvalDb::tr("Порт сервера должен быть числом от 1 до 65535: %1").arg(form));
        return std::nullopt;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    a.database = path.mid(1);
    if (!path.startsWith(QLatin1Char('/')) || a.database.isEmpty() || a.database.contains(QLatin1Char('/'))) {
        setError(error, KardvalDb::tr("В адресе сервера после сервера нужно имя базы данных: %1").arg(form));
        return std::nullopt;
    }
    if (url.hasFragment()) {
        setError(error, KardvalDb::tr("В адресе сервера не должно быть части после «#»: %1").arg(form));
        return std::nullopt;
    }
    const QUrlQuery query(url);
    QStringList seen;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (seen.contains(key)) {
            setError(error,
                     KardvalDb::tr("Параметр «%1» указан в адресе сервера дважды").arg(printable(key)));
            return std::nullopt;
        }
        seen << key;
        if (key == QLatin1String("sslrootcert")) {
            a.caFile = value;
        } else if (key == QLatin1String("schema")) {
            a.schema = value;
        } else {
            setError(
                error,
                KardvalDb::tr("Неизвестный параметр «%1» в адресе сервера: %2").arg(printable(key), form));
            return std::nullopt;
        }
    }
    if (a.caFile.isEmpty()) {
        setError(error, KardvalDb::tr("В адресе сервера не указан файл сертификата центра сертификации "
                                      "(sslrootcert=ФАЙЛ_ЦС): без него сервер не проверить"));
        return std::nullopt;
    }
    static const QRegularExpression identifier(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!identifier.match(a.schema).hasMatch()) {
        setError(error,
                 KardvalDb::tr("Имя схемы «%1» в адресе сервера недопустимо: только строчные латинские "
                               "буквы, цифры и «_», не с цифры")
                     .arg(printable(a.schema)));
        return std::nullopt;
    }
    return a;
}

CopyOutcome copyData(Database& from, Database& to, bool replace)
{
    CopyOutcome outcome;
    const QStringList columns = dataSetColumnsWithName();
    const QString columnList = columns.join(QStringLiteral(", "));
    QStringList readColumns = columns;
    readColumns[0] = nameColumn(from);

    // The source's sets and curve as of one moment, though another program may be saving meanwhile.
    Database::Rows sets, fromCurve;
    from.exec(from.isServer() ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                              : QStringLiteral("BEGIN"));
    try {
        sets = from.query(QStringLiteral("SELECT %1 FROM Tab_Dannye ORDER BY ID")
                              .arg(readColumns.join(QStringLiteral(", "))));
        fromCurve = from.query(kCurveSql);
        from.commit();
    } catch (...) {
        from.rollback();
        throw;
    }

    // What the target could not keep as the source holds it is refused before the target is touched:
    // a name the server would cut at its NUL or store with its stray bytes replaced, a value that would
    // come back as another.
    QStringList unstorable, nonFinite;
    for (auto& row : sets.rows) {
        const QByteArray name = nameBytes(row[0]);
        if (!storableName(name)) {
            unstorable << shownName(name);
            continue;
        }
        if (row[0].isValid())
            row[0] = QString::fromUtf8(name);
        QStringList where;
        for (qsizetype c = 1; c < row.size(); ++c)
            if (isNonFinite(row[c]))
                where << QString::fromUtf8(kDataSetColumns[std::size_t(c - 1)].name);
        if (!where.isEmpty())
            nonFinite << QStringLiteral("%1 (%2)").arg(shownName(name), where.join(QStringLiteral(", ")));
    }
    QStringList curveNonFinite;
    for (const auto& point : fromCurve.rows)
        for (qsizetype c = 0; c < point.size(); ++c)
            if (isNonFinite(point[c])) {
                const QString column = c == 0 ? QStringLiteral("n") : QStringLiteral("Betta");
                if (!curveNonFinite.contains(column))
                    curveNonFinite << column;
            }
    if (!unstorable.isEmpty())
        outcome.refusals << KardvalDb::tr("Имена наборов с символом NUL или с байтами не в кодировке UTF-8 "
                                          "нельзя сохранить без изменения: %1 (переименуйте эти наборы)")
                                .arg(shownList(unstorable));
    if (!nonFinite.isEmpty())
        outcome.refusals << KardvalDb::tr("Наборы с бесконечными или неопределёнными значениями (Infinity, "
                                          "NaN) не копируются: %1")
                                .arg(shownList(nonFinite));
    if (!curveNonFinite.isEmpty())
        outcome.refusals << KardvalDb::tr("Кривая допустимого угла с бесконечными или неопределёнными "
                                          "значениями (Infinity, NaN) не копируется (%1)")
                                .arg(curveNonFinite.join(QStringLiteral(", ")));
    if (!outcome.refusals.isEmpty())
        return outcome;

    // A file open read-only or a server role that may only read: refused before anything is read.
    if (to.isReadOnly())
        to.refuseChange();

    // The target is checked inside the transaction that writes it, so that no set of a clashing name
    // can arrive between the check and the write: the file's transaction holds its write lock, the
    // server's tables are locked against other programs' changes (their reads go on) until the commit.
    to.beginTransaction();
    try {
        if (to.isServer())
            to.exec(QStringLiteral("LOCK TABLE Tab_Dannye, Tab_ResUgol IN SHARE ROW EXCLUSIVE MODE"));
        // Names are compared as the window's list finds them: letter case ignored, Cyrillic too (the
        // file's engine does not know Cyrillic case).
        QSet<QString> names;
        for (const auto& row : std::as_const(sets.rows))
            names.insert(row.value(0).toString().toCaseFolded());
        const Database::Rows targetNames =
            to.query(QStringLiteral("SELECT ID, %1 FROM Tab_Dannye ORDER BY Model").arg(nameColumn(to)));
        QVariantList clashingIds;
        QStringList clashing;
        QSet<QByteArray> seen;
        for (const auto& row : targetNames.rows) {
            const QByteArray name = nameBytes(row.value(1));
            if (!names.contains(QString::fromUtf8(name).toCaseFolded()))
                continue;
            clashingIds << row.value(0);
            if (!seen.contains(name)) {
                seen.insert(name);
                clashing << shownName(name);
            }
        }
        const Database::Rows toCurve = to.query(kCurveSql);
        outcome.curveEqual = sameRows(fromCurve.rows, toCurve.rows);

        if (!replace) {
            if (!clashing.isEmpty())
                outcome.refusals << KardvalDb::tr("Наборы с такими именами уже есть в базе назначения: %1 "
                                                  "(замена — с параметром --replace)")
                                        .arg(shownList(clashing));
            // An empty curve of the target is no curve to lose.
            if (!outcome.curveEqual && !toCurve.rows.isEmpty())
                outcome.refusals << KardvalDb::tr(
                    "Кривая допустимого угла в базе назначения другая (замена — "
                    "с параметром --replace)");
            if (!outcome.refusals.isEmpty()) {
                to.rollback();
                return outcome;
            }
        }

        deleteSets(to, clashingIds);
        insertRows(to, QStringLiteral("Tab_Dannye"), columns, sets.rows);
        if (!outcome.curveEqual) {
            to.exec(QStringLiteral("DELETE FROM Tab_ResUgol"));
            insertRows(to, QStringLiteral("Tab_ResUgol"), {QStringLiteral("n"), QStringLiteral("Betta")},
                       fromCurve.rows);
        }
        to.commit();
        outcome.setsReplaced = int(clashingIds.size());
    } catch (...) {
        to.rollback();
        throw;
    }
    outcome.done = true;
    outcome.setsCopied = int(sets.rows.size());
    outcome.curveCopied = !outcome.curveEqual;
    return outcome;
}

QString emptyTablesSeed()
{
    // Every statement but the rows.
    QStringList statements;
    for (const QString& sql : Database::builtInSeedStatements())
        if (!sql.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive))
            statements << sql;
    return statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n");
}
