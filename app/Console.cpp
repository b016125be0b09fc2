#include "app/Console.h"

#include <cmath>
#include <sstream>

#include "app/ObjectPath.h"
#include "app/TreePrinter.h"
#include "base/Log.h"
#include "base/WallClock.h"
#include "engine/MicrophoneFeed.h"
#include "engine/PlayerPrefs.h"
#include "os/DeviceSettings.h"
#include "os/Permission.h"
#include "render/ScreenshotFile.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace app {

Console::Console(Host& host, std::ostream& out, std::ostream& err) : _host(host), _out(out), _err(err) {
    RegisterCoreVerbs();
    RegisterInputVerbs();
    RegisterDeviceVerbs();
}

double Console::Seconds(const std::string& text) {
    return NonNegative(text, "a number of seconds");
}

double Console::NonNegative(const std::string& text, const char* what) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(v) || v < 0)
        throw SessionError("'" + text + "' is not " + what);
    return v;
}

int Console::Integer(const std::string& text) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size()) throw SessionError("'" + text + "' is not a whole number");
    return v;
}

void Console::RequireArgs(const std::vector<std::string>& w, std::size_t min, std::size_t max,
                          const char* usage) {
    const std::size_t n = w.size() - 1;
    if (n < min || n > max) throw SessionError(std::string("usage: ") + usage);
}

engine::SceneObject& Console::Resolve(const std::string& path) {
    std::string why;
    auto* o = ResolvePath(_host.Engine(), path, why);
    if (!o) throw SessionError("no live object at '" + path + "': " + why);
    return *o;
}

void Console::RegisterCoreVerbs() {
    Register("wait", [this](const auto& w) {
        RequireArgs(w, 1, 1, "wait SECONDS");
        _host.RunSeconds(Seconds(w[1]));
    });
    Register("frames", [this](const auto& w) {
        RequireArgs(w, 1, 1, "frames N");
        const int n = Integer(w[1]);
        if (n < 0) throw SessionError("frames expects a count of 0 or more");
        _host.RunFrames(n);
    });
    Register("until-log", [this](const auto& w) {
        RequireArgs(w, 1, 2, "until-log TEXT [SECONDS]");
        const std::string text = w[1];
        const double limit = w.size() > 2 ? Seconds(w[2]) : 30.0;
        bool seen = false;
        base::ScopedLogSink sink([&](base::LogType type, const std::string& line) {
            if (type != base::LogType::Trace &&
                base::Log::Decorate(type, line).find(text) != std::string::npos)
                seen = true;
        });
        if (_host.Paused())
            throw SessionError("until-log while the app is suspended (pause on) never sees a line");
        const double end = _host.Engine().GetTime().unscaledTime() + limit;
        while (!seen && _host.Engine().GetTime().unscaledTime() < end - 1e-9 && !_host.QuitRequested())
            _host.RunFrame();
        if (!seen) {
            const std::string within = w.size() > 2 ? w[2] + " s" : "30 s";
            throw SessionError("no log line containing \"" + text + "\" within " + within);
        }
    });
    Register("scene", [this](const auto& w) {
        RequireArgs(w, 1, 1, "scene NAME");
        _host.App().ChangeScene(w[1]);
    });
    Register("tree", [this](const auto& w) {
        RequireArgs(w, 0, 1, "tree [PATH]");
        if (w.size() == 1) {
            PrintWholeTree(_out, _host.Engine());
        } else if (auto* scene = _host.Engine().Scenes().GetSceneByName(w[1])) {
            PrintScene(_out, *scene);
        } else {
            PrintTree(_out, Resolve(w[1]));
        }
        _out.flush();
    });
    Register("prefs", [this](const auto& w) {
        auto& prefs = _host.Engine().Prefs();
        if (w.size() == 1) {
            for (const auto& key : prefs.Keys())
                _out << key << " = " << (_host.App().IsSecretPref(key) ? "\"********\"" : prefs.Describe(key))
                     << '\n';
            _out.flush();
            return;
        }
        const std::string& sub = w[1];
        if (sub == "set") {
            RequireArgs(w, 3, 3, "prefs set KEY TEXT");
            prefs.SetString(w[2], w[3]);
        } else if (sub == "int") {
            RequireArgs(w, 3, 3, "prefs int KEY N");
            prefs.SetInt(w[2], Integer(w[3]));
        } else if (sub == "delete") {
            RequireArgs(w, 2, 2, "prefs delete KEY");
            prefs.DeleteKey(w[2]);
        } else {
            throw SessionError("usage: prefs | prefs set KEY TEXT | prefs int KEY N | prefs delete KEY");
        }
    });
    Register("screenshot", [this](const auto& w) {
        RequireArgs(w, 1, 1, "screenshot FILE.png");
        const std::filesystem::path file = w[1];
        if (file.extension() != ".png")
            throw SessionError("screenshot writes a .png file, not '" + w[1] + "'");
        if (!render::WriteScreenshotPng(_host.Engine(), file))
            throw SessionError("could not write '" + w[1] + "'");
    });
    Register("restart", [this](const auto& w) {
        RequireArgs(w, 0, 0, "restart");
        _host.Restart();
    });
    Register("quit", [this](const auto& w) {
        RequireArgs(w, 0, 0, "quit");
        _quit = true;
    });
    Register("focus", [this](const auto& w) {
        RequireArgs(w, 1, 1, "focus gained|lost");
        if (w[1] != "gained" && w[1] != "lost") throw SessionError("usage: focus gained|lost");
        _host.Engine().QueueFocus(w[1] == "gained");
        _host.RunFrame();
    });
    Register("pause", [this](const auto& w) {
        RequireArgs(w, 1, 1, "pause on|off");
        if (w[1] != "on" && w[1] != "off") throw SessionError("usage: pause on|off");
        _host.SetPaused(w[1] == "on");
    });
    Register("clock", [this](const auto& w) {
        RequireArgs(w, 2, 2, "clock set ISO-TIME | clock advance SECONDS");
        auto& clock = _host.Device().Clock();
        if (w[1] == "set") {
            auto t = base::WallClock::ParseTime(w[2]);
            if (!t) throw SessionError("'" + w[2] + "' is not a time like 2027-01-01T08:00:00");
            clock.Set(*t);
        } else if (w[1] == "advance") {
            std::size_t used = 0;
            double s = 0;
            try {
                s = std::stod(w[2], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != w[2].size() || !std::isfinite(s))
                throw SessionError("'" + w[2] + "' is not a number of seconds");
            clock.Advance(base::TimeSpan::FromSeconds(s));
        } else {
            throw SessionError("usage: clock set ISO-TIME | clock advance SECONDS");
        }
    });
}

void Console::PointerVerb(const std::string& path, bool press) {
    auto& object = Resolve(path);
    auto& events = ui::EventSystem::Instance();
    if (press) {
        if (auto why = events.WhyNotInteractable(object))
            throw SessionError("cannot press '" + path + "': " + *why);
    }
    engine::Ref<engine::SceneObject> ref(object);
    bool done = false;
    _host.Engine().Post(engine::Phase::Input, [ref, press, &done] {
        if (auto* o = ref.Get())
            done = press ? ui::EventSystem::Instance().Press(*o) : ui::EventSystem::Instance().Release(*o);
    });
    _host.RunFrame();
    if (!done) throw SessionError(std::string("could not ") + (press ? "press '" : "release '") + path + "'");
}

void Console::RegisterInputVerbs() {
    Register("press", [this](const auto& w) {
        RequireArgs(w, 1, 1, "press PATH");
        PointerVerb(w[1], true);
    });
    Register("release", [this](const auto& w) {
        RequireArgs(w, 1, 1, "release PATH");
        PointerVerb(w[1], false);
    });
    Register("tap", [this](const auto& w) {
        RequireArgs(w, 1, 1, "tap PATH");
        PointerVerb(w[1], true);
        PointerVerb(w[1], false);
    });
    Register("hold", [this](const auto& w) {
        RequireArgs(w, 2, 2, "hold PATH SECONDS");
        const double seconds = Seconds(w[2]);
        PointerVerb(w[1], true);
        _host.RunSeconds(seconds);
        PointerVerb(w[1], false);
    });
    Register("type", [this](const std::vector<std::string>& w) {
        RequireArgs(w, 2, 2, "type PATH TEXT");
        auto& object = Resolve(w[1]);
        auto* field = object.GetComponent<ui::InputField>();
        if (!field) throw SessionError("'" + w[1] + "' has no input field");
        if (auto why = ui::EventSystem::Instance().WhyNotInteractable(object))
            throw SessionError("cannot type into '" + w[1] + "': " + *why);
        engine::Ref<ui::InputField> ref(field);
        const std::string text = w[2];
        _host.Engine().Post(engine::Phase::Input, [ref, text] {
            if (auto* f = ref.Get()) f->EnterText(text);
        });
        _host.RunFrame();
    });
    Register("key", [this](const auto& w) {
        RequireArgs(w, 1, 1, "key back");
        if (w[1] != "back") throw SessionError("usage: key back");
        auto& input = _host.Engine().GetInput();
        input.QueueKey(engine::KeyCode::Escape, true);
        _host.RunFrame();
        input.QueueKey(engine::KeyCode::Escape, false);
    });
    Register("touch", [this](const auto& w) {
        RequireArgs(w, 4, 4, "touch down|move|up ID X Y");
        engine::TouchPhase phase;
        if (w[1] == "down")
            phase = engine::TouchPhase::Began;
        else if (w[1] == "move")
            phase = engine::TouchPhase::Moved;
        else if (w[1] == "up")
            phase = engine::TouchPhase::Ended;
        else
            throw SessionError("usage: touch down|move|up ID X Y");
        const int id = Integer(w[2]);
        const glm::vec2 pos(static_cast<float>(Integer(w[3])), static_cast<float>(Integer(w[4])));
        _host.Engine().GetInput().QueueTouch(id, phase, pos);
        _host.RunFrame();
    });
}

void Console::RegisterDeviceVerbs() {
    Register("mic", [this](const std::vector<std::string>& w) {
        const char* usage = "mic silence | mic tone HZ DBFS | mic file WAV | mic blow SECONDS";
        if (w.size() < 2) throw SessionError(std::string("usage: ") + usage);
        auto& feed = engine::MicrophoneFeed::Of(_host.Device());
        if (w[1] == "silence" && w.size() == 2) {
            feed.Silence();
        } else if (w[1] == "tone" && w.size() == 4) {
            const double hz = NonNegative(w[2], "a frequency in Hz");
            std::size_t used = 0;
            double dbfs = 0;
            try {
                dbfs = std::stod(w[3], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != w[3].size() || dbfs > 0)
                throw SessionError("'" + w[3] + "' is not a level in dBFS (0 or less)");
            feed.Tone(hz, dbfs);
        } else if (w[1] == "file" && w.size() == 3) {
            if (!feed.File(w[2])) throw SessionError("'" + w[2] + "' is not a readable 16-bit PCM WAV file");
        } else if (w[1] == "blow" && w.size() == 3) {
            feed.Blow(Seconds(w[2]));
        } else {
            throw SessionError(std::string("usage: ") + usage);
        }
    });
    Register("os", [this](const std::vector<std::string>& w) {
        RequireArgs(w, 2, 2, "os grant|deny camera|microphone|gallery-read|gallery-write");
        const auto permission = os::ParseSessionName(w[2]);
        if ((w[1] != "grant" && w[1] != "deny") || !permission)
            throw SessionError("usage: os grant|deny camera|microphone|gallery-read|gallery-write");
        auto& settings = os::DeviceSettings::Of(_host.Device());
        if (w[1] == "grant")
            settings.Grant(*permission);
        else
            settings.Deny(*permission);
    });
}

void Console::Execute(const std::vector<std::string>& words) {
    if (words.empty()) return;
    auto it = _verbs.find(words[0]);
    if (it == _verbs.end()) throw SessionError("unknown command '" + words[0] + "'");
    it->second(words);
}

int Console::Run(std::istream& in) {
    std::string line;
    int number = 0;
    while (!_quit && !_host.QuitRequested() && std::getline(in, line)) {
        ++number;
        try {
            Execute(SplitSessionLine(line));
        } catch (const SessionError& e) {
            _err << "vexo: session line " << number << ": " << e.what() << std::endl;
            return 1;
        } catch (const std::invalid_argument& e) {
            _err << "vexo: session line " << number << ": " << e.what() << std::endl;
            return 1;
        } catch (const std::exception& e) {
            _err << "vexo: session line " << number << ": " << e.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace app
