/*
 * Keeps the preferences as one JSON object in memory, filled by the constructor through Load and
 * written out whole by Save. Getters answer from memory alone. Setters check their input, then
 * assign, then save, so a refused key or value leaves memory and file unchanged. When the file
 * could be neither read nor set aside, _writable turns false and Save returns without writing,
 * while the values in memory go on working.
 */
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace engine {

struct PlayerPrefs::Values {
    // Starts as an object because a default json is null: erasing a key from null throws, and a
    // saved null would be taken for a damaged file by Load.
    nlohmann::json json = nlohmann::json::object();
};

namespace {

// The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms,
// no surrogate halves, nothing beyond U+10FFFF), or npos.
std::size_t FirstBadUtf8Byte(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Four leads narrow this range: E0 and F0 to shut out overlong forms, ED to shut out
        // surrogates, F4 to stay within U+10FFFF. ED A0 80, which would be U+D800, fails because
        // A0 is above 9F.
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // Reached by stray continuation bytes (80 to BF), by C0 and C1, which could only begin
            // overlong forms, and by leads above F4.
            return i;
        }
        // Must come before the reads below, which would otherwise run past the end. A sequence cut
        // short is reported at its lead: "a" followed by E2 82 gives offset 1.
        if (text.size() - i < length) return i;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

void RequireUtf8Key(const std::string& key) {
    if (const auto bad = FirstBadUtf8Byte(key); bad != std::string_view::npos)
        throw std::invalid_argument(fmt::format(
            "PlayerPrefs: a key is not UTF-8 text (byte {} of {}); nothing was stored", bad + 1, key.size()));
}

void RequireUtf8Value(const std::string& key, const std::string& value) {
    if (const auto bad = FirstBadUtf8Byte(value); bad != std::string_view::npos)
        throw std::invalid_argument(fmt::format(
            "PlayerPrefs: the value for {:?} is not UTF-8 text (byte {} of {}); nothing was stored", key,
            bad + 1, value.size()));
}

// The first free name of prefs.json.damaged, prefs.json.damaged.2, prefs.json.damaged.3...
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        auto aside = file;
        aside += n == 1 ? std::string(".damaged") : fmt::format(".damaged.{}", n);
        std::error_code ec;
        // Looks at a link itself and not at its target, so a dangling symlink still counts as a
        // taken name.
        const auto status = std::filesystem::symlink_status(aside, ec);
        if (status.type() == std::filesystem::file_type::not_found) return aside;
    }
}

}  // namespace

PlayerPrefs& PlayerPrefs::Current() {
    return Engine::Current().Prefs();
}

PlayerPrefs::PlayerPrefs(std::filesystem::path file)
    : _file(std::move(file)), _values(std::make_unique<Values>()) {
    Load();
}

PlayerPrefs::~PlayerPrefs() = default;

void PlayerPrefs::Load() {
    // An empty path means preferences held in memory only; Save skips it too.
    if (_file.empty()) return;
    const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
    for (const auto& removed : base::Files::RemoveStaleTemporaries(folder, _file.filename().string()))
        base::Log::Info("PlayerPrefs: removed " + removed.string() + ", left by an interrupted write");

    std::error_code error;
    const auto text = base::Files::ReadAllText(_file, error);
    if (!text) {
        // A missing file is the normal first run: _writable stays true and the first set creates
        // it.
        if (base::Files::IsMissing(error)) return;
        _writable = false;
        base::Log::Error("PlayerPrefs: the stored preferences in " + _file.string() + " cannot be read (" +
                         error.message() +
                         "); they are left as they are and the values of this run are kept in memory only");
        return;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value and not as a
    // throw.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    bool valid = !parsed.is_discarded() && parsed.is_object();
    if (valid) {
        // One entry of another kind condemns the whole file: {"a": 1, "b": true} is set aside, "a"
        // included.
        for (auto& [k, v] : parsed.items())
            if (!v.is_string() && !v.is_number()) valid = false;
    }
    if (valid) {
        _values->json = std::move(parsed);
        return;
    }
    const auto aside = FreeAsideName(_file);
    std::error_code ec;
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        _writable = false;
        base::Log::Error("PlayerPrefs: the stored preferences in " + _file.string() +
                         " are damaged and cannot be kept aside (" + ec.message() +
                         "); they are left as they are and the values of this run are kept in memory only");
        return;
    }
    // The rename has freed the original name and _writable is still true, so the next set writes a
    // new file there.
    base::Log::Warning("PlayerPrefs: the stored preferences in " + _file.string() +
                       " are damaged; they were kept aside as " + aside.filename().string() +
                       " and the app starts with nothing stored");
}

void PlayerPrefs::Save() const {
    if (_file.empty() || !_writable) return;
    if (!base::Files::WriteAllTextAtomic(_file, _values->json.dump(2)))
        base::Log::Error("PlayerPrefs: could not write " + _file.string());
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return _values->json.contains(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) const {
    auto it = _values->json.find(key);
    return it != _values->json.end() && it->is_string() ? it->get<std::string>() : d;
}

int PlayerPrefs::GetInt(const std::string& key, int d) const {
    auto it = _values->json.find(key);
    // Types are not converted: a key stored as the float 1.5 or as the string "7" gives the
    // default here, and GetFloat likewise passes over an integer.
    return it != _values->json.end() && it->is_number_integer() ? it->get<int>() : d;
}

float PlayerPrefs::GetFloat(const std::string& key, float d) const {
    auto it = _values->json.find(key);
    return it != _values->json.end() && it->is_number_float() ? it->get<float>() : d;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
    // Both checks precede the assignment because operator[] inserts a missing key at once, and
    // dump throws on text that is not UTF-8.
    RequireUtf8Key(key);
    RequireUtf8Value(key, v);
    _values->json[key] = v;
    Save();
}

void PlayerPrefs::SetInt(const std::string& key, int v) {
    RequireUtf8Key(key);
    _values->json[key] = v;
    Save();
}

void PlayerPrefs::SetFloat(const std::string& key, float v) {
    RequireUtf8Key(key);
    // JSON has no form for them: stored, they would read back as a damaged file.
    if (!std::isfinite(v))
        throw std::invalid_argument(
            fmt::format("PlayerPrefs: the value for {:?} is not a finite number; nothing was stored", key));
    // A whole number such as 2 is dumped as 2.0, so it parses back as a float and GetFloat still
    // finds it after a restart.
    _values->json[key] = static_cast<double>(v);
    Save();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the file untouched.
    if (_values->json.erase(key) > 0) Save();
}

void PlayerPrefs::DeleteAll() {
    _values->json = nlohmann::json::object();
    Save();
}

std::vector<std::string> PlayerPrefs::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : _values->json.items()) keys.push_back(k);
    return keys;
}

std::string PlayerPrefs::Describe(const std::string& key) const {
    auto it = _values->json.find(key);
    return it == _values->json.end() ? "" : it->dump();
}

}  // namespace engine
