#include "shell/project/service/SecretStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"

namespace vexo::project::service {
namespace {

void InitSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::vector<unsigned char>> FromBase64(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    std::size_t len = 0;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    out.resize(len);
    return out;
}

}  // namespace

SecretStore::SecretStore(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {
    InitSodium();
}

std::filesystem::path SecretStore::KeyFileIn(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / "keystore" / "prefs.key";
}

bool SecretStore::IsSealed(const std::string& text) {
    return text.rfind(Marker, 0) == 0;
}

const std::vector<unsigned char>* SecretStore::Key(bool create) {
    if (!_key.empty()) return &_key;
    if (auto bytes = base::Files::ReadAllBytes(_keyFile);
        bytes && bytes->size() == crypto_secretbox_KEYBYTES) {
        _key.assign(bytes->begin(), bytes->end());
        return &_key;
    }
    if (!create) return nullptr;
    std::error_code ec;
    std::filesystem::create_directories(_keyFile.parent_path(), ec);
    ::chmod(_keyFile.parent_path().c_str(), 0700);
    std::vector<unsigned char> key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // Written once with owner-only permissions, then renamed into place.
    const auto tmp = base::Files::TemporarySibling(_keyFile);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return nullptr;
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    std::filesystem::rename(tmp, _keyFile, ec);
    if (!written || ec) {
        std::filesystem::remove(tmp, ec);
        sodium_memzero(key.data(), key.size());
        return nullptr;
    }
    _key = std::move(key);
    return &_key;
}

std::string SecretStore::Seal(const std::string& clear) {
    const auto* key = Key(true);
    if (!key) throw std::runtime_error("the app's key for stored passwords cannot be written");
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
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::string clear(box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                   box->data() + crypto_secretbox_NONCEBYTES,
                                   box->size() - crypto_secretbox_NONCEBYTES, box->data(), key->data()) != 0)
        return std::nullopt;
    return clear;
}

}  // namespace vexo::project::service
