#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/SessionLine.h"

namespace app {

// A command that cannot run: the session stops with this message and its line number.
class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a session (one command a line) and runs it against the host. Output of `tree` and
// `prefs` goes to `out`, interleaved with the engine log, which also writes to standard output.
class Console {
public:
    Console(Host& host, std::ostream& out, std::ostream& err);

    // Runs every line; returns the exit code (0 unless a command failed).
    int Run(std::istream& in);
    // Runs one command; throws SessionError.
    void Execute(const std::vector<std::string>& words);
    bool Quit() const { return _quit; }

private:
    using Verb = std::function<void(const std::vector<std::string>&)>;
    void Register(const std::string& name, Verb verb) { _verbs[name] = std::move(verb); }
    void RegisterCoreVerbs();
    void RegisterInputVerbs();
    void RegisterDeviceVerbs();

    engine::SceneObject& Resolve(const std::string& path);
    // Presses or releases the object at `path` at the start of the next frame and runs it.
    void PointerVerb(const std::string& path, bool press);
    void RequireArgs(const std::vector<std::string>& w, std::size_t min, std::size_t max, const char* usage);
    static double Seconds(const std::string& text);
    static double NonNegative(const std::string& text, const char* what);
    static int Integer(const std::string& text);

    Host& _host;
    std::ostream& _out;
    std::ostream& _err;
    std::map<std::string, Verb> _verbs;
    bool _quit = false;
};

}  // namespace app
