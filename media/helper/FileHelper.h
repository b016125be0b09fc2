#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Texture2D.h"
#include "tasks/Task.h"

namespace vexo::helper {

// The child's media in the persistent data folder: one recording and one picture per page
// (Record/page-N.mp3, Picture/page-N.jpg, pages numbered from 1) and one colouring texture per
// AR target (Coloring/<target name>.jpg, the name used as it is). Every path query creates its
// folder. Main thread only.
//
// Recordings are saved in the background: the clip is made into 16-bit PCM WAV bytes within the
// call, and a worker encodes them to MP3 (LAME V9) into a temporary file beside the target,
// which replaces the target only once complete. Of two saves of one page the later wins,
// whichever finishes first; a save that fails leaves the file as it was and reports its error
// as an error line of the log.
//
// Loads go through the engine's web client as file:// requests and yield null for a file that
// is missing (at once, without a log line), empty, unreadable or not decodable (after logging
// the path, then one warning naming the file and why); they raise nothing. The loaded asset is
// the caller's. A recording loads as a compressed clip: it keeps the file's MP3 and is decoded as
// it plays, so every page's recording can be held for the run at the size of its file.
//
// The first path query of a folder in a run removes the temporaries that writes cut short by an
// earlier end of the app left in it (writes of this run still at work are left alone).
class FileHelper {
public:
    static constexpr const char* RecordFolder = "Record";
    static constexpr const char* PictureFolder = "Picture";
    static constexpr const char* ColoringFolder = "Coloring";
    static constexpr const char* RecordExtension = "mp3";
    static constexpr const char* PictureExtension = "jpg";
    static constexpr int PictureQuality = 75;

    // The persistent data folder joined with `folder`, created when missing (a folder that
    // cannot be created shows when its files are written).
    static std::filesystem::path GetFolderPath(const std::string& folder);
    // GetFolderPath(folder) joined with name + "." + extension.
    static std::filesystem::path GetFullPath(const std::string& folder, const std::string& name,
                                             const std::string& extension);
    static std::filesystem::path GetRecordPath(int index);
    static std::filesystem::path GetPicturePath(int index);
    static std::filesystem::path GetColorTexturePath(const std::string& name);

    // Receives, on the main thread, a compressed clip of a recording's MP3 once it is in place.
    using SavedRecordCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // Returns before the MP3 is written; the caller keeps the clip if it needs it again. Once
    // the MP3 is in place, `saved` (when given) receives a compressed clip of it with the clip's
    // name, which can stand in for the clip at the size of its file; it is not called when the
    // save fails or a later save of the page was put in place first.
    static void SaveRecordClip(int index, const engine::AudioClip& clip, SavedRecordCallback saved = nullptr);
    // Writes the texture as a JPEG of quality 75, synchronously. Throws std::runtime_error when
    // it cannot be encoded or written.
    static void SavePicture(int index, const engine::Texture2D& texture);

    static tasks::Task<std::shared_ptr<engine::AudioClip>> GetRecord(int index);
    static tasks::Task<std::shared_ptr<engine::Texture2D>> GetPicture(int index);
    static tasks::Task<std::shared_ptr<engine::Texture2D>> GetColorTexture(const std::string& name);
};

}  // namespace vexo::helper
