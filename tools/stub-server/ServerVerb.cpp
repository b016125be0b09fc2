#include "tools/stub-server/ServerVerb.h"

namespace stub {

std::string FormatStoredFile(const StoredFile& file) {
    return file.path + " " + std::to_string(file.size) + " " + file.sha256;
}

std::string RunServerVerb(StubServer& server, const std::vector<std::string>& words, std::ostream& out) {
    const std::string usage =
        "expected: server account NAME PASSWORD | fault ENDPOINT MODE [nth K] | refuse | "
        "clear | files";
    if (words.empty()) return usage;
    const std::string& verb = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (verb == "account") {
        if (rest.size() != 2 || rest[0].empty()) return "expected: server account NAME PASSWORD";
        server.AddAccount(rest[0], rest[1]);
        return "";
    }
    if (verb == "fault") {
        const auto rule = ParseFault(rest);
        if (!rule) return rule.Error();
        server.SetFault(rule.Value());
        return "";
    }
    if (!rest.empty() && (verb == "refuse" || verb == "clear" || verb == "files"))
        return "server " + verb + " takes no arguments";
    if (verb == "refuse") {
        server.Refuse();
        return "";
    }
    if (verb == "clear") {
        server.Clear();
        return "";
    }
    if (verb == "files") {
        for (const auto& file : server.Files()) out << FormatStoredFile(file) << '\n';
        return "";
    }
    return "unknown server command \"" + verb + "\" (" + usage + ")";
}

}  // namespace stub
