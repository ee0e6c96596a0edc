/*
 * Reads the database key from xinjing.ini in the given program directory and falls back to the
 * built-in default key when the file or entry is absent.
 */
#include "settings/AppConfig.h"

#include <QSettings>
#include <QString>

namespace xj {

AppConfig loadAppConfig(const std::string& programDir) {
    QSettings ini(QString::fromStdString(programDir) + "/xinjing.ini", QSettings::IniFormat);
    AppConfig config;
    config.databaseKey =
        ini.value("database/key", QString::fromLatin1(kDefaultDatabaseKey)).toString().toStdString();
    return config;
}

}  // namespace xj
