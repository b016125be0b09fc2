#include "media/helper/FileHelper.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "codec/Mp3Encoder.h"
#include "codec/Wav.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "media/helper/FileCommitOrder.h"
#include "media/helper/MediaDecoder.h"
#include "tasks/RunOnWorker.h"
#include "tasks/Waits.h"
#include "web/EngineWebClient.h"

namespace vexo::helper {
namespace {

std::string PageName(int index) {
    return fmt::format("page-{}", index);
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Encodes on a worker and puts the MP3 into place; an error ends the task (and reaches the log,
// the task being forgotten). Once the MP3 is in place, `saved` (when given) gets a compressed
// clip of it named `name`; a later save of the page that was put in place first calls nothing.
tasks::Task<void> EncodeRecord(std::filesystem::path path, base::Bytes wav,
                               std::shared_ptr<FileCommitOrder> order, std::uint64_t ticket, std::string name,
                               FileHelper::SavedRecordCallback saved) {
    using Mp3 = std::shared_ptr<const base::Bytes>;
    auto encode = tasks::RunOnWorker([path, wav = std::move(wav), order, ticket]() -> Mp3 {
        std::optional<base::Bytes> mp3 = codec::EncodeMp3FromWav(wav);
        if (!mp3)
            throw std::runtime_error(
                fmt::format("FileHelper.SaveRecordClip: MP3 encoding failed for {}", path.string()));
        try {
            if (!order->Commit(path, ticket, *mp3)) return nullptr;
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(fmt::format("FileHelper.SaveRecordClip: {}", e.what()));
        }
        return std::make_shared<const base::Bytes>(std::move(*mp3));
    });
    const Mp3 written = co_await std::move(encode);
    if (!written || !saved) co_return;
    if (auto clip = engine::AudioClip::CreateCompressed(std::move(name), written)) saved(std::move(clip));
}

// The folders whose leftovers of interrupted writes were cleared in this run.
struct ClearedFolders {
    std::set<std::string> names;
};

void WarnLoadsAsNothing(const std::filesystem::path& path, const std::string& why) {
    base::Log::Warning(fmt::format("FileHelper: {} {}; it loads as nothing", path.string(), why));
}

// The file's bytes through a file:// request; nothing when the request fails or the file is
// empty (one warning says which).
tasks::Task<std::optional<base::Bytes>> ReadFile(std::filesystem::path path) {
    base::Log::Info(path.string());
    // Only a regular file is opened: a pipe would block the load for good, a device like
    // /dev/zero would never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        WarnLoadsAsNothing(path, "is not a file");
        co_return std::nullopt;
    }
    auto send = web::EngineWebClient::Current().Send(web::Request::Get("file://" + path.string()));
    web::Response response = co_await std::move(send);
    if (!response.IsSuccess()) {
        WarnLoadsAsNothing(path, fmt::format("cannot be read ({})", response.error));
        co_return std::nullopt;
    }
    if (response.body.empty()) {
        WarnLoadsAsNothing(path, "is empty");
        co_return std::nullopt;
    }
    co_return std::move(response.body);
}

tasks::Task<std::shared_ptr<engine::AudioClip>> LoadClip(std::filesystem::path path) {
    auto read = ReadFile(path);
    std::optional<base::Bytes> bytes = co_await std::move(read);
    if (!bytes) co_return nullptr;
    auto decode = MediaDecoder::DecodeMp3Clip(std::move(*bytes), path.stem().string());
    auto clip = co_await std::move(decode);
    if (!clip) WarnLoadsAsNothing(path, "does not decode as an MP3 recording");
    co_return clip;
}

tasks::Task<std::shared_ptr<engine::Texture2D>> LoadTexture(std::filesystem::path path) {
    auto read = ReadFile(path);
    std::optional<base::Bytes> bytes = co_await std::move(read);
    if (!bytes) co_return nullptr;
    auto decode = MediaDecoder::DecodeTexture(std::move(*bytes), path.stem().string());
    auto texture = co_await std::move(decode);
    if (!texture) WarnLoadsAsNothing(path, "does not decode as a JPEG or PNG picture");
    co_return texture;
}

// The path is made (and its folder created) within the call; a missing file completes at once.
tasks::Task<std::shared_ptr<engine::Texture2D>> TextureAt(std::filesystem::path path) {
    if (!FileExists(path)) return tasks::FromResult<std::shared_ptr<engine::Texture2D>>(nullptr);
    return LoadTexture(std::move(path));
}

}  // namespace

std::filesystem::path FileHelper::GetFolderPath(const std::string& folder) {
    std::filesystem::path path = engine::Application::Current().PersistentDataPath() / folder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The first use in a run clears what writes cut short by an earlier end of the app left.
    if (engine::Engine::Current().Static<ClearedFolders>().names.insert(folder).second)
        for (const auto& removed : base::Files::RemoveStaleTemporaries(path))
            base::Log::Info(
                fmt::format("FileHelper: removed {}, left by an interrupted write", removed.string()));
    return path;
}

std::filesystem::path FileHelper::GetFullPath(const std::string& folder, const std::string& name,
                                              const std::string& extension) {
    return GetFolderPath(folder) / (name + "." + extension);
}

std::filesystem::path FileHelper::GetRecordPath(int index) {
    return GetFullPath(RecordFolder, PageName(index), RecordExtension);
}

std::filesystem::path FileHelper::GetPicturePath(int index) {
    return GetFullPath(PictureFolder, PageName(index), PictureExtension);
}

std::filesystem::path FileHelper::GetColorTexturePath(const std::string& name) {
    return GetFullPath(ColoringFolder, name, PictureExtension);
}

void FileHelper::SaveRecordClip(int index, const engine::AudioClip& clip, SavedRecordCallback saved) {
    std::filesystem::path path = GetRecordPath(index);
    base::Bytes wav = codec::EncodeWav16(clip.Data(), clip.Channels(), clip.Frequency());
    const std::shared_ptr<FileCommitOrder> order = FileCommitOrder::Current();
    const std::uint64_t ticket = order->Issue(path);
    EncodeRecord(std::move(path), std::move(wav), order, ticket, clip.Name(), std::move(saved)).Forget();
}

void FileHelper::SavePicture(int index, const engine::Texture2D& texture) {
    const std::filesystem::path path = GetPicturePath(index);
    const base::Bytes jpeg = texture.EncodeToJPG(PictureQuality);
    if (jpeg.empty()) throw std::runtime_error("FileHelper.SavePicture: the texture could not be encoded");
    if (!base::Files::WriteAllBytesAtomic(path, jpeg))
        throw std::runtime_error(fmt::format("FileHelper.SavePicture: could not write {}", path.string()));
}

tasks::Task<std::shared_ptr<engine::AudioClip>> FileHelper::GetRecord(int index) {
    std::filesystem::path path = GetRecordPath(index);
    if (!FileExists(path)) return tasks::FromResult<std::shared_ptr<engine::AudioClip>>(nullptr);
    return LoadClip(std::move(path));
}

tasks::Task<std::shared_ptr<engine::Texture2D>> FileHelper::GetPicture(int index) {
    return TextureAt(GetPicturePath(index));
}

tasks::Task<std::shared_ptr<engine::Texture2D>> FileHelper::GetColorTexture(const std::string& name) {
    return TextureAt(GetColorTexturePath(name));
}

}  // namespace vexo::helper
