#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vexo::project::service {

// The reply of the token endpoint. Of it only the two tokens are used.
struct TokenData {
    std::string AccessToken;   // "access_token"
    std::string TokenType;     // "token_type"
    std::string RefreshToken;  // "refresh_token"
    int ExpiresIn = 0;         // "expires_in"
    std::string Scope;         // "scope"

    // A member that is missing or null reads as empty (0); one of the wrong type is an error.
    static TokenData FromJson(const nlohmann::json& json);
};

// The envelope of a task reply.
struct ResponseData {
    std::string Err;                                 // "err": a text, or a number read as its text
    std::string Msg;                                 // "msg"
    nlohmann::json Data = nlohmann::json::object();  // "data"
};

// The user's details, from the data of a getUser reply.
struct UserData {
    std::string Account;   // "account"
    std::string Nickname;  // "nickname"
    std::string Level;     // "level"

    static UserData FromJson(const nlohmann::json& data);
};

namespace json {

// The deepest a reply may nest its arrays and objects; no reply of the server comes near it.
inline constexpr int kMaxDepth = 32;

// Parses a reply body. Throws std::runtime_error naming where it stops being JSON, or saying that
// it nests deeper than kMaxDepth levels (and nothing of the body itself, which may hold a token).
nlohmann::json Parse(const std::string& text);
// The member `name` of an object as a text: a text as it is, a number or boolean as its JSON
// text, empty when missing or null. Throws std::runtime_error for an object or an array, and
// when `json` is not an object.
std::string Text(const nlohmann::json& json, const char* name);
// The text member `name`, which must be there. Throws std::runtime_error when it is missing or
// not a text.
std::string RequiredText(const nlohmann::json& json, const char* name);
// The text member `name` as an address for the browser: "http://" or "https://" (in any letter
// case) and more, without white space or control characters. Throws std::runtime_error for
// anything else (a "javascript:" address, a bare path) and as RequiredText does.
std::string RequiredWebAddress(const nlohmann::json& json, const char* name);

}  // namespace json
}  // namespace vexo::project::service
