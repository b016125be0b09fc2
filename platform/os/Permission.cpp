#include "os/Permission.h"

namespace os {

std::string_view AndroidName(Permission permission) {
    switch (permission) {
        case Permission::Camera:
            return AndroidPermission::Camera;
        case Permission::Microphone:
            return AndroidPermission::Microphone;
        case Permission::GalleryRead:
            return AndroidPermission::ExternalStorageRead;
        case Permission::GalleryWrite:
            return AndroidPermission::ExternalStorageWrite;
    }
    return {};
}

std::optional<Permission> FromAndroidName(std::string_view name) {
    for (Permission p : kAllPermissions)
        if (AndroidName(p) == name) return p;
    return std::nullopt;
}

std::string_view SessionName(Permission permission) {
    switch (permission) {
        case Permission::Camera:
            return "camera";
        case Permission::Microphone:
            return "microphone";
        case Permission::GalleryRead:
            return "gallery-read";
        case Permission::GalleryWrite:
            return "gallery-write";
    }
    return {};
}

std::optional<Permission> ParseSessionName(std::string_view name) {
    for (Permission p : kAllPermissions)
        if (SessionName(p) == name) return p;
    return std::nullopt;
}

}  // namespace os
