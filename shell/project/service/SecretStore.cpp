/*
 * Text is sealed with libsodium's secretbox into the marker followed by the base64 of nonce, MAC
 * and ciphertext, and opened by undoing the same layout. Both directions first ask Key for the
 * key, which is kept in memory after the first success; sealing may lead to a new key file,
 * opening may not. Key and Create call each other, since Create goes back to Key when another
 * writer's file turned up first. A failure to get the key leaves its reason in _problem, and a
 * success clears it.
 */
#include "shell/project/service/SecretStore.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "base/Files.h"

namespace vexo::project::service {
namespace {

void InitSodium() {
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure. The result is kept, so after one failure each later construction throws too.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // The length counts a terminating zero: 3 bytes need 4 characters plus the zero, so 5 are
    // allotted and 4 are kept.
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::vector<unsigned char>> FromBase64(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    std::size_t len = 0;
    // With neither characters to ignore nor an end pointer given, a stray space or newline makes
    // the whole decode fail. The output cannot overflow, as base64 holds fewer bytes than
    // characters.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    out.resize(len);
    return out;
}

// Gives `from` the name `to` unless something has that name already (file_exists then); `from`
// is gone afterwards either way.
std::error_code PlaceNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code result;
    std::error_code ec;
    // link refuses a name that is taken, where a POSIX rename would silently replace the other
    // key.
    if (::link(from.c_str(), to.c_str()) != 0) {
        result = {errno, std::generic_category()};
        if (result == std::errc::operation_not_permitted || result == std::errc::not_supported ||
            result == std::errc::function_not_supported) {
            // A file system without hard links: a rename, when nothing is there.
            if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found)
                result = std::make_error_code(std::errc::file_exists);
            else
                std::filesystem::rename(from, to, result);
        }
    }
    // After a link the file still lives under `to`; after a rename there is nothing left to
    // remove. The separate `ec` keeps this step from overwriting the result.
    std::filesystem::remove(from, ec);
    return result;
}

}  // namespace

SecretStore::SecretStore(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {
    InitSodium();
    // A key being made when the app was ended stays behind in a temporary; it is of no use.
    base::Files::RemoveStaleTemporaries(_keyFile.parent_path(), _keyFile.filename().string());
}

std::filesystem::path SecretStore::KeyFileIn(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / "keystore" / "prefs.key";
}

bool SecretStore::IsSealed(const std::string& text) {
    return text.rfind(Marker, 0) == 0;
}

const std::vector<unsigned char>* SecretStore::Key(bool create) {
    if (!_key.empty()) return &_key;
    std::error_code error;
    auto bytes = base::Files::ReadAllBytes(_keyFile, error);
    if (bytes) {
        const std::size_t size = bytes->size();
        if (size == crypto_secretbox_KEYBYTES) _key.assign(bytes->begin(), bytes->end());
        // The read buffer is wiped whether or not it held a key; the size was saved for the
        // message below.
        sodium_memzero(bytes->data(), size);
        if (!_key.empty()) {
            _problem.clear();
            return &_key;
        }
        _problem = fmt::format("the key file {} holds {} bytes, not a key, and is left as it is",
                               _keyFile.string(), size);
        return nullptr;
    }
    // Only a missing file may lead on to Create. After a permission error, say, a new key would
    // leave the texts sealed with the old one unopenable.
    if (!base::Files::IsMissing(error)) {
        _problem = fmt::format("the key file {} cannot be read ({}) and is left as it is", _keyFile.string(),
                               error.message());
        return nullptr;
    }
    if (!create) {
        _problem = fmt::format("there is no key file {}", _keyFile.string());
        return nullptr;
    }
    return Create();
}

// Reached from Key once the file is known to be missing. _key is set last, so no text is sealed
// with a key that failed to get its name.
const std::vector<unsigned char>* SecretStore::Create() {
    const std::filesystem::path folder = _keyFile.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        _problem = fmt::format("the keystore {} cannot be made ({})", folder.string(), ec.message());
        return nullptr;
    }
    ::chmod(folder.c_str(), 0700);
    std::vector<unsigned char> key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    const auto forget = [&key] { sodium_memzero(key.data(), key.size()); };
    // Written whole with owner-only permissions and flushed, then given its name only if no key
    // file has appeared meanwhile.
    const auto tmp = base::Files::TemporarySibling(_keyFile);
    if (const auto error = base::Files::WriteSynced(tmp, key, base::Files::Existing::Fail, 0600)) {
        forget();
        _problem = fmt::format("the key file {} cannot be written ({})", _keyFile.string(), error.message());
        return nullptr;
    }
    if (const auto error = PlaceNew(tmp, _keyFile)) {
        forget();
        // `false` keeps Key from calling Create again, so the two cannot go round in circles.
        if (error == std::errc::file_exists) return Key(false);  // another writer's key came first
        _problem =
            fmt::format("the key file {} cannot be put in place ({})", _keyFile.string(), error.message());
        return nullptr;
    }
    base::Files::SyncFolder(folder);
    _key = std::move(key);
    _problem.clear();
    return &_key;
}

std::optional<std::string> SecretStore::Seal(const std::string& clear) {
    const auto* key = Key(true);
    if (!key) return std::nullopt;
    // Nonce, MAC, then as many bytes as the clear text: 10 characters give 24 + 16 + 10 = 50
    // bytes, which become 68 in base64. The nonce is random for each call, so sealing the same
    // text twice gives different results.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), nonce,
                          key->data());
    return std::string(Marker) + ToBase64(box);
}

std::optional<std::string> SecretStore::Open(const std::string& sealed) {
    if (!IsSealed(sealed)) return std::nullopt;
    const auto* key = Key(false);
    if (!key) return std::nullopt;
    auto box = FromBase64(sealed.substr(std::string(Marker).size()));
    // An empty clear text still makes 40 bytes. Anything shorter would wrap the unsigned
    // subtraction below round to a huge size.
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::string clear(box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // The MAC is checked here, so a changed byte or another key gives nullopt. Problem() stays
    // empty then, because the key itself was found.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                   box->data() + crypto_secretbox_NONCEBYTES,
                                   box->size() - crypto_secretbox_NONCEBYTES, box->data(), key->data()) != 0)
        return std::nullopt;
    return clear;
}

}  // namespace vexo::project::service
