#pragma once
// Printing a tab's picture: one A4 page in landscape, the picture as large as the page allows with
// its proportions kept.

#include <QImage>
#include <QRect>

class QPainter;
class QPrinter;

namespace printing {

/// A4, landscape: how a tab is printed.
void setUpPage(QPrinter& printer);
/// The largest rectangle of `picture`'s proportions inside `page`, centred (device pixels).
QRect fittedRect(const QSize& picture, const QRect& page);
/// Draws `picture` fitted into `page` with `painter`; returns where it went.
QRect drawFitted(QPainter& painter, const QRect& page, const QImage& picture);
/// Prints `picture` on one page of `printer` fitted to its printable area; returns where it went
/// (printer pixels), an empty rectangle when the printer could not be started.
QRect printPicture(QPrinter& printer, const QImage& picture);

} // namespace printing
