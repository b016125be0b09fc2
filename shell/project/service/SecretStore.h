#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexo::project::service {

// Seals short secrets (the stored passwords) with a key the device keeps for the app in a file
// of its own, outside the preferences and readable only by the user. Sealed texts start with
// a version marker; a text without it was written in clear by an earlier install.
//
// The key is made on the first seal when no key file exists, and put in place only once it is
// whole on the disk. A key file that is there but cannot be read, or does not hold a key, is
// never replaced: nothing can be sealed or opened then, and Problem() says why. Temporaries of
// keys whose making was cut short are removed when the store is made.
class SecretStore {
public:
    static constexpr const char* Marker = "sealed:v1:";

    explicit SecretStore(std::filesystem::path keyFile);

    // The sealed text, or nullopt when the key can be neither read nor made.
    std::optional<std::string> Seal(const std::string& clear);
    // The clear text of a sealed text, or nullopt when it does not open (damaged, other key, no key).
    std::optional<std::string> Open(const std::string& sealed);
    static bool IsSealed(const std::string& text);
    // Why the key could not be had the last time it was needed; empty when it could. Names files,
    // never a secret.
    const std::string& Problem() const { return _problem; }

    // Where the app's key lives under the persistent data folder.
    static std::filesystem::path KeyFileIn(const std::filesystem::path& persistentDataPath);

private:
    // Reads the key, making one when no key file exists and `create` holds; null when it can be
    // neither read nor made.
    const std::vector<unsigned char>* Key(bool create);
    const std::vector<unsigned char>* Create();

    std::filesystem::path _keyFile;
    std::vector<unsigned char> _key;
    std::string _problem;
};

}  // namespace vexo::project::service
