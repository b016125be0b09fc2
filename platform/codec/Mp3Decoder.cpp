#include "codec/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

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

// A decoder giving every rate, mono or stereo, in one encoding, not yet opened.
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
    return mh;
}

// A float decoder, or a 16-bit one where mpg123 gives no floats; `encoding` says which.
DecoderPtr MakeAnyDecoder(int& encoding) {
    encoding = MPG123_ENC_FLOAT_32;
    if (DecoderPtr mh = MakeDecoder(encoding)) return mh;
    encoding = MPG123_ENC_SIGNED_16;
    return MakeDecoder(encoding);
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
    int encoding = 0;
    DecoderPtr mh = MakeAnyDecoder(encoding);
    if (!mh || mpg123_open_feed(mh.get()) != MPG123_OK) return Fail("mpg123 could not be set up");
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

namespace {

// Frames a seek decodes ahead of where it lands, for this stream. A Layer III frame's audio data
// may begin in the frames before it (the bit reservoir: up to 511 bytes back in MPEG-1, 255 in
// MPEG-2 and 2.5), and its first samples also need the two frames before it decoded whole (the
// transform's overlap and the synthesis filter's history). How many frames the reservoir spans
// depends on how much data they carry: at 22.05 kHz and 8 kbit/s a mono frame holds 13 bytes of
// it, so a reservoir of 255 bytes begins 20 frames back. The farthest reach is measured with a
// pass over the stream's frames (parsed, not decoded), which leaves the handle at the end.
long SeekPreframes(mpg123_handle* mh) {
    std::vector<std::int64_t> starts;  // where each frame's data begins in all the frames' data
    std::int64_t total = 0;
    std::int64_t reach = 0;
    for (int rc = mpg123_framebyframe_next(mh); rc == MPG123_OK || rc == MPG123_NEW_FORMAT;
         rc = mpg123_framebyframe_next(mh)) {
        unsigned long header = 0;
        unsigned char* body = nullptr;
        std::size_t bytes = 0;
        if (mpg123_framedata(mh, &header, &body, &bytes) != MPG123_OK || body == nullptr) continue;
        if ((header >> 17 & 3) != 1) continue;  // not Layer III: no reservoir
        const bool mpeg1 = (header >> 19 & 3) == 3;
        const bool mono = (header >> 6 & 3) == 3;
        const std::size_t crc = (header >> 16 & 1) != 0 ? 0 : 2;
        const std::size_t side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
        const auto frame = static_cast<std::int64_t>(starts.size());
        starts.push_back(total);
        if (bytes < crc + side) continue;  // damaged: no data of its own
        // The side information opens with how far before the frame's own data its data begins.
        const int back = mpeg1 ? (body[crc] << 1 | body[crc + 1] >> 7) : body[crc];
        const auto holder = std::upper_bound(starts.begin(), starts.end(), total - back) - starts.begin() - 1;
        reach = std::max(reach, frame - std::max<std::int64_t>(holder, 0));
        total += static_cast<std::int64_t>(bytes - crc - side);
    }
    return static_cast<long>(reach) + 2;
}

}  // namespace

struct Mp3Stream::Source {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::size_t at = 0;

    static mpg123_ssize_t ReadBytes(void* handle, void* buffer, std::size_t count) {
        auto& self = *static_cast<Source*>(handle);
        const std::size_t n = std::min(count, self.bytes->size() - self.at);
        if (n > 0) std::memcpy(buffer, self.bytes->data() + self.at, n);
        self.at += n;
        return static_cast<mpg123_ssize_t>(n);
    }

    static off_t SeekBytes(void* handle, off_t offset, int whence) {
        auto& self = *static_cast<Source*>(handle);
        const auto size = static_cast<off_t>(self.bytes->size());
        off_t to = offset;
        if (whence == SEEK_CUR)
            to += static_cast<off_t>(self.at);
        else if (whence == SEEK_END)
            to += size;
        else if (whence != SEEK_SET)
            return -1;
        if (to < 0 || to > size) return -1;
        self.at = static_cast<std::size_t>(to);
        return to;
    }
};

struct Mp3Stream::Decoder {
    DecoderPtr mh;
};

Mp3Stream::~Mp3Stream() = default;

std::unique_ptr<Mp3Stream> Mp3Stream::Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    InitLibrary();
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream());
    stream->_source = std::make_unique<Source>(Source{std::move(bytes), 0});
    DecoderPtr mh = MakeAnyDecoder(stream->_encoding);
    if (!mh) return nullptr;
    if (mpg123_replace_reader_handle(mh.get(), &Source::ReadBytes, &Source::SeekBytes, nullptr) !=
            MPG123_OK ||
        mpg123_open_handle(mh.get(), stream->_source.get()) != MPG123_OK)
        return nullptr;
    // The exact length needs every frame header; the scan also gives an index for seeking.
    if (mpg123_scan(mh.get()) != MPG123_OK) return nullptr;
    // After a seek, enough frames are decoded ahead to refill the bit reservoir: at low bit rates
    // a frame's data can reach back across many frames (mpg123's default of 2 leaves silence and
    // garbage).
    if (mpg123_param(mh.get(), MPG123_PREFRAMES, SeekPreframes(mh.get()), 0.0) != MPG123_OK ||
        mpg123_seek(mh.get(), 0, SEEK_SET) != 0)
        return nullptr;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK ||
        encoding != stream->_encoding || channels <= 0 || rate <= 0)
        return nullptr;
    const off_t frames = mpg123_length(mh.get());
    if (frames <= 0) return nullptr;
    stream->_channels = channels;
    stream->_frequency = static_cast<int>(rate);
    stream->_frames = frames;
    stream->_decoder = std::make_unique<Decoder>(Decoder{std::move(mh)});
    return stream;
}

std::size_t Mp3Stream::Read(std::span<float> out) {
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t want = std::min<std::size_t>(
        out.size() / channels, static_cast<std::size_t>(std::max<std::int64_t>(_frames - _position, 0)));
    std::size_t got = 0;
    while (got < want && !_ended) {
        const std::size_t values = (want - got) * channels;
        std::size_t done = 0;
        int rc = MPG123_OK;
        if (_encoding == MPG123_ENC_FLOAT_32) {
            rc =
                mpg123_read(_decoder->mh.get(), reinterpret_cast<unsigned char*>(out.data() + got * channels),
                            values * sizeof(float), &done);
            float* first = out.data() + got * channels;
            for (std::size_t i = 0; i < done / sizeof(float); ++i) first[i] = ClampSample(first[i]);
            done /= sizeof(float);
        } else {
            _shorts.resize(values);
            rc = mpg123_read(_decoder->mh.get(), reinterpret_cast<unsigned char*>(_shorts.data()),
                             values * sizeof(std::int16_t), &done);
            done /= sizeof(std::int16_t);
            for (std::size_t i = 0; i < done; ++i)
                out[got * channels + i] = static_cast<float>(_shorts[i]) / 32768.0f;
        }
        got += done / channels;
        if (rc == MPG123_DONE || (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) ||
            (rc == MPG123_OK && done == 0)) {
            if (rc != MPG123_DONE && rc != MPG123_OK)
                base::Log::Trace(fmt::format("mp3 stream: {}", mpg123_strerror(_decoder->mh.get())));
            _ended = true;
        } else if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int ch = 0;
            int encoding = 0;
            if (mpg123_getformat(_decoder->mh.get(), &rate, &ch, &encoding) != MPG123_OK || ch != _channels ||
                rate != _frequency || encoding != _encoding) {
                base::Log::Trace("mp3 stream: the stream changes its rate or channel count");
                _ended = true;
            }
        }
    }
    _position += static_cast<std::int64_t>(got);
    return got;
}

bool Mp3Stream::Seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, _frames);
    const off_t at = mpg123_seek(_decoder->mh.get(), static_cast<off_t>(frame), SEEK_SET);
    if (at < 0) {
        base::Log::Trace(fmt::format("mp3 stream: seek failed: {}", mpg123_strerror(_decoder->mh.get())));
        _ended = true;
        return false;
    }
    _position = at;
    _ended = false;
    return true;
}

}  // namespace codec
