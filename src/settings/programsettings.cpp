#include "programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace settings {

namespace {

// The file is named here rather than taken from the application, so that it is the program's in a
// process that never set the names (a library test, a tool run before the names are set).
QString organization()
{
    return QString::fromLatin1(OrganizationName);
}

QString application()
{
    return QString::fromLatin1(ApplicationName);
}

} // namespace

void setProgramNames(QCoreApplication& app)
{
    app.setOrganizationName(organization());
    app.setApplicationName(application());
}

QString fileName()
{
    return QSettings(organization(), application()).fileName();
}

QVariant readValue(const char* name, const QVariant& fallback)
{
    const QSettings file(organization(), application());
    return file.value(QString::fromLatin1(name), fallback);
}

Outcome<void> writeValue(const char* name, const QVariant& value)
{
    QSettings file(organization(), application());
    file.setValue(QString::fromLatin1(name), value);
    file.sync();
    if (file.status() == QSettings::NoError)
        return {};
    const bool malformed = file.status() == QSettings::FormatError;
    return Failure{
        Failure::Kind::NotWritten,
        QCoreApplication::translate("Settings", "Настройка %1 не сохранена: файл настроек %2 не записан.")
            .arg(QString::fromLatin1(name), QDir::toNativeSeparators(file.fileName())),
        malformed ? QStringLiteral("QSettings: format error") : QStringLiteral("QSettings: access error")};
}

void removeValue(const char* name)
{
    QSettings(organization(), application()).remove(QString::fromLatin1(name));
}

} // namespace settings
