#pragma once
// The program's settings: one file of the user's (~/.config/Velmar/KardVal.conf) read and written
// through typed keys. Each key carries its name and its default, and all of them are declared here,
// so a stored setting is named once and read with the same default everywhere.

#include <QString>
#include <QVariant>

#include "driveline.h"
#include "outcome.h"

class QCoreApplication;

namespace settings {

/// The maker's and the program's names: the settings file and the user's folders are named after them.
inline constexpr char OrganizationName[] = "Velmar";
inline constexpr char ApplicationName[] = "KardVal";

/// Gives the running application the two names (first thing after it is made), so that what Qt
/// names after the application (settings, standard folders) is the program's.
void setProgramNames(QCoreApplication& app);

/// The settings file's full path (e.g. /home/NAME/.config/Velmar/KardVal.conf), for a message that
/// tells the user where to change a setting by hand.
QString fileName();

/// A stored setting: its key in the settings file and the value read when the file has none.
template <class T> struct SettingKey {
    const char* name;
    T fallback;
};

/// The stored value, or the key's fallback when the file has none.
QVariant readValue(const char* name, const QVariant& fallback);
/// Stores the value and flushes the file; a failure (NotWritten, naming the setting and the file)
/// when the file cannot be written (the old value stays in it).
Outcome<void> writeValue(const char* name, const QVariant& value);
/// Removes the stored value, so the fallback is read again.
void removeValue(const char* name);

template <class T> T read(const SettingKey<T>& key)
{
    return readValue(key.name, QVariant::fromValue(key.fallback)).template value<T>();
}

template <class T> Outcome<void> write(const SettingKey<T>& key, const T& value)
{
    return writeValue(key.name, QVariant::fromValue(value));
}

template <class T> void remove(const SettingKey<T>& key)
{
    removeValue(key.name);
}

// Every setting of the program. The names are those stored in users' files: never rename one.
namespace keys {

/// The database file's password; absent, the shipped one.
inline const SettingKey<QString> DatabasePassword{"Database/Password", QStringLiteral("mirolvunes")};
/// The folder of the last report, where the report's save dialog opens.
inline const SettingKey<QString> ReportLastFolder{"Report/LastFolder", QString()};
/// Whether a saved report is handed to the desktop's application for its type.
inline const SettingKey<bool> ReportOpenAfterSave{"Report/OpenAfterSave", true};
/// The folder of the last grid or chart saved to a file.
inline const SettingKey<QString> ExportLastFolder{"Export/LastFolder", QString()};
/// The drive line analysis's excitation limits, rad/s²; absent, the analysis's usual figures.
inline const SettingKey<double> AnalysisTorsionalLimit{"Analysis/TorsionalLimit",
                                                       DrivelineLimits{}.torsional};
inline const SettingKey<double> AnalysisInertiaLimit{"Analysis/InertiaLimit", DrivelineLimits{}.inertia};
/// Where the data sets are: "file" (the default: the encrypted file in the program's folder) or "server"
/// (a team database on a PostgreSQL server, below). The server's password is no setting: it is asked at
/// connect and kept in memory only.
inline const SettingKey<QString> DatabaseBackend{"Database/Backend", QStringLiteral("file")};
inline const SettingKey<QString> ServerHost{"Server/Host", QString()};
inline const SettingKey<int> ServerPort{"Server/Port", 5432};
inline const SettingKey<QString> ServerDatabase{"Server/Database", QStringLiteral("kardval")};
inline const SettingKey<QString> ServerUser{"Server/User", QString()};
/// The CA certificate (PEM) that signed the server's certificate: the connection is made over TLS only.
inline const SettingKey<QString> ServerCaFile{"Server/CAFile", QString()};
inline const SettingKey<QString> ServerSchema{"Server/Schema", QStringLiteral("kardval")};
/// The language of the window, the report and the messages: "ru" (the default) or "en".
inline const SettingKey<QString> InterfaceLanguage{"Interface/Language", QStringLiteral("ru")};

} // namespace keys

} // namespace settings
