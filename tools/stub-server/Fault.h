#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stub {

// The requests of the stand-ins that a fault can be set on.
enum class Endpoint { Token, AutoLogin, GetUser, CreateFolder, UpdateFile, PublishWork, Logout, QrLog, Card };

inline constexpr std::array<Endpoint, 9> kEndpoints{
    Endpoint::Token,        Endpoint::AutoLogin,  Endpoint::GetUser,
    Endpoint::CreateFolder, Endpoint::UpdateFile, Endpoint::PublishWork,
    Endpoint::Logout,       Endpoint::QrLog,      Endpoint::Card};

// "token", "autoLogin", ... "card" (the task name for the task API).
const char* EndpointName(Endpoint endpoint);
std::optional<Endpoint> ParseEndpoint(std::string_view name);

// How an endpoint misbehaves.
struct Fault {
    enum class Mode {
        Status,     // answers with the HTTP status `status`
        Malformed,  // answers 200 with a body that is not JSON
        Empty,      // answers 200 with an empty body
        Err,        // answers as usual, but with `text` as the error member ("err", or "error" of the card)
        Delay,      // answers as usual after `seconds`
        Silent,     // never answers (until the server is cleared or stopped, when the connection drops)
        Reset,      // drops the connection halfway through the request's body
    };
    Mode mode = Mode::Status;
    int status = 500;
    std::string text;
    double seconds = 0;
    // Only the nth request to the endpoint after the fault was set (counting from 1); 0: every one.
    int nth = 0;

    // The words that set it: "status 503", "body malformed", "delay 2 nth 3", ...
    std::string ToString() const;
};

struct FaultRule {
    Endpoint endpoint;
    Fault fault;
};

// A parsed value or the reason it could not be parsed.
template <typename T>
class Parsed {
public:
    Parsed(T value) : _value(std::move(value)) {}
    static Parsed Failure(std::string error) { return Parsed(std::move(error), 0); }

    explicit operator bool() const { return _value.has_value(); }
    const T& Value() const { return *_value; }
    const std::string& Error() const { return _error; }

private:
    Parsed(std::string error, int) : _error(std::move(error)) {}
    std::optional<T> _value;
    std::string _error;
};

// The words after "server fault": ENDPOINT MODE [nth K], where MODE is one of
//   status N | body malformed | body empty | err TEXT | delay S | silent | reset
// N is an HTTP status (100-599), S seconds (0-3600, decimals allowed), K a count from 1.
Parsed<FaultRule> ParseFault(const std::vector<std::string>& words);

}  // namespace stub
