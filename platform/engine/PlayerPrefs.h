#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The app's stored preferences: strings, integers and floats by key, kept in one JSON file in
// the persistent data folder and written atomically on every change. A damaged file is kept
// aside, reported once, and the app starts with nothing stored.
class PlayerPrefs {
public:
    explicit PlayerPrefs(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save() const;

    // Keys in sorted order.
    std::vector<std::string> Keys() const;
    // The stored value as text (strings quoted), for the console.
    std::string Describe(const std::string& key) const;
    const std::filesystem::path& File() const { return _file; }

    static PlayerPrefs& Current();

private:
    void Load();
    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
};

}  // namespace engine
