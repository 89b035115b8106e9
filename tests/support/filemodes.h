#pragma once
// File permissions for the tests of a database file the user may only read: set for one test and
// put back before its temporary folder is removed (a folder without write permission cannot be
// emptied). Header only: the storage tests use it without the window's test support.

#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

/// Whether this process is held to file permissions: root is not (it writes a read-only file),
/// so the tests of a read-only file mean nothing there.
inline bool filePermissionsEnforced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe"));
    {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly))
            return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile write(path);
    const bool refused = !write.open(QIODevice::WriteOnly | QIODevice::Append);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return refused;
}

/// Read (and for folders, enter) for everyone, write for nobody: `chmod 0444` / `chmod 0555`.
constexpr QFileDevice::Permissions kReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kReadOnlyFolder = kReadOnlyFile | QFileDevice::ExeOwner
                                                     | QFileDevice::ExeUser | QFileDevice::ExeGroup
                                                     | QFileDevice::ExeOther;

/// Changes the permissions of files and folders for its lifetime; the destructor puts the old ones
/// back, the last changed first (a closed folder is opened again before the file in it).
class FileModes {
public:
    FileModes() = default;
    FileModes(const FileModes&) = delete;
    FileModes& operator=(const FileModes&) = delete;
    ~FileModes()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it)
            QFile::setPermissions(it->first, it->second);
    }
    bool set(const QString& path, QFileDevice::Permissions permissions)
    {
        m_saved.append({path, QFile::permissions(path)});
        return QFile::setPermissions(path, permissions);
    }

private:
    QList<QPair<QString, QFileDevice::Permissions>> m_saved;
};
