#pragma once

#include <string>

namespace xj {

// Settings read from xinjing.ini beside the program. A missing file or key gives the defaults.
struct AppConfig {
    // The key the database file is encrypted with ([database] key=).
    std::string databaseKey;
};

inline constexpr const char* kDefaultDatabaseKey = "xinjingzhiyu";

AppConfig loadAppConfig(const std::string& programDir);

}  // namespace xj
