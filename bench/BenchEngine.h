#pragma once

#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace bench_support {

// A temporary data folder for a benchmark's engine, removed afterwards.
using DataFolder = testing_support::TempDir;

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

}  // namespace bench_support
