#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace app {

// The host's command line.
struct HostOptions {
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    std::optional<std::filesystem::path> sessionFile;  // nullopt: standard input
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    int screenWidth = 1280;
    int screenHeight = 720;
    int fps = 60;
    bool realtime = false;
    bool debugBuild = false;
    bool noMic = false;
    bool stub = false;                  // start the loopback stand-in servers and point the regions at them
    std::optional<std::string> lang;    // zh-CN or zh-TW: the simulated device's language
    std::optional<std::uint64_t> seed;  // nullopt: the system's entropy
    bool help = false;
    bool version = false;  // print the app's product name and version and stop
};

// Parses the arguments (without the program name). Throws std::invalid_argument with a message
// naming the bad argument.
HostOptions ParseHostOptions(const std::vector<std::string>& args, const std::filesystem::path& builtAssets);

std::string HostUsage();

}  // namespace app
