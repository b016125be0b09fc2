#include <climits>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ConsoleVerbs.h"
#include "app/ObjectPath.h"
#include "app/TreePrinter.h"
#include "engine/PlayerPrefs.h"
#include "os/Browser.h"
#include "render/ScreenshotFile.h"

namespace app {
namespace {

void PrintPrefs(Host& host, std::ostream& out) {
    auto& prefs = host.Engine().Prefs();
    for (const auto& key : prefs.Keys()) {
        std::string value = prefs.Describe(key);
        // A secret is masked, never shown; that none is stored shows as the empty text it is.
        if (host.App().IsSecretPref(key) && value != "\"\"") value = "\"********\"";
        out << key << " = " << value << '\n';
    }
    out.flush();
}

}  // namespace

void AddInspectionVerbs(VerbTable& table, Host& host, std::ostream& out) {
    table.Add({"tree", "[PATH]", "prints the objects of every scene, of a scene or under PATH", 0, 1,
               [&host, &out](const VerbArgs& a) {
                   auto& engine = host.Engine();
                   if (a.Size() == 0)
                       PrintWholeTree(out, engine);
                   else if (auto* scene = engine.Scenes().GetSceneByName(a.Text(0)))
                       PrintScene(out, *scene);
                   else
                       PrintTree(out, ResolveLive(engine, a.Text(0)));
                   out.flush();
               }});
    table.Add({"prefs", "", "prints the stored preferences, passwords masked", 0, 0,
               [&host, &out](const VerbArgs&) { PrintPrefs(host, out); }});
    table.Add({"prefs set", "KEY TEXT", "stores TEXT under KEY (a password sealed, as the app stores it)", 2,
               2, [&host](const VerbArgs& a) {
                   try {
                       host.App().SetTextPref(a.Text(0), a.Text(1));
                   } catch (const std::runtime_error& e) {
                       throw SessionError(e.what());
                   }
               }});
    table.Add({"prefs int", "KEY N", "stores the whole number N under KEY", 2, 2, [&host](const VerbArgs& a) {
                   if (host.App().IsSecretPref(a.Text(0)))
                       throw SessionError(a.Shown(0) + " holds a password, which is text: use prefs set");
                   host.Engine().Prefs().SetInt(a.Text(0), a.Number(1, "a whole number", INT_MIN, INT_MAX));
               }});
    table.Add({"prefs delete", "KEY", "deletes KEY from the stored preferences", 1, 1,
               [&host](const VerbArgs& a) { host.Engine().Prefs().DeleteKey(a.Text(0)); }});
    table.Add({"screenshot", "FILE.png", "writes what the screen shows to FILE.png", 1, 1,
               [&host](const VerbArgs& a) {
                   const std::filesystem::path file = a.Text(0);
                   if (file.extension() != ".png")
                       throw SessionError("screenshot writes a .png file, not '" + a.Shown(0) + "'");
                   if (!render::WriteScreenshotPng(host.Engine(), file))
                       throw SessionError("could not write '" + a.Shown(0) + "'");
               }});
    table.Add({"os browser", "", "prints the last address the app opened in the browser in this run", 0, 0,
               [&out](const VerbArgs&) {
                   const auto& opened = os::Browser::OpenedUrls();
                   out << "browser: " << (opened.empty() ? std::string("nothing opened") : opened.back())
                       << "\n";
                   out.flush();
               }});
}

}  // namespace app
