#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace os {

// What the app asks the user for.
enum class Permission { Camera, Microphone, GalleryRead, GalleryWrite };

inline constexpr std::array<Permission, 4> kAllPermissions{Permission::Camera, Permission::Microphone,
                                                           Permission::GalleryRead, Permission::GalleryWrite};

// The Android names of the permissions, as the app passes them to Permissions.
struct AndroidPermission {
    static constexpr const char* Camera = "android.permission.CAMERA";
    static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";
    static constexpr const char* ExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
};

std::string_view AndroidName(Permission permission);
std::optional<Permission> FromAndroidName(std::string_view name);

// The names a console session uses: camera, microphone, gallery-read, gallery-write.
std::string_view SessionName(Permission permission);
std::optional<Permission> ParseSessionName(std::string_view name);

}  // namespace os
