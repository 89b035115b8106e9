#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap picture(const QString& name, QSize size)
{
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!svg.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&painter);
    return pixmap;
}

QPixmap pictureIcon(const QString& name, int side)
{
    return picture(name, QSize(side, side));
}
