#pragma once

#include <string>

namespace l10n {

// The device's language (kept in the simulated device's state, so it outlives an app run). A
// fresh install starts in this language; the host sets it from --lang.
struct DeviceLocale {
    std::string code = "zh-TW";
};

}  // namespace l10n
