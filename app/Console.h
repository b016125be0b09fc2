#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/SessionError.h"
#include "app/VerbTable.h"

namespace app {

// Reads a session (one command a line) and runs it against the host. Output of `tree`, `prefs`
// and `help` goes to `out`, interleaved with the engine log, which also writes to standard output.
class Console {
public:
    Console(Host& host, std::ostream& out, std::ostream& err);

    // Runs every line; returns the exit code (0 unless a command failed).
    int Run(std::istream& in);
    // Runs one command; throws SessionError.
    void Execute(const std::vector<std::string>& words);
    bool Quit() const { return _quit; }
    const VerbTable& Verbs() const { return _verbs; }

private:
    Host& _host;
    std::ostream& _out;
    std::ostream& _err;
    VerbTable _verbs;
    bool _quit = false;
};

}  // namespace app
