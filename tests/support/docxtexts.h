#pragma once
// Reads a written .docx back with the tests' own zip reader and an XML parser, apart from the
// report's writer: the zip's entries, what word/document.xml says about its paragraphs, runs and
// page, and the text of each paragraph in order (empty for a paragraph that holds a picture).
// Link libzip.

#include <QFile>
#include <QList>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

/// The entries of a zip file by name; empty when the file cannot be read as a zip.
inline QMap<QString, QByteArray> zipEntries(const QString& path)
{
    QMap<QString, QByteArray> out;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            continue;
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!f)
            continue;
        const zip_int64_t read = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        if (read >= 0)
            out.insert(QString::fromUtf8(st.name), bytes.left(qsizetype(read)));
    }
    zip_close(za);
    return out;
}

/// What a document's XML says about its paragraphs and page.
struct DocxContent {
    QStringList texts;           // one per paragraph
    QList<bool> pictures;        // a picture in the paragraph
    QList<QSize> extentsPt;      // of each picture, points
    QStringList paragraphJc;     // w:jc of each paragraph
    QStringList runFormats;      // "font|bold|size|underline" of every run
    QMap<QString, QString> page; // pgSz / pgMar attributes
    QString xmlError;
};

/// Parses word/document.xml.
inline DocxContent parseDocumentXml(const QByteArray& xml)
{
    DocxContent p;
    QXmlStreamReader r(xml);
    QString font, size, underline;
    bool bold = false, inRun = false, inRunFormat = false;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        const QXmlStreamAttributes a = r.attributes();
        if (r.isStartElement()) {
            if (name == QLatin1String("w:p")) {
                p.texts.append(QString());
                p.pictures.append(false);
                p.paragraphJc.append(QString());
            } else if (p.texts.isEmpty()) {
                // Nothing below belongs anywhere before the first paragraph.
            } else if (name == QLatin1String("w:jc")) {
                p.paragraphJc.last() = a.value(QLatin1String("w:val")).toString();
            } else if (name == QLatin1String("w:r")) {
                inRun = true;
                font.clear(), size.clear(), underline.clear(), bold = false;
            } else if (name == QLatin1String("w:rPr")) {
                inRunFormat = inRun;
            } else if (inRunFormat && name == QLatin1String("w:rFonts")) {
                font = a.value(QLatin1String("w:ascii")).toString();
            } else if (inRunFormat && name == QLatin1String("w:b")) {
                bold = true;
            } else if (inRunFormat && name == QLatin1String("w:sz")) {
                size = a.value(QLatin1String("w:val")).toString();
            } else if (inRunFormat && name == QLatin1String("w:u")) {
                underline = a.value(QLatin1String("w:val")).toString();
            } else if (name == QLatin1String("w:t")) {
                p.texts.last() += r.readElementText();
            } else if (name == QLatin1String("wp:extent")) {
                p.pictures.last() = true;
                p.extentsPt.append(QSize(qRound(a.value(QLatin1String("cx")).toDouble() / 12700),
                                         qRound(a.value(QLatin1String("cy")).toDouble() / 12700)));
            }
            if (name == QLatin1String("w:pgSz") || name == QLatin1String("w:pgMar")) {
                for (const QXmlStreamAttribute& at : a)
                    p.page.insert(name + QLatin1Char('.') + at.qualifiedName().toString(),
                                  at.value().toString());
            }
        } else if (r.isEndElement()) {
            if (name == QLatin1String("w:rPr"))
                inRunFormat = false;
            if (name == QLatin1String("w:r")) {
                inRun = false;
                p.runFormats.append(QStringList{font, bold ? "bold" : "regular", size, underline}.join('|'));
            }
        }
    }
    if (r.hasError())
        p.xmlError = r.errorString();
    return p;
}

/// The text of each paragraph of a written .docx in order; {"<no zip>"} when the file is no zip, and
/// {"<no document>"} when it holds no word/document.xml.
inline QStringList documentTexts(const QString& path)
{
    const QMap<QString, QByteArray> entries = zipEntries(path);
    if (entries.isEmpty())
        return {QStringLiteral("<no zip>")};
    const auto xml = entries.constFind(QStringLiteral("word/document.xml"));
    if (xml == entries.cend())
        return {QStringLiteral("<no document>")};
    return parseDocumentXml(*xml).texts;
}
