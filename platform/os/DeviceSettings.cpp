#include "os/DeviceSettings.h"

#include "engine/Device.h"
#include "engine/Engine.h"

namespace os {

DeviceSettings& DeviceSettings::Of(engine::Device& device) {
    return device.State<DeviceSettings>();
}

DeviceSettings& DeviceSettings::Current() {
    return Of(engine::Engine::Current().GetDevice());
}

}  // namespace os
