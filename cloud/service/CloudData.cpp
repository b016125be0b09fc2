/*
 * Turns the server's JSON replies into plain structs and checks each member's type on the way.
 * Parse reads the body, and the FromJson functions and the json readers then take single members
 * from the result. Text is lenient and converts numbers and booleans, while RequiredText and the
 * token reader accept only texts. Errors are std::runtime_error with messages that name the member
 * but not its value, since callers log them.
 */
#include "cloud/service/CloudData.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace vexo::project::service {
namespace json {

nlohmann::json Parse(const std::string& text) {
    // Refused while it is read: copying or writing out a deeper value would recurse once a level.
    const nlohmann::json::parser_callback_t depthCheck = [](int depth, nlohmann::json::parse_event_t,
                                                            const nlohmann::json&) {
        // The exception is no parse_error, so it passes the handler below with its own message.
        // Returning true keeps the value that was read.
        if (depth > kMaxDepth)
            throw std::runtime_error("the reply nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthCheck);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's own message quotes the input near the error, so only the byte position is
        // passed on.
        throw std::runtime_error("the reply is not valid JSON (it stops being JSON at byte " +
                                 std::to_string(e.byte) + ")");
    }
}

std::string RequiredWebAddress(const nlohmann::json& json, const char* name) {
    std::string address = RequiredText(json, name);
    const auto schemeEnd = address.find("://");
    std::string scheme = address.substr(0, schemeEnd == std::string::npos ? 0 : schemeEnd);
    // Lowers only the copy used for comparing; the address is returned as it was sent. The cast is
    // needed because tolower is undefined for negative values.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = (scheme == "http" || scheme == "https") && address.size() > schemeEnd + 3;
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        // Compared as unsigned, so bytes from 128 up, as in UTF-8 text, pass; as negative chars
        // they would count as control characters.
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    if (!web || !plain)
        throw std::runtime_error(std::string("the reply's \"") + name +
                                 "\" is not an http:// or https:// address the browser can open");
    return address;
}

std::string Text(const nlohmann::json& json, const char* name) {
    if (!json.is_object())
        throw std::runtime_error(std::string("the reply is not a JSON object (reading \"") + name + "\")");
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    // dump writes the JSON form, so 0 becomes "0" and true becomes "true".
    if (it->is_number() || it->is_boolean()) return it->dump();
    throw std::runtime_error(std::string("the reply's \"") + name + "\" is not a text");
}

std::string RequiredText(const nlohmann::json& json, const char* name) {
    if (!json.is_object())
        throw std::runtime_error(std::string("the reply is not a JSON object (reading \"") + name + "\")");
    const auto it = json.find(name);
    if (it == json.end() || it->is_null())
        throw std::runtime_error(std::string("the reply has no \"") + name + "\"");
    // Unlike Text, refuses a number or boolean. An empty text passes.
    if (!it->is_string()) throw std::runtime_error(std::string("the reply's \"") + name + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace json

namespace {

// The caller has already checked that the reply is an object.
std::string TokenText(const nlohmann::json& reply, const char* name) {
    const auto it = reply.find(name);
    if (it == reply.end() || it->is_null()) return "";
    if (!it->is_string())
        throw std::runtime_error(std::string("the token reply's \"") + name + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

TokenData TokenData::FromJson(const nlohmann::json& reply) {
    if (!reply.is_object()) throw std::runtime_error("the token reply is not a JSON object");
    TokenData data;
    data.AccessToken = TokenText(reply, "access_token");
    data.TokenType = TokenText(reply, "token_type");
    data.RefreshToken = TokenText(reply, "refresh_token");
    data.Scope = TokenText(reply, "scope");
    const auto expires = reply.find("expires_in");
    if (expires != reply.end() && !expires->is_null()) {
        // Refuses every number written as a fraction, even 3600.0.
        if (!expires->is_number_integer())
            throw std::runtime_error("the token reply's \"expires_in\" is not a whole number");
        const auto value = expires->get<long long>();
        // Compared as long long before the cast, so 3000000000 is an error and not a wrapped int.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw std::runtime_error("the token reply's \"expires_in\" is out of range");
        data.ExpiresIn = static_cast<int>(value);
    }
    return data;
}

UserData UserData::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the user data is not a JSON object");
    // The values are matched by position, so their order must follow the members of UserData. A
    // level sent as the number 3 reads as "3".
    return UserData{json::Text(data, "account"), json::Text(data, "nickname"), json::Text(data, "level")};
}

}  // namespace vexo::project::service
