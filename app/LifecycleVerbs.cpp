#include "app/ConsoleVerbs.h"

namespace app {

void AddLifecycleVerbs(VerbTable& table, Host& host) {
    table.Add({"focus", "gained|lost", "the app gains or loses the focus", 1, 1, [&host](const VerbArgs& a) {
                   host.Engine().QueueFocus(a.Choice(0, {"gained", "lost"}) == 0);
                   host.RunFrame();
               }});
    table.Add({"pause", "on|off", "suspends the app (only the wall clock moves) or resumes it", 1, 1,
               [&host](const VerbArgs& a) {
                   host.SetPaused(a.Choice(0, {"on", "off"}) == 0);
               }});
    table.Add({"restart", "", "reopens the app on the same data folder and simulated device", 0, 0,
               [&host](const VerbArgs&) { host.Restart(); }});
}

}  // namespace app
