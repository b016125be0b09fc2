/*
 * Builds the host's options from the command line. Defaults go in first, then the arguments are
 * walked from left to right, so the last of a repeated flag wins, and finally both folders are
 * made absolute. Bad input leaves as std::invalid_argument. The help and version flags only set a
 * field: parsing goes on, and a bad argument after them still throws.
 */
#include "app/HostOptions.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "app/ParseNumber.h"
#include "app/SessionLine.h"

namespace app {
namespace {

// Tries XDG_DATA_HOME, then HOME, then the current folder. A variable that is set but empty counts
// as unset; without that test the path would become relative. With HOME=/home/u alone the result
// is /home/u/.local/share/vexo.
std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vexo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vexo";
    return std::filesystem::current_path() / "vexo-data";
}

// T is deduced from the two bounds, which must therefore have the same type; it also fixes the
// type of the result.
template <typename T>
T ParseWhole(const std::string& flag, const std::string& text, T min, T max) {
    if (auto value = ParseNumber<T>(text, min, max)) return *value;
    throw std::invalid_argument(flag + " expects a whole number from " + std::to_string(min) + " to " +
                                std::to_string(max) + ", not '" + Printable(text) + "'");
}

}  // namespace

// This text is kept by hand, so a flag added to ParseHostOptions has to be added here as well.
std::string HostUsage() {
    return "usage: vexo [--data DIR] [--assets DIR] [--session FILE|-] [--platform android|ios|desktop]\n"
           "            [--screen WxH] [--fps N] [--realtime] [--debug-build] [--no-mic] [--lang CODE]\n"
           "            [--seed N] [--stub] [--help] [--version]\n"
           "A session is one command a line; the command help lists them all\n"
           "(for example: echo help | vexo --session -).\n";
}

HostOptions ParseHostOptions(const std::vector<std::string>& args, const std::filesystem::path& builtAssets) {
    HostOptions o;
    o.dataPath = DefaultDataPath();
    o.assetsPath = builtAssets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the flag's value, so the loop's own step then lands on the next flag. Call
        // it once per flag: a second call would take another word. The word is taken as it stands,
        // even with a leading dash, which `--session -` needs.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " expects a value");
            return args[++i];
        };
        if (a == "--data") {
            o.dataPath = value();
        } else if (a == "--assets") {
            o.assetsPath = value();
        } else if (a == "--session") {
            const auto& v = value();
            // A dash clears any file named by an earlier --session, which leaves standard input.
            if (v == "-")
                o.sessionFile.reset();
            else
                o.sessionFile = v;
        } else if (a == "--platform") {
            const auto& v = value();
            if (v == "android")
                o.platform = engine::RuntimePlatform::Android;
            else if (v == "ios")
                o.platform = engine::RuntimePlatform::IPhonePlayer;
            else if (v == "desktop")
                o.platform = engine::RuntimePlatform::Desktop;
            else
                throw std::invalid_argument("--platform expects android, ios or desktop, not '" +
                                            Printable(v) + "'");
        } else if (a == "--screen") {
            const auto& v = value();
            // Splits at the first lower-case x: 1280x720 gives 1280 and 720, each checked against
            // 16 to 8192.
            const auto x = v.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("--screen expects WxH, not '" + Printable(v) + "'");
            o.screenWidth = ParseWhole("--screen", v.substr(0, x), 16, 8192);
            o.screenHeight = ParseWhole("--screen", v.substr(x + 1), 16, 8192);
        } else if (a == "--fps") {
            o.fps = ParseWhole("--fps", value(), 1, 1000);
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--debug-build") {
            o.debugBuild = true;
        } else if (a == "--stub") {
            o.stub = true;
        } else if (a == "--no-mic") {
            o.noMic = true;
        } else if (a == "--lang") {
            const auto& v = value();
            if (v != "zh-CN" && v != "zh-TW")
                throw std::invalid_argument("--lang expects zh-CN or zh-TW, not '" + Printable(v) + "'");
            o.lang = v;
        } else if (a == "--seed") {
            // A plain 0 would be an int and clash with the type of the upper bound when T is
            // deduced.
            o.seed =
                ParseWhole("--seed", value(), std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            throw std::invalid_argument("unknown argument '" + Printable(a) + "'");
        }
    }
    // Folders are used as file:// addresses too, which must be absolute.
    o.dataPath = std::filesystem::absolute(o.dataPath).lexically_normal();
    // Made absolute before it is normalised, so that leading dots fold into the current folder:
    // from /srv/app, ../data becomes /srv/data. The folding works on the text alone and does not
    // follow symbolic links.
    o.assetsPath = std::filesystem::absolute(o.assetsPath).lexically_normal();
    return o;
}

}  // namespace app
