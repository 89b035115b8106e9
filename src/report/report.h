#pragma once
// The report of a calculation: a title, pictures of the tabs, the 3D readouts and the date, as an
// ordered list of paragraphs with one page setup and one character format for all of them.

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "outcome.h"

/// One paragraph of the report: text (possibly empty) or a picture standing alone.
struct ReportBlock {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    QString text;
    QImage picture;
    QString source; // what a picture shows (a tab's name), named when the picture is missing
};

/// A picture for the report and what it shows (a tab's name). A null image stands for a picture
/// that could not be taken: the writers then refuse the document.
struct ReportPicture {
    QString source;
    QImage image;
};

/// Page settings, in points.
struct ReportPage {
    bool portrait = true;
    double topPt = 35;
    double bottomPt = 20;
    double leftPt = 30;
    double rightPt = 10;
};

/// The one character format of every run.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double sizePt = 14;
    bool bold = true;
    bool underline = false;
};

struct ReportDocument {
    ReportPage page;
    ReportFont font;
    bool centred = true; // every paragraph
    std::vector<ReportBlock> blocks;
};

/// The report's twelve paragraphs in order: an empty one, the title, the four tab pictures, the five
/// readout lines and the date line "日期： " + date (the last paragraph).
ReportDocument BuildReport(const QString& title, const std::vector<ReportPicture>& pictures,
                           const QStringList& lines, const QString& date);

/// Appends a picture and then one text paragraph per line after the last paragraph (the twelve of
/// BuildReport stay as they are).
void appendBlocks(ReportDocument& doc, const ReportPicture& picture, const QStringList& lines);

/// Whether the document writers can be used (the zip library answers).
bool ReportWriterAvailable();

/// Writes the document as Office Open XML (.docx). The file appears whole or not at all: it is
/// written beside its place and renamed into it. A failure names the file and the cause (NotWritten
/// for the file system's refusal); a document with a null picture is refused (Refused) before anything
/// is written, the failure naming the picture.
Outcome<void> WriteDocx(const ReportDocument& doc, const QString& path);

/// Writes the same paragraphs as a PDF on the same page; as WriteDocx on failure.
Outcome<void> WritePdf(const ReportDocument& doc, const QString& path);

/// The size (in points) at which a picture is placed: its pixels at 96 per inch, scaled down to fit
/// between the margins of the page.
QSizeF placedPictureSize(const ReportDocument& doc, QSize pixels);
