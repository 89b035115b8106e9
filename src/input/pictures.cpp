#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "language.h"

namespace {

QString englishPath(const QString& name)
{
    return QStringLiteral(":/pictures/en/%1.svg").arg(name);
}

QPixmap render(const QString& path, QSize size)
{
    QSvgRenderer svg(path);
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

} // namespace

QPixmap picture(const QString& name, QSize size)
{
    const QPixmap english = englishPicture(name, size);
    if (!english.isNull())
        return english;
    return render(QStringLiteral(":/pictures/%1.svg").arg(name), size);
}

QPixmap englishPicture(const QString& name, QSize size)
{
    if (lang::current() != lang::Language::English || !QFile::exists(englishPath(name)))
        return {};
    return render(englishPath(name), size);
}

QPixmap pictureIcon(const QString& name, int side)
{
    return picture(name, QSize(side, side));
}
