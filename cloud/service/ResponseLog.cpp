#include "cloud/service/ResponseLog.h"

#include <cctype>

#include <fmt/format.h>

namespace vexo::project::service {
namespace {

constexpr std::string_view kMask = "***";

bool IsTokenName(std::string_view name) {
    constexpr std::string_view suffix = "token";
    if (name.size() < suffix.size()) return false;
    const auto tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    return true;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsScalarChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
}

// The end (one past the closing quote) of the string literal starting at `at`.
std::size_t StringEnd(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// The body as it goes into the log: whole when short, else its head (cut between two UTF-8
// characters) and the size of the whole.
std::string BodyForLog(const web::Response& response) {
    const std::string_view text(reinterpret_cast<const char*>(response.body.data()), response.body.size());
    if (text.size() <= kLoggedBodyBytes) return MaskTokens(text);
    std::size_t cut = kLoggedBodyBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return MaskTokens(text.substr(0, cut)) + fmt::format("... ({} bytes in all)", text.size());
}

}  // namespace

std::string MaskTokens(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string_view lastString;  // the latest string literal, while it may still be a key
    bool maskNext = false;        // the next value belongs to a token-like key
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c)) {
            out += c;
            ++i;
        } else if (c == '"') {
            const std::size_t end = StringEnd(text, i);
            const std::string_view literal = text.substr(i, end - i);
            if (maskNext) {
                out += '"';
                out += kMask;
                out += '"';
                lastString = {};
            } else {
                out += literal;
                lastString = literal.size() >= 2 ? literal.substr(1, literal.size() - 2) : std::string_view();
            }
            maskNext = false;
            i = end;
        } else if (c == ':' && lastString.data() != nullptr) {
            maskNext = IsTokenName(lastString);
            lastString = {};
            out += c;
            ++i;
        } else if (maskNext && IsScalarChar(c)) {
            std::size_t end = i;
            while (end < text.size() && IsScalarChar(text[end])) ++end;
            const std::string_view scalar = text.substr(i, end - i);
            out += scalar == "null" ? scalar : kMask;
            maskNext = false;
            i = end;
        } else {
            out += c;
            lastString = {};
            maskNext = false;
            ++i;
        }
    }
    return out;
}

std::string ResponseMessage(const web::Response& response) {
    const bool networkError =
        response.result == web::Result::ConnectionError || response.result == web::Result::Aborted;
    const bool httpError = response.result == web::Result::ProtocolError;
    std::string line = response.url + "\n";
    line += fmt::format("responseCode: <color={0}>{1}</color>, text: <color=#FFFFFF>{2}</color>\n",
                        response.responseCode == 200 ? "#00FF00" : "#FF0000", response.responseCode,
                        BodyForLog(response));
    line += fmt::format("isDone: {0}\n", BoolText(true));
    line += fmt::format("isNetworkError: {0}\n", BoolText(networkError));
    line += fmt::format("isHttpError: {0}\n", BoolText(httpError));
    line += "error: " + response.error + "\n";
    return line;
}

}  // namespace vexo::project::service
