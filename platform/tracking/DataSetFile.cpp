/*
 * Reads a data set's XML and DAT and accepts them only when they agree. ReadDataSetFiles loads
 * both, ParseXml turns the XML into the target list, and CheckDat walks the DAT against that list,
 * recomputing the features of each target. EncodeDataSetDat writes the same layout and shares
 * FeaturesOf with the check, so a change to the format has to be made on both sides. Failures come
 * back as nullopt or false with the reason in the error string.
 */
#include "tracking/DataSetFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>

#include <fmt/format.h>
#include <sodium.h>
#include <pugixml.hpp>

namespace tracking {
namespace {

constexpr std::string_view kMagic = "VXDS";
constexpr int kVersion = 1;
constexpr std::size_t kDigestBytes = 32;
// The most that the DAT's one-byte name length can hold; kMaxTargets is likewise the most that its
// two-byte count can hold.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxTargets = 0xffff;
// Larger than any printed page or card; a size beyond it is a typo.
constexpr float kMaxTargetMetres = 10.0f;
// Smaller than any print; a length below it makes no capture texture (a tenth of it rounds to
// nothing in single precision).
constexpr float kMinTargetMetres = 0.001f;
// The capture texture's short side is its long side over this at most: 1024 by 10 pixels.
constexpr float kMaxTargetAspect = 100.0f;

using Digest = std::array<std::uint8_t, kDigestBytes>;

// Depends on the names alone: set "Book" and target "page-2" hash the 11 bytes "Book/page-2".
// Renaming the set or a target in the XML therefore makes an existing DAT fail the check.
Digest FeaturesOf(const std::string& setName, const std::string& targetName) {
    static const bool ready = sodium_init() >= 0;
    (void)ready;  // the hash needs no state; the call only prepares the library's CPU features
    const std::string text = setName + "/" + targetName;
    Digest digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return digest;
}

// The whole word must be a number, so "0.24m" is refused. from_chars ignores the locale, so the
// decimal sign is a point on every device.
std::optional<float> ParseMetres(std::string_view word) {
    float value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // from_chars also accepts "nan" and "inf". The finite test is needed for NaN, which would pass
    // both range comparisons because each is false for it.
    if (!std::isfinite(value) || value < kMinTargetMetres || value > kMaxTargetMetres) return std::nullopt;
    return value;
}

// "W H": two sizes in metres separated by white space.
std::optional<glm::vec2> ParseSize(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    // Skips white space, then takes a word. Trailing white space leaves an empty word, which is
    // not added, so " 0.2 0.1 " still gives exactly two. The cast is needed because isspace is
    // undefined for negative char values.
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    if (words.size() != 2) return std::nullopt;
    const auto w = ParseMetres(words[0]);
    const auto h = ParseMetres(words[1]);
    if (!w || !h) return std::nullopt;
    // Multiplies rather than divides: 1 by 0.005 is refused, as 1 > 0.5, while 1 by 0.02 passes,
    // as 1 <= 2.
    if (std::max(*w, *h) > kMaxTargetAspect * std::min(*w, *h)) return std::nullopt;
    return glm::vec2(*w, *h);
}

std::optional<DataSetContents> ParseXml(const base::Bytes& bytes, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        error = fmt::format("XML error at byte {}: {}", parsed.offset, parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "DataSet") {
        error = "the root element is not a DataSet";
        return std::nullopt;
    }
    DataSetContents contents;
    // A missing attribute reads as an empty string, so the one test below covers both a missing
    // and an empty name.
    contents.name = root.attribute("name").as_string();
    if (contents.name.empty()) {
        error = "the DataSet has no name";
        return std::nullopt;
    }
    std::set<std::string> seen;
    // Child elements of other names are passed over without an error.
    for (const pugi::xml_node node : root.children("ImageTarget")) {
        TargetSpec target;
        target.name = node.attribute("name").as_string();
        // Counts from 0, so the third target is reported as image target 2. The index stands in
        // for the name, which may be missing here.
        const std::size_t index = contents.targets.size();
        if (target.name.empty() || target.name.size() > kMaxNameBytes) {
            error =
                fmt::format("image target {} has no name or one longer than {} bytes", index, kMaxNameBytes);
            return std::nullopt;
        }
        // Names are compared byte by byte, so "Page-2" and "page-2" are two targets.
        if (!seen.insert(target.name).second) {
            error = fmt::format("image target '{}' is listed twice", target.name);
            return std::nullopt;
        }
        const auto size = ParseSize(node.attribute("size").as_string());
        if (!size) {
            error = fmt::format("image target '{}' has no size of two lengths in metres", target.name);
            return std::nullopt;
        }
        target.size = *size;
        // Without the attribute the target stays enabled, the default of TargetSpec. Only the
        // lower-case words count; "1" or "True" is an error.
        if (const pugi::xml_attribute enabled = node.attribute("enabled")) {
            const std::string_view value = enabled.as_string();
            if (value != "true" && value != "false") {
                error = fmt::format("image target '{}' has an enabled flag that is neither true nor false",
                                    target.name);
                return std::nullopt;
            }
            target.enabled = value == "true";
        }
        contents.targets.push_back(std::move(target));
    }
    // A list of no targets is accepted; exactly 65535 still fits the count.
    if (contents.targets.size() > kMaxTargets) {
        error = fmt::format("the DataSet lists more than {} targets", kMaxTargets);
        return std::nullopt;
    }
    return contents;
}

// Reads the DAT against what the XML lists.
bool CheckDat(const base::Bytes& dat, const DataSetContents& contents, std::string& error) {
    std::size_t at = 0;
    // Hands out the next n bytes and moves on, or returns null and stays put. `at` never passes
    // the size, so the subtraction cannot wrap; comparing at + n instead would lose that
    // guarantee.
    auto take = [&](std::size_t n) -> const std::uint8_t* {
        if (dat.size() - at < n) return nullptr;
        const std::uint8_t* p = dat.data() + at;
        at += n;
        return p;
    };
    // Low byte first, whatever the host's byte order: 0x2c 0x01 gives 44 + 256 = 300.
    auto u16 = [](const std::uint8_t* p) { return static_cast<int>(p[0] | (p[1] << 8)); };

    // Four bytes of magic, two of version, two of target count.
    const std::uint8_t* header = take(8);
    if (!header || std::memcmp(header, kMagic.data(), kMagic.size()) != 0) {
        error = "the DAT file has no data-set header";
        return false;
    }
    if (u16(header + 4) != kVersion) {
        error = fmt::format("the DAT file has version {}, not {}", u16(header + 4), kVersion);
        return false;
    }
    const int count = u16(header + 6);
    if (count != static_cast<int>(contents.targets.size())) {
        error =
            fmt::format("the DAT file holds {} targets, the XML lists {}", count, contents.targets.size());
        return false;
    }
    // Each read depends on the one before, so a null anywhere ends as null features and one test
    // catches every short entry. An entry for "page-2" takes 1 + 6 + 32 = 39 bytes.
    for (const TargetSpec& target : contents.targets) {
        const std::uint8_t* length = take(1);
        const std::uint8_t* name = length ? take(*length) : nullptr;
        const std::uint8_t* features = name ? take(kDigestBytes) : nullptr;
        if (!features) {
            error = "the DAT file is truncated";
            return false;
        }
        // Order matters as well as content: the same targets listed in another order are refused.
        if (std::string_view(reinterpret_cast<const char*>(name), *length) != target.name) {
            error = fmt::format("the DAT file does not list '{}' where the XML does", target.name);
            return false;
        }
        const Digest expected = FeaturesOf(contents.name, target.name);
        if (std::memcmp(features, expected.data(), kDigestBytes) != 0) {
            error = fmt::format("the features of '{}' in the DAT file are damaged", target.name);
            return false;
        }
    }
    // With "page-2" as its only target the file must be exactly 8 + 39 = 47 bytes.
    if (at != dat.size()) {
        error = "the DAT file holds more than its targets";
        return false;
    }
    return true;
}

}  // namespace

// Both files are read before either is examined, so a missing DAT is reported ahead of a mistake
// in the XML.
std::optional<DataSetContents> ReadDataSetFiles(const std::filesystem::path& xml, std::string& error) {
    std::filesystem::path datPath = xml;
    datPath.replace_extension(".dat");
    std::error_code ec;
    const auto xmlBytes = base::Files::ReadAllBytes(xml, ec);
    if (!xmlBytes) {
        error = fmt::format("cannot read '{}': {}", xml.string(), ec.message());
        return std::nullopt;
    }
    const auto datBytes = base::Files::ReadAllBytes(datPath, ec);
    if (!datBytes) {
        error = fmt::format("cannot read '{}': {}", datPath.string(), ec.message());
        return std::nullopt;
    }
    auto contents = ParseXml(*xmlBytes, error);
    if (!contents) {
        error = fmt::format("'{}': {}", xml.string(), error);
        return std::nullopt;
    }
    if (!CheckDat(*datBytes, *contents, error)) {
        error = fmt::format("'{}': {}", datPath.string(), error);
        return std::nullopt;
    }
    return contents;
}

// Checks nothing itself: lengths and counts are cut to their field's width, so a 256-byte name
// would be written with length 0. Contents that came through ParseXml are within the limits.
base::Bytes EncodeDataSetDat(const DataSetContents& contents) {
    base::Bytes out(kMagic.begin(), kMagic.end());
    auto u16 = [&out](std::size_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xff));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
    };
    u16(kVersion);
    u16(contents.targets.size());
    for (const TargetSpec& target : contents.targets) {
        out.push_back(static_cast<std::uint8_t>(target.name.size()));
        out.insert(out.end(), target.name.begin(), target.name.end());
        const Digest features = FeaturesOf(contents.name, target.name);
        out.insert(out.end(), features.begin(), features.end());
    }
    return out;
}

}  // namespace tracking
