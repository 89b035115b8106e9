#pragma once
// A file's content as one fingerprint, for tests that show a file left byte for byte as it was.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

/// SHA-256 of the file's bytes; empty when it cannot be read.
inline QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
