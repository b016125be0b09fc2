#pragma once

#include <memory>
#include <string>

#include "base/Files.h"
#include "engine/AudioClip.h"
#include "engine/Texture2D.h"
#include "tasks/Task.h"

namespace vexo::helper {

// Turns loaded file bytes into engine assets, on the main thread like the rest of a load (only
// the MP3 encoding of a recording runs on a worker). Bytes that do not decode yield null;
// nothing is raised or logged.
class MediaDecoder {
public:
    // An MP3 as a compressed clip of its channels and rate: it keeps the MP3 and is decoded as
    // it plays (its frames are counted now, nothing is decoded). Null when the bytes hold no MP3
    // audio or no samples.
    static tasks::Task<std::shared_ptr<engine::AudioClip>> DecodeMp3Clip(base::Bytes bytes, std::string name);
    // A JPEG (RGB24) or PNG (RGBA32) as a readable texture.
    static tasks::Task<std::shared_ptr<engine::Texture2D>> DecodeTexture(base::Bytes bytes, std::string name);
};

}  // namespace vexo::helper
