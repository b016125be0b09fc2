#pragma once

#include <sstream>
#include <string>

#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/SessionLine.h"
#include "engine/SceneObject.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace testing_support {

// The whole app in-process, on a fresh data folder, driven like the console drives it:
//   AppHarness app;  app.Run("wait 3");  app.Run("tap Start/Canvas/StartView/StartButton");
// Run throws app::SessionError as the console would report it. Output of tree/prefs goes to Out().
class AppHarness {
public:
    explicit AppHarness(app::HostOptions options = Defaults()) : _host(WithData(std::move(options))) {
        _host.Boot();
    }
    static app::HostOptions Defaults() {
        app::HostOptions o;
        o.assetsPath = TestEngine::AssetsPath();
        return o;
    }

    app::Host& Host() { return _host; }
    engine::Engine& Engine() { return _host.Engine(); }
    const std::filesystem::path& DataPath() const { return _data.Path(); }

    void Run(const std::string& line) { _console.Execute(app::SplitSessionLine(line)); }
    std::string Out() const { return _out.str(); }
    void ClearOut() { _out.str(""); }
    // How many popups of this template are alive under the Popups root.
    int PopupCount(const std::string& templateName) {
        auto* root = Engine().Scenes().PersistentScene().FindRoot("Popups");
        int n = 0;
        if (root)
            for (auto* c : root->Children()) n += c->Name() == templateName ? 1 : 0;
        return n;
    }
    // The text of `tree PATH`.
    std::string Tree(const std::string& path) {
        ClearOut();
        Run("tree " + path);
        return Out();
    }

private:
    app::HostOptions WithData(app::HostOptions o) {
        o.dataPath = _data.Path();
        return o;
    }
    TempDir _data;
    app::Host _host;
    std::ostringstream _out, _err;
    app::Console _console{_host, _out, _err};
};

// The defaults with the host's loopback stand-in (--stub): started on 127.0.0.1 at boot, every
// server region pointed at it, kept across restarts.
inline app::HostOptions WithStub() {
    auto o = AppHarness::Defaults();
    o.stub = true;
    return o;
}

}  // namespace testing_support
