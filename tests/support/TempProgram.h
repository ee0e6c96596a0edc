#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "store/Store.h"
#include "settings/AppConfig.h"

namespace xj::testing {

// A throw-away program folder holding a copy of the built database, so no test touches the
// real one. Removed again when the test ends.
class TempProgram {
public:
    TempProgram() {
        namespace fs = std::filesystem;
        std::random_device entropy;
        m_dir = fs::temp_directory_path() / ("xinjing-test-" + std::to_string(entropy()));
        fs::create_directories(m_dir / "data");
        fs::create_directories(m_dir / "sound");
        fs::copy_file(fs::path(XINJING_PROGRAM_DIR) / "data" / "xlxcs.dbs",
                      m_dir / "data" / "xlxcs.dbs");
    }
    ~TempProgram() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    TempProgram(const TempProgram&) = delete;
    TempProgram& operator=(const TempProgram&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    std::filesystem::path database() const { return m_dir / "data" / "xlxcs.dbs"; }
    Store openStore() const { return Store::open(database().string(), kDefaultDatabaseKey); }

private:
    std::filesystem::path m_dir;
};

}  // namespace xj::testing
