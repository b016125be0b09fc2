/*
 * Turns form fields and URLs into the text that libcurl or a log line needs. The functions share
 * no state; form encoding borrows the caller's easy handle for escaping, while the others work on
 * the text alone.
 */
#include "web/UrlText.h"

#include <fmt/format.h>

#include "web/CurlHandles.h"

namespace web {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string Escape(CURL* easy, const std::string& text) {
    // An empty text passes length 0, for which libcurl calls strlen; the terminator behind data()
    // makes that 0 too. A null result becomes an empty string.
    const CurlString escaped(curl_easy_escape(easy, text.data(), static_cast<int>(text.size())));
    return escaped ? std::string(escaped.get()) : std::string();
}

bool IsFileUrl(std::string_view url) {
    if (url.size() < kFileScheme.size()) return false;
    for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
        const char c = url[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kFileScheme[i]) return false;
    }
    return true;
}

bool NeedsEscapeInFilePath(unsigned char c) {
    return c <= 0x20 || c >= 0x7f || c == '#' || c == '?';
}

}  // namespace

std::string EncodeForm(CURL* easy, const std::vector<FormField>& fields) {
    std::string encoded;
    for (const auto& field : fields) {
        // After the first field the text holds at least '=', so even a field with an empty name
        // and value is followed by a separator.
        if (!encoded.empty()) encoded += '&';
        encoded += Escape(easy, field.name);
        encoded += '=';
        encoded += Escape(easy, field.value);
    }
    return encoded;
}

std::string NormaliseFileUrl(std::string_view url) {
    if (!IsFileUrl(url)) return std::string(url);
    std::string normalised(url.substr(0, kFileScheme.size()));
    for (const char c : url.substr(kFileScheme.size())) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscapeInFilePath(byte))
            normalised += fmt::format("%{:02X}", byte);
        else
            normalised += c;
    }
    return normalised;
}

std::string UrlForLog(std::string_view url) {
    std::string_view rest = url;
    std::string prefix;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        prefix = std::string(rest.substr(0, scheme + 3));
        rest.remove_prefix(scheme + 3);
        const auto authorityEnd = rest.find_first_of("/?#");
        // The last '@' before the path ends the user information: after the scheme,
        // u:p@q@host/a?k=1 is cut to host/a. An '@' further on belongs to the path or query.
        const auto at = rest.substr(0, authorityEnd).rfind('@');
        if (at != std::string_view::npos) rest.remove_prefix(at + 1);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    return prefix + std::string(rest);
}

}  // namespace web
