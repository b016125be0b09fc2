#include "tools/stub-server/Fault.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace stub {
namespace {

std::string EndpointList() {
    std::string list;
    for (const Endpoint e : kEndpoints) list += (list.empty() ? "" : ", ") + std::string(EndpointName(e));
    return list;
}

std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    const auto [at, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || at != end || word.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(const std::string& word) {
    if (word.empty() || word.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatSeconds(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

const char* EndpointName(Endpoint endpoint) {
    switch (endpoint) {
        case Endpoint::Token:
            return "token";
        case Endpoint::AutoLogin:
            return "autoLogin";
        case Endpoint::GetUser:
            return "getUser";
        case Endpoint::CreateFolder:
            return "createFolder";
        case Endpoint::UpdateFile:
            return "updateFile";
        case Endpoint::PublishWork:
            return "publishWork";
        case Endpoint::Logout:
            return "logout";
        case Endpoint::QrLog:
            return "qrLog";
        case Endpoint::Card:
            return "card";
    }
    return "?";
}

std::optional<Endpoint> ParseEndpoint(std::string_view name) {
    for (const Endpoint e : kEndpoints)
        if (name == EndpointName(e)) return e;
    return std::nullopt;
}

std::string Fault::ToString() const {
    std::string words;
    switch (mode) {
        case Mode::Status:
            words = "status " + std::to_string(status);
            break;
        case Mode::Malformed:
            words = "body malformed";
            break;
        case Mode::Empty:
            words = "body empty";
            break;
        case Mode::Err:
            words = "err " + text;
            break;
        case Mode::Delay:
            words = "delay " + FormatSeconds(seconds);
            break;
        case Mode::Silent:
            words = "silent";
            break;
        case Mode::Reset:
            words = "reset";
            break;
    }
    if (nth > 0) words += " nth " + std::to_string(nth);
    return words;
}

Parsed<FaultRule> ParseFault(const std::vector<std::string>& words) {
    using Result = Parsed<FaultRule>;
    const std::string usage =
        "server fault ENDPOINT status N|body malformed|body empty|err TEXT|delay S|silent|reset [nth K]";
    if (words.size() < 2) return Result::Failure("expected: " + usage);
    const auto endpoint = ParseEndpoint(words[0]);
    if (!endpoint)
        return Result::Failure("unknown endpoint \"" + words[0] + "\" (one of " + EndpointList() + ")");

    Fault fault;
    std::size_t next = 2;
    const std::string& mode = words[1];
    // The word after a mode that takes one.
    const auto argument = [&]() -> const std::string* {
        if (words.size() < 3) return nullptr;
        next = 3;
        return &words[2];
    };
    if (mode == "status") {
        const std::string* word = argument();
        const auto status = word ? ParseInt(*word) : std::nullopt;
        if (!status || *status < 100 || *status > 599)
            return Result::Failure("status needs an HTTP status from 100 to 599" +
                                   (word ? ", not \"" + *word + "\"" : std::string()));
        fault.mode = Fault::Mode::Status;
        fault.status = *status;
    } else if (mode == "body") {
        const std::string* word = argument();
        if (word && *word == "malformed")
            fault.mode = Fault::Mode::Malformed;
        else if (word && *word == "empty")
            fault.mode = Fault::Mode::Empty;
        else
            return Result::Failure("body is followed by malformed or empty" +
                                   (word ? ", not \"" + *word + "\"" : std::string()));
    } else if (mode == "err") {
        const std::string* word = argument();
        if (!word) return Result::Failure("err needs the text of the error member");
        fault.mode = Fault::Mode::Err;
        fault.text = *word;
    } else if (mode == "delay") {
        const std::string* word = argument();
        const auto seconds = word ? ParseSeconds(*word) : std::nullopt;
        if (!seconds || *seconds > 3600)
            return Result::Failure("delay needs seconds from 0 to 3600" +
                                   (word ? ", not \"" + *word + "\"" : std::string()));
        fault.mode = Fault::Mode::Delay;
        fault.seconds = *seconds;
    } else if (mode == "silent") {
        fault.mode = Fault::Mode::Silent;
    } else if (mode == "reset") {
        fault.mode = Fault::Mode::Reset;
    } else {
        return Result::Failure("unknown fault \"" + mode +
                               "\" (one of status, body, err, delay, silent, reset)");
    }

    if (next < words.size()) {
        if (words[next] != "nth" || next + 2 != words.size()) {
            if (words[next] == "nth") return Result::Failure("nth needs a count from 1");
            return Result::Failure("unexpected \"" + words[next] + "\" (expected: " + usage + ")");
        }
        const auto nth = ParseInt(words[next + 1]);
        if (!nth || *nth < 1)
            return Result::Failure("nth needs a count from 1, not \"" + words[next + 1] + "\"");
        fault.nth = *nth;
    }
    return FaultRule{*endpoint, fault};
}

}  // namespace stub
