#include "codec/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "codec/Samples.h"

namespace codec {
namespace {

struct LameClose {
    void operator()(lame_global_flags* gfp) const { lame_close(gfp); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameClose>;

constexpr int kChunkFrames = 8192;
// LAME's documented worst case for one call: 1.25 * samples + 7200 bytes (also enough for a flush
// and for the tag frame).
constexpr std::size_t kOutChunkBytes = kChunkFrames * 5 / 4 + 7200;
constexpr std::array kMpegRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

// LAME's messages go to the trace channel instead of standard error.
void ReportToTrace(const char* format, va_list args) {
    std::array<char, 512> line{};
    std::vsnprintf(line.data(), line.size(), format, args);
    std::string_view text(line.data());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.empty()) base::Log::Trace(fmt::format("mp3 encoder: {}", text));
}

std::optional<base::Bytes> Fail(std::string_view why) {
    base::Log::Trace(fmt::format("mp3 encoder: {}", why));
    return std::nullopt;
}

LamePtr MakeEncoder(int channels, int frequency) {
    LamePtr gfp(lame_init());
    if (!gfp) return nullptr;
    lame_set_errorf(gfp.get(), ReportToTrace);
    lame_set_debugf(gfp.get(), ReportToTrace);
    lame_set_msgf(gfp.get(), ReportToTrace);
    lame_set_num_channels(gfp.get(), channels);
    lame_set_in_samplerate(gfp.get(), frequency);
    // No output rate: as with the command line's "-V9", LAME picks the rate that suits the
    // preset's band width (22.05 kHz for a 44.1 kHz input), where the lowest bit rate is lower.
    lame_set_mode(gfp.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(gfp.get(), vbr_default);
    if (lame_set_preset(gfp.get(), V9) != V9) return nullptr;
    lame_set_bWriteVbrTag(gfp.get(), 1);
    lame_set_write_id3tag_automatic(gfp.get(), 0);
    if (lame_init_params(gfp.get()) < 0) return nullptr;
    return gfp;
}

}  // namespace

std::optional<base::Bytes> EncodeMp3(const WavData& pcm) {
    const int channels = pcm.channels;
    if (channels != 1 && channels != 2) return Fail("only mono and stereo can be encoded");
    if (std::find(kMpegRates.begin(), kMpegRates.end(), pcm.frequency) == kMpegRates.end()) {
        return Fail(fmt::format("no MP3 frames at {} Hz", pcm.frequency));
    }
    if (pcm.samples.size() % static_cast<std::size_t>(channels) != 0) {
        return Fail("sample count is not a whole number of frames");
    }
    const LamePtr gfp = MakeEncoder(channels, pcm.frequency);
    if (!gfp) return Fail("LAME refused the parameters");

    // The V9 preset stays under 32 kbit/s (4000 bytes a second) on speech; reserving that saves
    // reallocations.
    const std::size_t frameCount = pcm.samples.size() / static_cast<std::size_t>(channels);
    base::Bytes out;
    out.reserve(frameCount * 4000 / static_cast<std::size_t>(pcm.frequency) + kOutChunkBytes);
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    std::vector<unsigned char> encoded(kOutChunkBytes);
    const auto append = [&](int produced) {
        out.insert(out.end(), encoded.begin(), encoded.begin() + produced);
    };

    const std::span<const float> all(pcm.samples);
    for (std::size_t at = 0; at < all.size(); at += chunk.size()) {
        const auto part = all.subspan(at, std::min(chunk.size(), all.size() - at));
        std::transform(part.begin(), part.end(), chunk.begin(), ClampSample);
        const int frames = static_cast<int>(part.size()) / channels;
        const int produced =
            channels == 1
                ? lame_encode_buffer_ieee_float(gfp.get(), chunk.data(), chunk.data(), frames, encoded.data(),
                                                static_cast<int>(encoded.size()))
                : lame_encode_buffer_interleaved_ieee_float(gfp.get(), chunk.data(), frames, encoded.data(),
                                                            static_cast<int>(encoded.size()));
        if (produced < 0) return Fail(fmt::format("encoding failed ({})", produced));
        append(produced);
    }
    const int flushed = lame_encode_flush(gfp.get(), encoded.data(), static_cast<int>(encoded.size()));
    if (flushed < 0) return Fail(fmt::format("flush failed ({})", flushed));
    append(flushed);

    // LAME began the stream with a placeholder frame of the tag's size; the final tag replaces it.
    const std::size_t tagSize = lame_get_lametag_frame(gfp.get(), encoded.data(), encoded.size());
    if (tagSize == 0 || tagSize > encoded.size() || tagSize > out.size()) return Fail("no LAME tag frame");
    std::memcpy(out.data(), encoded.data(), tagSize);
    return out;
}

std::optional<base::Bytes> EncodeMp3FromWav(std::span<const std::uint8_t> wav) {
    const auto pcm = DecodeWav(wav);
    if (!pcm) return Fail("input is not a 16-bit PCM WAV");
    return EncodeMp3(*pcm);
}

}  // namespace codec
