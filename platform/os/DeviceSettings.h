#pragma once

#include <array>
#include <filesystem>

#include "os/Permission.h"

namespace engine {
class Device;
}

namespace os {

// The simulated phone's permission settings: for each permission whether the app holds it now
// and how the system dialog will answer when the app asks. It is device state (Of(device)), so
// it outlives an app restart. Everything starts granted, with a dialog that would say yes.
class DeviceSettings {
public:
    static DeviceSettings& Of(engine::Device& device);
    // The settings of the current engine's device.
    static DeviceSettings& Current();

    bool IsGranted(Permission permission) const { return At(permission).granted; }
    // Whether the system dialog would grant the permission if asked now.
    bool DialogAnswer(Permission permission) const { return At(permission).answer; }

    // The session's `os grant`: granted now, and a dialog would say yes.
    void Grant(Permission permission) { At(permission) = {true, true}; }
    // The session's `os deny`: not granted now, and a dialog would say no.
    void Deny(Permission permission) { At(permission) = {false, false}; }
    void SetGranted(Permission permission, bool granted) { At(permission).granted = granted; }
    void SetDialogAnswer(Permission permission, bool answer) { At(permission).answer = answer; }

    // The folder holding the gallery's albums; empty (the default) means `Gallery` in the app's
    // persistent data folder.
    const std::filesystem::path& GalleryFolder() const { return _galleryFolder; }
    void SetGalleryFolder(std::filesystem::path folder) { _galleryFolder = std::move(folder); }

private:
    struct Entry {
        bool granted = true;
        bool answer = true;
    };
    Entry& At(Permission p) { return _entries.at(static_cast<std::size_t>(p)); }
    const Entry& At(Permission p) const { return _entries.at(static_cast<std::size_t>(p)); }

    std::array<Entry, kAllPermissions.size()> _entries{};
    std::filesystem::path _galleryFolder;
};

}  // namespace os
