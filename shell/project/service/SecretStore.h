#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexo::project::service {

// Seals short secrets (the stored passwords) with a key the device keeps for the app in a file
// of its own, outside the preferences and readable only by the user. Sealed texts start with
// a version marker; a text without it was written in clear by an earlier install.
class SecretStore {
public:
    static constexpr const char* Marker = "sealed:v1:";

    explicit SecretStore(std::filesystem::path keyFile);

    std::string Seal(const std::string& clear);
    // The clear text of a sealed text, or nullopt when it does not open (damaged, other key).
    std::optional<std::string> Open(const std::string& sealed);
    static bool IsSealed(const std::string& text);

    // Where the app's key lives under the persistent data folder.
    static std::filesystem::path KeyFileIn(const std::filesystem::path& persistentDataPath);

private:
    // Reads the key, making a fresh one on first use; nullopt if it can be neither read nor made.
    const std::vector<unsigned char>* Key(bool create);
    std::filesystem::path _keyFile;
    std::vector<unsigned char> _key;
};

}  // namespace vexo::project::service
