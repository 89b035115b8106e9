#include "printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace printing {

namespace {
constexpr double kHeaderPointSize = 10;
} // namespace

void setUpPage(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

QRect fittedRect(const QSize& picture, const QRect& page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const QSize size = picture.scaled(page.size(), Qt::KeepAspectRatio);
    return QRect(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                 size.width(), size.height());
}

QRect drawFitted(QPainter& painter, const QRect& page, const QImage& picture)
{
    const QRect target = fittedRect(picture.size(), page);
    if (!target.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    }
    return target;
}

QRect printPage(QPrinter& printer, const PageHeader& header, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {};
    // The painter's origin is the printable area's corner.
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont font = painter.font();
    font.setPointSizeF(kHeaderPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The font's metrics on the printer's own resolution: a line and half a line below it to the picture.
    const QFontMetrics metrics(font, &printer);
    const QRect line(page.x(), page.y(), page.width(), metrics.height());
    // A long set name gives way to the date and the version: it is cut short with an ellipsis.
    const int room = page.width() - metrics.horizontalAdvance(header.right) - metrics.averageCharWidth() * 4;
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(header.left, Qt::ElideRight, std::max(room, 0)));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, header.right);
    const int below = line.bottom() + 1 + metrics.height() / 2;
    const QRect target =
        drawFitted(painter, QRect(page.x(), below, page.width(), page.bottom() + 1 - below), picture);
    painter.end();
    return target;
}

} // namespace printing
