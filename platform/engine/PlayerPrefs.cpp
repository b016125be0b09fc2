#include "engine/PlayerPrefs.h"

#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace engine {

PlayerPrefs& PlayerPrefs::Current() {
    return Engine::Current().Prefs();
}

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

void PlayerPrefs::Load() {
    if (_file.empty()) return;
    auto text = base::Files::ReadAllText(_file);
    if (!text) return;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    bool valid = !parsed.is_discarded() && parsed.is_object();
    if (valid) {
        for (auto& [k, v] : parsed.items())
            if (!v.is_string() && !v.is_number()) valid = false;
    }
    if (valid) {
        _values = std::move(parsed);
        return;
    }
    auto aside = _file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(_file, aside, ec);
    base::Log::Warning("PlayerPrefs: the stored preferences in " + _file.string() +
                       " are damaged; they were kept aside as " + aside.filename().string() +
                       " and the app starts with nothing stored");
}

void PlayerPrefs::Save() const {
    if (_file.empty()) return;
    if (!base::Files::WriteAllTextAtomic(_file, _values.dump(2)))
        base::Log::Error("PlayerPrefs: could not write " + _file.string());
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return _values.contains(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : d;
}

int PlayerPrefs::GetInt(const std::string& key, int d) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_number_integer() ? it->get<int>() : d;
}

float PlayerPrefs::GetFloat(const std::string& key, float d) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_number_float() ? it->get<float>() : d;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
    _values[key] = v;
    Save();
}

void PlayerPrefs::SetInt(const std::string& key, int v) {
    _values[key] = v;
    Save();
}

void PlayerPrefs::SetFloat(const std::string& key, float v) {
    _values[key] = static_cast<double>(v);
    Save();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Save();
}

void PlayerPrefs::DeleteAll() {
    _values = nlohmann::json::object();
    Save();
}

std::vector<std::string> PlayerPrefs::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : _values.items()) keys.push_back(k);
    return keys;
}

std::string PlayerPrefs::Describe(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? "" : it->dump();
}

}  // namespace engine
