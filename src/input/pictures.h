#pragma once
// The program's own drawings, carried as vector pictures among its resources.

#include <QPixmap>
#include <QSize>
#include <QString>

/// Renders ":/pictures/<name>.svg" at `size` (device-independent pixels); a null pixmap when missing.
/// In an English run the drawing's English copy ":/pictures/en/<name>.svg" is rendered where there is one.
QPixmap picture(const QString& name, QSize size);
/// The English copy of the drawing at `size` when the run speaks English and the copy exists; else null.
QPixmap englishPicture(const QString& name, QSize size);
/// Same as an icon of the given side.
QPixmap pictureIcon(const QString& name, int side = 24);
