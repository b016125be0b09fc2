#include "os/Gallery.h"

#include <array>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "engine/Engine.h"
#include "os/AppSettingsPage.h"
#include "os/DeviceSettings.h"
#include "tasks/RunOnWorker.h"

namespace os {
namespace {

struct Asked {
    std::array<bool, 2> asked{};
};

// The files that saves still encoding on a worker will write, so that two saves of one name in
// flight together take different names.
struct Reserved {
    std::set<std::filesystem::path> files;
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
    const auto& reserved = engine::Engine::Current().Static<Reserved>().files;
    const auto taken = [&reserved](const std::filesystem::path& candidate) {
        std::error_code error;
        return reserved.contains(candidate) || std::filesystem::exists(candidate, error);
    };
    if (!taken(file)) return file;
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int n = 1;; ++n) {
        auto candidate = file.parent_path() / (stem + "-" + std::to_string(n) + extension);
        if (!taken(candidate)) return candidate;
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

// The checks every save makes first: write access (asked for when not held) and names that stay
// in the album. The access it had, and whether the save may go on.
std::pair<GalleryPermission, bool> MaySave(const std::string& album, const std::string& filename) {
    GalleryPermission access = Gallery::CheckPermission(GalleryAccess::Write);
    if (access != GalleryPermission::Granted) access = Gallery::RequestPermission(GalleryAccess::Write);
    return {access, access == GalleryPermission::Granted && IsPlainName(album) && IsPlainName(filename)};
}

std::filesystem::path TargetFile(const std::string& album, const std::string& filename) {
    std::filesystem::path file = Gallery::AlbumFolder(album) / filename;
    RemoveLeftoversOnce(file.parent_path());
    if (!file.has_extension()) file += ".png";
    return FreeName(file);
}

void Report(Gallery::SaveCallback callback, bool success, std::string path) {
    engine::Engine::Current().ScheduleNextFrame(
        [callback = std::move(callback), success, path = std::move(path)] {
            if (callback) callback(success, path);
        });
}

// A copy of a texture's pixels, which the worker encodes (the texture itself may change or go
// while it does).
struct Picture {
    int width = 0;
    int height = 0;
    codec::PixelFormat format = codec::PixelFormat::RGBA32;
    std::vector<std::uint8_t> pixels;

    codec::ImageRows Rows() const { return {width, height, format, pixels, true}; }
};

// Encodes and writes on a worker; the callback runs on the main thread once the file is in place
// (or the encoding or the write failed). The file's name stays reserved until then.
tasks::Task<void> EncodeAndWrite(Picture picture, bool jpeg, std::filesystem::path file,
                                 Gallery::SaveCallback callback) {
    auto work = tasks::RunOnWorker([picture = std::move(picture), jpeg, file] {
        const auto bytes = jpeg ? codec::EncodeJpeg(picture.Rows()) : codec::EncodePng(picture.Rows());
        return bytes && !bytes->empty() && base::Files::WriteAllBytesAtomic(file, *bytes);
    });
    bool ok = false;
    try {
        ok = co_await std::move(work);
    } catch (const std::exception&) {
        ok = false;
    }
    engine::Engine::Current().Static<Reserved>().files.erase(file);
    if (callback) callback(ok, ok ? file.string() : std::string{});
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
    const auto [access, may] = MaySave(album, filename);
    if (!may || bytes.empty()) {
        Report(std::move(callback), false, {});
        return access;
    }
    const std::filesystem::path file = TargetFile(album, filename);
    const bool ok = base::Files::WriteAllBytesAtomic(file, base::Bytes(bytes.begin(), bytes.end()));
    Report(std::move(callback), ok, ok ? file.string() : std::string{});
    return access;
}

GalleryPermission Gallery::SaveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                              const std::string& filename, SaveCallback callback) {
    const auto ext = std::filesystem::path(filename).extension().string();
    const bool jpeg = ext == ".jpg" || ext == ".jpeg" || ext == ".JPG" || ext == ".JPEG";
    const codec::ImageRows rows = image.Rows();
    const auto [access, may] = MaySave(album, filename);
    if (!may || !codec::IsWellFormed(rows)) {
        Report(std::move(callback), false, {});
        return access;
    }
    // Only the copy of the pixels is made here; the encoding and the write run on a worker.
    Picture picture{rows.width, rows.height, rows.format, {rows.pixels.begin(), rows.pixels.end()}};
    std::filesystem::path file = TargetFile(album, filename);
    engine::Engine::Current().Static<Reserved>().files.insert(file);
    EncodeAndWrite(std::move(picture), jpeg, std::move(file), std::move(callback)).Forget();
    return access;
}

}  // namespace os
