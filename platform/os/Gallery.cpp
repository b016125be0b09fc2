#include "os/Gallery.h"

#include <array>
#include <set>
#include <string>
#include <system_error>

#include "base/Files.h"
#include "engine/Engine.h"
#include "os/AppSettingsPage.h"
#include "os/DeviceSettings.h"

namespace os {
namespace {

struct Asked {
    std::array<bool, 2> asked{};
};

Permission ToPermission(GalleryAccess access) {
    return access == GalleryAccess::Read ? Permission::GalleryRead : Permission::GalleryWrite;
}

bool& AskedFlag(GalleryAccess access) {
    return engine::Engine::Current().Static<Asked>().asked.at(static_cast<std::size_t>(access));
}

// A single path component that stays in its folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// `file`, or when a picture of that name is there already the first free "<name>-1",
// "<name>-2", ... with the same extension: the gallery never replaces a picture.
std::filesystem::path FreeName(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return file;
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int n = 1;; ++n) {
        auto candidate = file.parent_path() / (stem + "-" + std::to_string(n) + extension);
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

// The albums whose leftovers of interrupted writes were cleared in this run.
struct SweptAlbums {
    std::set<std::filesystem::path> folders;
};

// The first save to an album in a run removes the temporaries that writes cut short by an
// earlier end of the app left there (writes of this run still at work are left alone).
void RemoveLeftoversOnce(const std::filesystem::path& album) {
    if (engine::Engine::Current().Static<SweptAlbums>().folders.insert(album).second)
        (void)base::Files::RemoveStaleTemporaries(album);
}

void Report(Gallery::SaveCallback callback, bool success, std::string path) {
    engine::Engine::Current().ScheduleNextFrame(
        [callback = std::move(callback), success, path = std::move(path)] {
            if (callback) callback(success, path);
        });
}

}  // namespace

GalleryPermission Gallery::CheckPermission(GalleryAccess access) {
    if (DeviceSettings::Current().IsGranted(ToPermission(access))) return GalleryPermission::Granted;
    return AskedFlag(access) ? GalleryPermission::Denied : GalleryPermission::ShouldAsk;
}

GalleryPermission Gallery::RequestPermission(GalleryAccess access) {
    auto& settings = DeviceSettings::Current();
    const Permission permission = ToPermission(access);
    if (!settings.IsGranted(permission)) {
        AskedFlag(access) = true;
        if (settings.DialogAnswer(permission)) settings.SetGranted(permission, true);
    }
    return settings.IsGranted(permission) ? GalleryPermission::Granted : GalleryPermission::Denied;
}

bool Gallery::CanOpenSettings() {
    return AppSettingsPage::CanOpen();
}

void Gallery::OpenSettings() {
    AppSettingsPage::Open();
}

std::filesystem::path Gallery::Folder() {
    const auto& folder = DeviceSettings::Current().GalleryFolder();
    if (!folder.empty()) return folder;
    return engine::Engine::Current().App().PersistentDataPath() / "Gallery";
}

std::filesystem::path Gallery::AlbumFolder(const std::string& album) {
    return Folder() / album;
}

GalleryPermission Gallery::SaveImageToGallery(std::span<const std::uint8_t> bytes, const std::string& album,
                                              const std::string& filename, SaveCallback callback) {
    GalleryPermission access = CheckPermission(GalleryAccess::Write);
    if (access != GalleryPermission::Granted) access = RequestPermission(GalleryAccess::Write);
    if (access != GalleryPermission::Granted || !IsPlainName(album) || !IsPlainName(filename) ||
        bytes.empty()) {
        Report(std::move(callback), false, {});
        return access;
    }
    std::filesystem::path file = AlbumFolder(album) / filename;
    RemoveLeftoversOnce(file.parent_path());
    if (!file.has_extension()) file += ".png";
    file = FreeName(file);
    const bool ok = base::Files::WriteAllBytesAtomic(file, base::Bytes(bytes.begin(), bytes.end()));
    Report(std::move(callback), ok, ok ? file.string() : std::string{});
    return access;
}

GalleryPermission Gallery::SaveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                              const std::string& filename, SaveCallback callback) {
    const auto ext = std::filesystem::path(filename).extension().string();
    const bool jpeg = ext == ".jpg" || ext == ".jpeg" || ext == ".JPG" || ext == ".JPEG";
    const base::Bytes bytes = jpeg ? image.EncodeToJPG() : image.EncodeToPNG();
    return SaveImageToGallery(bytes, album, filename, std::move(callback));
}

}  // namespace os
