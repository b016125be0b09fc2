#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The app's stored preferences: strings, integers and floats by key, kept in one JSON file in
// the persistent data folder and written atomically on every change.
//
// At load, temporaries that earlier runs left beside the file are removed. A damaged file is
// kept aside (prefs.json.damaged, then prefs.json.damaged.2 and so on, never over an earlier
// copy), reported with one warning, and the app starts with nothing stored. A file that is there
// but cannot be read is left as it is: one error line, and the values set in this run live in
// memory only.
//
// Keys and string values are UTF-8; a set of anything else throws std::invalid_argument and
// changes nothing.
class PlayerPrefs {
public:
    explicit PlayerPrefs(std::filesystem::path file);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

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
    struct Values;
    void Load();

    std::filesystem::path _file;
    // False when the file is there but could not be read or set aside: it is never written then.
    bool _writable = true;
    std::unique_ptr<Values> _values;
};

}  // namespace engine
