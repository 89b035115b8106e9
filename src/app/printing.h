#pragma once
// Printing a tab's picture: one A4 page in landscape, a header line along its top (the data set, the
// date, the program's version) and below it the picture as large as the page allows with its
// proportions kept.

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class QPrinter;

namespace printing {

/// The printed page's header line: `left` at the left edge, `right` at the right edge.
struct PageHeader {
    QString left;
    QString right;
};

/// A4, landscape: how a tab is printed.
void setUpPage(QPrinter& printer);
/// The largest rectangle of `picture`'s proportions inside `page`, centred (device pixels).
QRect fittedRect(const QSize& picture, const QRect& page);
/// Draws `picture` fitted into `page` with `painter`; returns where it went.
QRect drawFitted(QPainter& painter, const QRect& page, const QImage& picture);
/// Prints one page on `printer`: `header` in a line along the top of its printable area, `picture`
/// fitted into the rest below it. Returns where the picture went (printer pixels), an empty rectangle
/// when the printer could not be started.
QRect printPage(QPrinter& printer, const PageHeader& header, const QImage& picture);

} // namespace printing
