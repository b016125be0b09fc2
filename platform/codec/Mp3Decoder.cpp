#include "codec/Mp3Decoder.h"

#include <mpg123.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

#include "base/Log.h"
#include "codec/Samples.h"

namespace codec {
namespace {

struct Mpg123Delete {
    void operator()(mpg123_handle* mh) const { mpg123_delete(mh); }
};
using DecoderPtr = std::unique_ptr<mpg123_handle, Mpg123Delete>;

std::optional<WavData> Fail(std::string_view why) {
    base::Log::Trace(fmt::format("mp3 decoder: {}", why));
    return std::nullopt;
}

// Needed by mpg123 before 1.27, harmless after.
void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// A feed decoder giving every rate, mono or stereo, in one encoding.
DecoderPtr MakeDecoder(int encoding) {
    int error = MPG123_OK;
    DecoderPtr mh(mpg123_new(nullptr, &error));
    if (!mh) return nullptr;
    if (mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0) != MPG123_OK ||
        mpg123_format_none(mh.get()) != MPG123_OK) {
        return nullptr;
    }
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        if (mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, encoding) != MPG123_OK)
            return nullptr;
    }
    if (mpg123_open_feed(mh.get()) != MPG123_OK) return nullptr;
    return mh;
}

void Append(std::vector<float>& out, const unsigned char* audio, std::size_t bytes, int encoding) {
    // Frames wholly inside the trimmed delay or padding come back empty, possibly without a buffer.
    if (bytes == 0 || audio == nullptr) return;
    if (encoding == MPG123_ENC_FLOAT_32) {
        const std::size_t count = bytes / sizeof(float);
        const std::size_t at = out.size();
        out.resize(at + count);
        std::memcpy(out.data() + at, audio, count * sizeof(float));
        for (std::size_t i = at; i < out.size(); ++i) out[i] = ClampSample(out[i]);
    } else {
        const std::size_t count = bytes / sizeof(std::int16_t);
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t v = 0;
            std::memcpy(&v, audio + i * sizeof(v), sizeof(v));
            out.push_back(static_cast<float>(v) / 32768.0f);
        }
    }
}

}  // namespace

std::optional<WavData> DecodeMp3(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("no data");
    InitLibrary();
    int encoding = MPG123_ENC_FLOAT_32;
    DecoderPtr mh = MakeDecoder(encoding);
    if (!mh) {
        encoding = MPG123_ENC_SIGNED_16;
        mh = MakeDecoder(encoding);
    }
    if (!mh) return Fail("mpg123 could not be set up");
    if (mpg123_feed(mh.get(), bytes.data(), bytes.size()) != MPG123_OK)
        return Fail(mpg123_strerror(mh.get()));

    WavData wav;
    for (;;) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        std::size_t audioBytes = 0;
        const int rc = mpg123_decode_frame(mh.get(), &frameNumber, &audio, &audioBytes);
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int got = 0;
            if (mpg123_getformat(mh.get(), &rate, &channels, &got) != MPG123_OK || got != encoding) {
                return Fail("unexpected output format");
            }
            if (wav.channels != 0 && (wav.channels != channels || wav.frequency != rate)) {
                return Fail("the stream changes its rate or channel count");
            }
            wav.channels = channels;
            wav.frequency = static_cast<int>(rate);
        } else if (rc == MPG123_OK) {
            if (wav.channels != 0) Append(wav.samples, audio, audioBytes, encoding);
        } else if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) {
            break;
        } else {
            return Fail(mpg123_strerror(mh.get()));
        }
    }
    if (wav.channels == 0) return Fail("no MPEG audio frame found");
    return wav;
}

}  // namespace codec
