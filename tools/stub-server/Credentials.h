#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace stub {

// Passwords and client secrets are kept as libsodium password hashes (Argon2id, in the text form
// of crypto_pwhash_str), never in clear. The stand-in's hashes are light (a test server answers
// many logins), but they are real hashes: the clear text cannot be read back.
std::string HashSecret(std::string_view clear);
bool VerifySecret(const std::string& hash, std::string_view clear);

struct Account {
    std::string name;
    std::string passwordHash;
    std::string nickname;
    std::string level;
};

// The OAuth clients and user accounts the stand-in knows. The JSON file:
//   { "clients":  [ { "id": "...", "secretHash": "$argon2id$..." } ],
//     "accounts": [ { "account": "...", "passwordHash": "$argon2id$...",
//                     "nickname": "...", "level": "..." } ] }
// (nickname and level may be left out). Not thread-safe: the server guards it.
class Credentials {
public:
    // Throws std::runtime_error naming the file when it is missing or does not hold the above.
    static Credentials Load(const std::filesystem::path& file);

    // Adds or replaces.
    void AddClient(const std::string& id, std::string_view secret);
    void AddAccount(const std::string& name, std::string_view password, std::string nickname = "",
                    std::string level = "1");

    // The stored hash of a client's secret; nullopt for an unknown client.
    std::optional<std::string> ClientSecretHash(const std::string& id) const;
    std::optional<Account> FindAccount(const std::string& name) const;

private:
    std::map<std::string, std::string> _clients;
    std::map<std::string, Account> _accounts;
};

}  // namespace stub
