#include <string>
#include <vector>

#include "app/ConsoleVerbs.h"
#include "tools/stub-server/ServerVerb.h"
#include "tools/stub-server/StubServer.h"

namespace app {
namespace {

// Runs `server <sub> <args>` on the host's stand-in.
void RunOnStub(Host& host, std::ostream& out, const std::string& sub, const VerbArgs& a) {
    auto* server = host.Stub();
    if (!server) throw SessionError("server " + sub + " needs the stand-in servers: start vexo with --stub");
    std::vector<std::string> words{sub};
    for (std::size_t i = 0; i < a.Size(); ++i) words.push_back(a.Text(i));
    const std::string error = stub::RunServerVerb(*server, words, out);
    out.flush();
    if (!error.empty()) throw SessionError(error);
}

}  // namespace

void AddServerVerbs(VerbTable& table, Host& host, std::ostream& out) {
    struct Row {
        const char* sub;
        const char* params;
        const char* summary;
        std::size_t minArgs, maxArgs;
    };
    const Row rows[] = {
        {"account", "NAME PASSWORD", "adds or replaces an account of the stand-in (--stub)", 2, 2},
        {"fault", "ENDPOINT MODE [nth K]",
         "makes an endpoint fail until server clear: MODE is status N, body malformed|empty, err TEXT, "
         "delay S, silent or reset",
         2, 5},
        {"refuse", "", "the stand-in stops listening until server clear", 0, 0},
        {"clear", "", "removes every fault; a refusing stand-in listens again", 0, 0},
        {"files", "", "prints every file the stand-in stored: path, size, SHA-256", 0, 0},
    };
    for (const auto& row : rows) {
        const std::string sub = row.sub;
        table.Add({"server " + sub, row.params, row.summary, row.minArgs, row.maxArgs,
                   [&host, &out, sub](const VerbArgs& a) { RunOnStub(host, out, sub, a); }});
    }
}

}  // namespace app
