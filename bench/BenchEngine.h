#pragma once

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

}  // namespace bench_support
