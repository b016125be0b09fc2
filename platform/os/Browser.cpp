#include "os/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "rx/Subject.h"

extern char** environ;

namespace os {
namespace {

struct BrowserState {
    std::vector<std::string> opened;
    rx::Subject<std::string> onOpened;
    std::string opener;
};

BrowserState& Current() {
    return engine::Engine::Current().Static<BrowserState>();
}

// Starts `program url` without a shell; a detached thread reaps it.
void HandOff(const std::string& program, const std::string& url) {
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        base::Log::Warning(fmt::format("Browser: could not start {}: {}", program, std::strerror(rc)));
        return;
    }
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

// "http://..." or "https://..." (the scheme in any letter case) with something after it.
bool IsWebAddress(const std::string& url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        if (same) return true;
    }
    return false;
}

}  // namespace

void Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        base::Log::Warning(fmt::format("Browser: only http and https addresses are opened, not \"{}\"", url));
        return;
    }
    auto& state = Current();
    state.opened.push_back(url);
    if (!state.opener.empty()) HandOff(state.opener, url);
    state.onOpened.OnNext(url);
}

const std::vector<std::string>& Browser::OpenedUrls() {
    return Current().opened;
}

rx::Observable<std::string> Browser::OnOpened() {
    return Current().onOpened.AsObservable();
}

void Browser::SetDesktopOpener(std::string program) {
    Current().opener = std::move(program);
}

}  // namespace os
