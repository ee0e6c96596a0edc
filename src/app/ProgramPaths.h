#pragma once

#include <filesystem>
#include <string>

namespace xj {

// Where the program finds its files: everything lives under the folder of the executable.
struct ProgramPaths {
    std::filesystem::path dir;

    std::filesystem::path dataDir() const { return dir / "data"; }
    std::filesystem::path database() const { return dataDir() / "xlxcs.dbs"; }
    std::filesystem::path dataFile(const std::string& name) const { return dataDir() / name; }
    std::filesystem::path soundDir() const { return dir / "sound"; }
    std::filesystem::path backupDir() const { return dir / "Back"; }
    std::filesystem::path noShowMarker() const { return dir / "NoShow.bol"; }
};

}  // namespace xj
