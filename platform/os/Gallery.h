#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/Texture2D.h"

namespace os {

// The photo gallery's answer about access (values as the gallery package numbers them).
enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

enum class GalleryAccess { Read, Write };

// The phone's photo gallery: albums are folders of image files under the device's gallery
// folder (DeviceSettings::GalleryFolder, by default `Gallery` in the app's persistent data
// folder). Access follows the device's GalleryRead and GalleryWrite permissions; what the app
// asked in this run is remembered per engine.
class Gallery {
public:
    // Success and the saved file's path (empty on failure).
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    // Granted when the permission is held; otherwise ShouldAsk until the app has asked in this
    // run, Denied after.
    static GalleryPermission CheckPermission(GalleryAccess access);
    // Asks and answers at once, as the device's dialog would: Granted (the permission is then
    // held) or Denied.
    static GalleryPermission RequestPermission(GalleryAccess access);

    static bool CanOpenSettings();
    static void OpenSettings();

    // Writes encoded image bytes (a PNG) as `filename` in `album` (".png" is added to a name
    // without an extension) and reports in the next frame. A picture already there under that
    // name is kept: the new one is stored as "<name>-1" (then -2, ...) before the extension, and
    // the callback gets the path it was stored at. Asks for write access first when it is
    // not held; returns the access it had. Fails (callback false) without access, for an album or
    // file name that is empty or leaves its folder, or when the file cannot be written.
    static GalleryPermission SaveImageToGallery(std::span<const std::uint8_t> bytes, const std::string& album,
                                                const std::string& filename, SaveCallback callback = {});
    // The same for a texture, encoded as JPEG for a ".jpg" or ".jpeg" name and PNG otherwise. The
    // call copies the pixels and takes the file's name; the encoding and the write run on a
    // worker, and the callback comes on the main thread in the frame that collects them (the
    // engine counts the save as external work until then). A texture that is gone or not
    // readable raises what its pixels raise.
    static GalleryPermission SaveImageToGallery(const engine::Texture2D& image, const std::string& album,
                                                const std::string& filename, SaveCallback callback = {});

    static std::filesystem::path Folder();
    static std::filesystem::path AlbumFolder(const std::string& album);
};

}  // namespace os
