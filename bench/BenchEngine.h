#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace bench_support {

// A temporary data folder for a benchmark's engine, removed afterwards.
using DataFolder = testing_support::TempDir;

// The source tree's assets: $VEXO_ASSETS, or the first "assets" folder with a popups.json found
// going up from this program's folder.
inline std::filesystem::path AssetsPath() {
    if (const char* env = std::getenv("VEXO_ASSETS")) return env;
    std::error_code ec;
    for (auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "assets" / "popups.json", ec)) return dir / "assets";
        if (dir == dir.root_path()) break;
    }
    throw std::runtime_error("the assets folder was not found; set VEXO_ASSETS");
}

// An engine on `data` with the default options.
inline std::unique_ptr<engine::Engine> MakeEngine(const DataFolder& data) {
    engine::EngineOptions options;
    options.app.persistentDataPath = data.Path();
    return std::make_unique<engine::Engine>(options);
}

// Resident bytes of this process (the second field of /proc/self/statm, in pages).
inline double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The most this process has held resident since it started or since the last ResetPeakResident
// (VmHWM of /proc/self/status), in bytes.
inline double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

// Starts the peak of PeakResidentBytes afresh from what is resident now.
inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench_support
