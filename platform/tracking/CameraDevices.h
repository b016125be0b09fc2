#pragma once

#include <string>
#include <vector>

namespace tracking {

// The device's cameras that the AR engine can use, by name. The simulated phone has one.
class CameraDevices {
public:
    static constexpr const char* kDeviceName = "Camera 0";

    static std::vector<std::string> Names() { return {kDeviceName}; }
};

}  // namespace tracking
