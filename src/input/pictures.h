#pragma once
// The program's own drawings, carried as vector pictures among its resources.

#include <QPixmap>
#include <QSize>
#include <QString>

/// Renders ":/pictures/<name>.svg" at `size` (device-independent pixels); a null pixmap when missing.
QPixmap picture(const QString& name, QSize size);
/// Same as an icon of the given side.
QPixmap pictureIcon(const QString& name, int side = 24);
