/*
 * Builds a report as a list of text and picture blocks and writes it as a Word document or a PDF.
 * BuildReport() and appendBlocks() fill the list; WriteDocx() and WritePdf() first refuse a
 * document with a null picture, then compose the complete file in memory and hand the bytes to one
 * common save step, so a failure while composing leaves the target file untouched. Both writers
 * take picture sizes from placedPictureSize(). In the Word package the pictures are numbered from
 * 1 in block order, and the part names, relationship ids and references in the text must agree on
 * that number.
 */
#include "report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>

namespace {

// A4 upright, in points. Landscape uses the same two numbers swapped. In twips they give 11906 by
// 16838.
constexpr double kA4WidthPt = 595.3;
constexpr double kA4HeightPt = 841.9;
constexpr int kTwipsPerPt = 20;
// English Metric Units, the drawing markup's unit: 914400 an inch, divided by 72 points.
constexpr int kEmuPerPt = 12700;

/// XML 1.0 takes no control characters but tab, line feed and carriage return, and no lone
/// surrogate: such characters of a user's title are left out so the document stays readable.
QString xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied whole and the index moved past its second half; tested first,
        // because the next branch drops surrogates of either kind.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0xFFFE
                   || c.unicode() == 0xFFFF) {
            // Of the characters below 0x20 just the tab survives, so line breaks inside a text
            // vanish as well: a line feed between "a" and "b" leaves "ab".
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

/// A document whose picture could not be taken would be saved with a hole where the picture belongs,
/// as if all went well: refused with the picture named instead.
Outcome<void> picturesPresent(const ReportDocument& doc)
{
    int number = 0;
    for (const ReportBlock& block : doc.blocks) {
        if (block.kind != ReportBlock::Kind::Picture)
            continue;
        ++number;
        if (!block.picture.isNull())
            continue;
        return Failure{Failure::Kind::Refused,
                       block.source.isEmpty()
                           ? QCoreApplication::translate(
                                 "Report", "Не удалось снять изображение № %1 для отчёта: отчёт не сохранён.")
                                 .arg(number)
                           : QCoreApplication::translate(
                                 "Report", "Не удалось снять изображение вкладки «%1»: отчёт не сохранён.")
                                 .arg(block.source),
                       {}};
    }
    return {};
}

/// Writes the whole file through a temporary beside it, renamed into place on success.
Outcome<void> saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The tests run in this order and stop at the first failure. Without a successful commit()
    // QSaveFile discards its temporary, so a file already at the path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Failure{Failure::Kind::NotWritten,
                       QCoreApplication::translate("Report", "Не удалось записать файл \"%1\": %2")
                           .arg(path, file.errorString()),
                       file.errorString()};
    return {};
}

// ---- .docx ----

void writeRunFormat(QXmlStreamWriter& x, const ReportFont& font)
{
    // The children stand in the order the WordprocessingML schema prescribes: fonts, bold, size,
    // underline. Keep it when adding a property, since a reader may reject a wrong sequence.
    x.writeStartElement(QStringLiteral("w:rPr"));
    x.writeEmptyElement(QStringLiteral("w:rFonts"));
    for (const char* attr : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        x.writeAttribute(QString::fromLatin1(attr), font.family);
    if (font.bold) {
        x.writeEmptyElement(QStringLiteral("w:b"));
        x.writeEmptyElement(QStringLiteral("w:bCs"));
    }
    // Word counts font sizes in half points: 10.5 pt becomes 21. Finer fractions are rounded.
    const QString halfPoints = QString::number(qRound(font.sizePt * 2));
    x.writeEmptyElement(QStringLiteral("w:sz"));
    x.writeAttribute(QStringLiteral("w:val"), halfPoints);
    x.writeEmptyElement(QStringLiteral("w:szCs"));
    x.writeAttribute(QStringLiteral("w:val"), halfPoints);
    x.writeEmptyElement(QStringLiteral("w:u"));
    x.writeAttribute(QStringLiteral("w:val"),
                     font.underline ? QStringLiteral("single") : QStringLiteral("none"));
    x.writeEndElement();
}

// Writes one inline picture; it depends on documentXml() having declared the prefixes wp, a, pic
// and r on the root element. `number` chooses the media file and the relationship, `sizePt` the
// size on the page, whatever the image's pixel count.
void writePicture(QXmlStreamWriter& x, int number, QSizeF sizePt)
{
    // A 96-pixel side is 72 points, so 914400 units. The same pair goes into the outer extent and
    // the shape's own transform below; the two should stay equal.
    const QString cx = QString::number(qRound64(sizePt.width() * kEmuPerPt));
    const QString cy = QString::number(qRound64(sizePt.height() * kEmuPerPt));
    const QString id = QString::number(number);
    const QString name = QStringLiteral("image%1.png").arg(number);
    x.writeStartElement(QStringLiteral("w:drawing"));
    x.writeStartElement(QStringLiteral("wp:inline"));
    for (const char* d : {"distT", "distB", "distL", "distR"})
        x.writeAttribute(QString::fromLatin1(d), QStringLiteral("0"));
    x.writeEmptyElement(QStringLiteral("wp:extent"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEmptyElement(QStringLiteral("wp:docPr"));
    x.writeAttribute(QStringLiteral("id"), id);
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(number));
    x.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    x.writeEmptyElement(QStringLiteral("a:graphicFrameLocks"));
    x.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("a:graphic"));
    x.writeStartElement(QStringLiteral("a:graphicData"));
    x.writeAttribute(QStringLiteral("uri"),
                     QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    x.writeStartElement(QStringLiteral("pic:pic"));
    x.writeStartElement(QStringLiteral("pic:nvPicPr"));
    x.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    x.writeAttribute(QStringLiteral("id"), id);
    x.writeAttribute(QStringLiteral("name"), name);
    x.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("pic:blipFill"));
    x.writeEmptyElement(QStringLiteral("a:blip"));
    // Must be the id that packageParts() gives this picture in the document's relationships; with
    // an unknown id Word has no image to show.
    x.writeAttribute(QStringLiteral("r:embed"), QStringLiteral("rIdImage%1").arg(number));
    x.writeStartElement(QStringLiteral("a:stretch"));
    x.writeEmptyElement(QStringLiteral("a:fillRect"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("pic:spPr"));
    x.writeStartElement(QStringLiteral("a:xfrm"));
    x.writeEmptyElement(QStringLiteral("a:off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(QStringLiteral("a:ext"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("a:prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(QStringLiteral("a:avLst"));
    x.writeEndElement();
    x.writeEndElement(); // spPr
    x.writeEndElement(); // pic
    x.writeEndElement(); // graphicData
    x.writeEndElement(); // graphic
    x.writeEndElement(); // inline
    x.writeEndElement(); // drawing
}

QByteArray documentXml(const ReportDocument& doc)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("w:document"));
    x.writeAttribute(QStringLiteral("xmlns:w"),
                     QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    x.writeAttribute(QStringLiteral("xmlns:r"),
                     QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"));
    x.writeAttribute(
        QStringLiteral("xmlns:wp"),
        QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
    x.writeAttribute(QStringLiteral("xmlns:a"),
                     QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"));
    x.writeAttribute(QStringLiteral("xmlns:pic"),
                     QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    x.writeStartElement(QStringLiteral("w:body"));
    // Has to advance just as the counter in packageParts() does, once per picture block in list
    // order, or references would point at other images.
    int picture = 0;
    for (const ReportBlock& block : doc.blocks) {
        x.writeStartElement(QStringLiteral("w:p"));
        x.writeStartElement(QStringLiteral("w:pPr"));
        if (doc.centred) {
            x.writeEmptyElement(QStringLiteral("w:jc"));
            x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("center"));
        }
        writeRunFormat(x, doc.font); // the paragraph mark's own format
        x.writeEndElement();
        // An empty text gives a paragraph without a run: a blank line, whose height comes from the
        // paragraph mark's format above.
        if (block.kind == ReportBlock::Kind::Picture || !block.text.isEmpty()) {
            x.writeStartElement(QStringLiteral("w:r"));
            writeRunFormat(x, doc.font);
            if (block.kind == ReportBlock::Kind::Picture) {
                writePicture(x, ++picture, placedPictureSize(doc, block.picture.size()));
            } else {
                x.writeStartElement(QStringLiteral("w:t"));
                // Without this attribute blanks at the start and end of the text would be dropped.
                x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                x.writeCharacters(xmlSafe(block.text));
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    const ReportPage& page = doc.page;
    // The sides are given as turned already; w:orient below does not swap them for the reader.
    const double w = page.portrait ? kA4WidthPt : kA4HeightPt;
    const double h = page.portrait ? kA4HeightPt : kA4WidthPt;
    // The section properties must be the last child of the body. They hold for the whole document,
    // as there is one section.
    x.writeStartElement(QStringLiteral("w:sectPr"));
    x.writeEmptyElement(QStringLiteral("w:pgSz"));
    x.writeAttribute(QStringLiteral("w:w"), QString::number(qRound(w * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:h"), QString::number(qRound(h * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:orient"),
                     page.portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    // Margins in twips: 36 pt becomes 720. The zero header, footer and gutter are written because
    // the schema requires these attributes.
    x.writeEmptyElement(QStringLiteral("w:pgMar"));
    x.writeAttribute(QStringLiteral("w:top"), QString::number(qRound(page.topPt * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:right"), QString::number(qRound(page.rightPt * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:bottom"), QString::number(qRound(page.bottomPt * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:left"), QString::number(qRound(page.leftPt * kTwipsPerPt)));
    x.writeAttribute(QStringLiteral("w:header"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("w:footer"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeEndElement(); // body
    x.writeEndElement(); // document
    x.writeEndDocument();
    return out;
}

// Gives the document's font and alignment as defaults. documentXml() writes a paragraph's
// alignment just when it is centred, so left alignment rests on the value given here.
QByteArray stylesXml(const ReportDocument& doc)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("w:styles"));
    x.writeAttribute(QStringLiteral("xmlns:w"),
                     QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    x.writeStartElement(QStringLiteral("w:docDefaults"));
    x.writeStartElement(QStringLiteral("w:rPrDefault"));
    writeRunFormat(x, doc.font);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("w:pPrDefault"));
    x.writeStartElement(QStringLiteral("w:pPr"));
    x.writeEmptyElement(QStringLiteral("w:jc"));
    x.writeAttribute(QStringLiteral("w:val"),
                     doc.centred ? QStringLiteral("center") : QStringLiteral("left"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// The strings go into the XML as they are, without escaping, so callers must pass text that is
// valid inside a tag. The second of a pair holds both the Type and the Target attribute.
QByteArray relationshipsXml(const QList<std::pair<QString, QString>>& rels)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& [id, typeAndTarget] : rels)
        out += QStringLiteral("<Relationship Id=\"%1\" %2/>").arg(id, typeAndTarget).toUtf8();
    out += "</Relationships>";
    return out;
}

/// The parts of the package, in the order they are stored.
QList<std::pair<QString, QByteArray>> packageParts(const ReportDocument& doc)
{
    const QString kRel =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    QList<std::pair<QString, QByteArray>> parts;
    // Tells a reader the type of the parts: by extension for relationships, plain XML and PNG, by
    // name for the two main parts. A new kind of part needs an entry here.
    parts.append(
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Default Extension=\"png\" ContentType=\"image/png\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "</Types>"});
    parts.append({QStringLiteral("_rels/.rels"),
                  relationshipsXml({{QStringLiteral("rId1"), QStringLiteral("Type=\"%1officeDocument\" "
                                                                            "Target=\"word/document.xml\"")
                                                                 .arg(kRel)}})});
    QList<std::pair<QString, QString>> rels{
        {QStringLiteral("rIdStyles"), QStringLiteral("Type=\"%1styles\" Target=\"styles.xml\"").arg(kRel)}};
    // Collected apart so that the pictures come after the XML parts in the archive, while their
    // relationships are complete before document.xml.rels is made.
    QList<std::pair<QString, QByteArray>> media;
    int n = 0;
    for (const ReportBlock& block : doc.blocks) {
        if (block.kind != ReportBlock::Kind::Picture)
            continue;
        ++n;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        block.picture.save(&buffer, "PNG");
        media.append({QStringLiteral("word/media/image%1.png").arg(n), png});
        // Targets are relative to the word folder, hence media/ here against word/media/ in the
        // part's own name.
        rels.append({QStringLiteral("rIdImage%1").arg(n),
                     QStringLiteral("Type=\"%1image\" Target=\"media/image%2.png\"").arg(kRel).arg(n)});
    }
    parts.append({QStringLiteral("word/_rels/document.xml.rels"), relationshipsXml(rels)});
    parts.append({QStringLiteral("word/document.xml"), documentXml(doc)});
    parts.append({QStringLiteral("word/styles.xml"), stylesXml(doc)});
    parts.append(media);
    return parts;
}

struct ZipSourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

/// The zip archive of the parts, built in memory.
bool zipParts(const QList<std::pair<QString, QByteArray>>& parts, QByteArray& out, QString& error)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    std::unique_ptr<zip_source_t, ZipSourceFree> archive(zip_source_buffer_create(nullptr, 0, 0, &zerr));
    // ZIP_TRUNCATE starts an empty archive in the buffer. A successful open takes over one
    // reference to the source; after a failed one `archive` still owns it.
    zip_t* za = archive ? zip_open_from_source(archive.get(), ZIP_TRUNCATE, &zerr) : nullptr;
    if (!za) {
        error = QString::fromUtf8(zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return false;
    }
    // zip_close() and zip_discard() give up the reference the open took. This second one belongs
    // to `archive`; without it the finished bytes would be gone before they are read back.
    zip_source_keep(archive.get()); // still ours after zip_close
    bool ok = true;
    for (const auto& [name, bytes] : parts) {
        // The last argument 0 leaves the bytes owned by `parts`: libzip neither copies nor frees
        // them and reads them in zip_close(), so the list must live until then.
        zip_source_t* src = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            src ? zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        // A source that was added belongs to the archive; one that was refused is still ours to
        // free.
        if (index < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
            break;
        }
        // PNG is compressed already; the XML parts shrink well.
        zip_set_file_compression(za, zip_uint64_t(index),
                                 name.endsWith(QLatin1String(".png")) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // zip_close() does the actual compressing and writing. When it fails the archive remains open,
    // and the error text has to be fetched before zip_discard() destroys it.
    if (!ok || zip_close(za) != 0) {
        error = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        return false;
    }
    zip_stat_t st;
    if (zip_source_stat(archive.get(), &st) != 0 || zip_source_open(archive.get()) != 0) {
        error = QStringLiteral("zip: the archive cannot be read back");
        return false;
    }
    out.resize(qsizetype(st.size));
    const zip_int64_t read = zip_source_read(archive.get(), out.data(), st.size);
    zip_source_close(archive.get());
    // A failed read returns -1, which this comparison catches along with a short one.
    if (read != zip_int64_t(st.size)) {
        error = QStringLiteral("zip: the archive cannot be read back");
        return false;
    }
    return true;
}

ReportBlock textBlock(const QString& text)
{
    ReportBlock block;
    block.text = text;
    return block;
}

ReportBlock pictureBlock(const ReportPicture& picture)
{
    ReportBlock block;
    block.kind = ReportBlock::Kind::Picture;
    block.picture = picture.image;
    block.source = picture.source;
    return block;
}

} // namespace

// Fixes the order: blank line, title, pictures, lines, date. A null image is accepted here and
// refused at writing.
ReportDocument BuildReport(const QString& title, const std::vector<ReportPicture>& pictures,
                           const QStringList& lines, const QString& date)
{
    ReportDocument doc;
    // This blank paragraph puts the title at index 1, where WritePdf() looks for the PDF's title.
    doc.blocks.push_back(textBlock(QString()));
    doc.blocks.push_back(textBlock(title));
    for (const ReportPicture& picture : pictures)
        doc.blocks.push_back(pictureBlock(picture));
    for (const QString& line : lines)
        doc.blocks.push_back(textBlock(line));
    doc.blocks.push_back(textBlock(QCoreApplication::translate("Report", "日期： %1").arg(date)));
    return doc;
}

// Adds at the end, so after BuildReport() the new blocks follow the date line.
void appendBlocks(ReportDocument& doc, const ReportPicture& picture, const QStringList& lines)
{
    doc.blocks.push_back(pictureBlock(picture));
    for (const QString& line : lines)
        doc.blocks.push_back(textBlock(line));
}

bool ReportWriterAvailable()
{
    return zip_libzip_version() != nullptr;
}

// Converts pixels to points and shrinks the result to the area inside the margins, keeping the
// proportions; the 1.0 bars enlargement. With side margins of 36 pt on an upright page the room is
// 523.3 pt: 1000 by 500 pixels are 750 by 375 pt, the factor is about 0.698 and, given enough
// height, the picture is placed at 523.3 by 261.7 pt.
QSizeF placedPictureSize(const ReportDocument& doc, QSize pixels)
{
    const ReportPage& page = doc.page;
    const double pageWidth = page.portrait ? kA4WidthPt : kA4HeightPt;
    const double pageHeight = page.portrait ? kA4HeightPt : kA4WidthPt;
    const double room = pageWidth - page.leftPt - page.rightPt;
    const double roomHeight = pageHeight - page.topPt - page.bottomPt;
    QSizeF size(pixels.width() * 0.75, pixels.height() * 0.75); // 96 pixels an inch, 72 points
    // Returned before the division below, which a zero side would break.
    if (size.isEmpty())
        return size;
    const double scale = std::min({1.0, room / size.width(), roomHeight / size.height()});
    return size * scale;
}

Outcome<void> WriteDocx(const ReportDocument& doc, const QString& path)
{
    if (Outcome<void> present = picturesPresent(doc); !present)
        return present;
    QByteArray bytes;
    QString why;
    if (!zipParts(packageParts(doc), bytes, why))
        return Failure{
            Failure::Kind::Other,
            QCoreApplication::translate("Report", "Не удалось составить документ \"%1\": %2").arg(path, why),
            why};
    return saveWhole(path, bytes);
}

Outcome<void> WritePdf(const ReportDocument& doc, const QString& path)
{
    if (Outcome<void> present = picturesPresent(doc); !present)
        return present;
    QByteArray bytes;
    {
        // The end of this scope destroys the painter, the writer and the buffer, in that order,
        // before the bytes are saved.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(doc.blocks.size() > 1 ? doc.blocks[1].text : QString());
        const ReportPage& page = doc.page;
        pdf.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), page.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
            QMarginsF(page.leftPt, page.topPt, page.rightPt, page.bottomPt), QPageLayout::Point));
        QPainter painter(&pdf);
        // Device units per point: at 1200 dots an inch one point is about 16.7 units, and a
        // picture 72 pt wide takes 1200.
        const double perPt = pdf.resolution() / 72.0;
        QFont font(doc.font.family);
        font.setPointSizeF(doc.font.sizePt);
        font.setBold(doc.font.bold);
        font.setUnderline(doc.font.underline);
        painter.setFont(font);
        // The writer's width and height are those of the area inside the margins, and the
        // painter's origin is its top left corner.
        const QRectF area = QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        const Qt::Alignment align = doc.centred ? Qt::AlignHCenter : Qt::AlignLeft;
        double y = 0;
        for (const ReportBlock& block : doc.blocks) {
            QRectF rect;
            if (block.kind == ReportBlock::Kind::Picture) {
                const QSizeF size = placedPictureSize(doc, block.picture.size()) * perPt;
                rect = QRectF(0, 0, size.width(), size.height());
            } else {
                // Measures the wrapped text at full width; the huge height keeps it from limiting
                // the result. An empty text is measured as a blank, so it still takes up one line.
                rect = painter.boundingRect(QRectF(0, 0, area.width(), 1e9), align | Qt::TextWordWrap,
                                            block.text.isEmpty() ? QStringLiteral(" ") : block.text);
            }
            // A block moves to the next page whole, not split: with a page height of 1000, y at
            // 900 and a block of 200, 1100 exceeds 1000. The y > 0 test keeps an oversized block
            // at the top of a page from leaving that page empty.
            if (y > 0 && y + rect.height() > area.height()) {
                pdf.newPage();
                y = 0;
            }
            if (block.kind == ReportBlock::Kind::Picture) {
                const double x = doc.centred ? (area.width() - rect.width()) / 2 : 0;
                painter.drawImage(QRectF(x, y, rect.width(), rect.height()), block.picture);
            } else {
                // The flags must be those of the measurement above, or the lines would wrap
                // differently from the height reserved.
                painter.drawText(QRectF(0, y, area.width(), rect.height()), align | Qt::TextWordWrap,
                                 block.text);
            }
            y += rect.height();
        }
        // end() completes the PDF in the buffer; when it fails, the return skips saveWhole() and
        // no file is written.
        if (!painter.end())
            return Failure{
                Failure::Kind::Other,
                QCoreApplication::translate("Report", "Не удалось составить документ \"%1\"").arg(path),
                {}};
    }
    return saveWhole(path, bytes);
}
