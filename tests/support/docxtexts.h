#pragma once
// Reads a written .docx back with the tests' own zip reader: the text of each paragraph of
// word/document.xml in order (empty for a paragraph that holds a picture). Link libzip.

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

inline QStringList documentTexts(const QString& path)
{
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return {QStringLiteral("<no zip>")};
    zip_stat_t st;
    zip_stat(za, "word/document.xml", 0, &st);
    QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
    zip_file_t* f = zip_fopen(za, "word/document.xml", 0);
    zip_fread(f, xml.data(), st.size);
    zip_fclose(f);
    zip_close(za);
    QStringList texts;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("p"))
            texts.append(QString());
        else if (r.isStartElement() && r.name() == QLatin1String("t"))
            texts.last() += r.readElementText();
    }
    return texts;
}
