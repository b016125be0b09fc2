#include "tools/stub-server/Credentials.h"

#include <sodium.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace stub {
namespace {

constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit = 1 << 20;

void InitSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}

std::string Text(const nlohmann::json& entry, const char* member, const std::filesystem::path& file,
                 bool required) {
    const auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) {
        if (required) throw std::runtime_error(file.string() + ": an entry has no \"" + member + "\"");
        return "";
    }
    if (!it->is_string()) throw std::runtime_error(file.string() + ": \"" + member + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

std::string HashSecret(std::string_view clear) {
    InitSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, clear.data(), clear.size(), kOpsLimit, kMemLimit) != 0)
        throw std::runtime_error("a secret cannot be hashed (out of memory)");
    return hash;
}

bool VerifySecret(const std::string& hash, std::string_view clear) {
    InitSodium();
    return crypto_pwhash_str_verify(hash.c_str(), clear.data(), clear.size()) == 0;
}

Credentials Credentials::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("the stand-in's accounts file " + file.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");
    Credentials credentials;
    const auto list = [&](const char* name) {
        const auto it = json.find(name);
        if (it == json.end()) return nlohmann::json::array();
        if (!it->is_array()) throw std::runtime_error(file.string() + ": \"" + name + "\" is not a list");
        return *it;
    };
    for (const auto& entry : list("clients")) {
        if (!entry.is_object()) throw std::runtime_error(file.string() + ": a client is not an object");
        credentials._clients[Text(entry, "id", file, true)] = Text(entry, "secretHash", file, true);
    }
    for (const auto& entry : list("accounts")) {
        if (!entry.is_object()) throw std::runtime_error(file.string() + ": an account is not an object");
        Account account{Text(entry, "account", file, true), Text(entry, "passwordHash", file, true),
                        Text(entry, "nickname", file, false), Text(entry, "level", file, false)};
        credentials._accounts[account.name] = account;
    }
    return credentials;
}

void Credentials::AddClient(const std::string& id, std::string_view secret) {
    _clients[id] = HashSecret(secret);
}

void Credentials::AddAccount(const std::string& name, std::string_view password, std::string nickname,
                             std::string level) {
    _accounts[name] = Account{name, HashSecret(password), std::move(nickname), std::move(level)};
}

std::optional<std::string> Credentials::ClientSecretHash(const std::string& id) const {
    const auto it = _clients.find(id);
    if (it == _clients.end()) return std::nullopt;
    return it->second;
}

std::optional<Account> Credentials::FindAccount(const std::string& name) const {
    const auto it = _accounts.find(name);
    if (it == _accounts.end()) return std::nullopt;
    return it->second;
}

}  // namespace stub
