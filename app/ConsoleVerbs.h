#pragma once

#include <ostream>

#include "app/Host.h"
#include "app/VerbTable.h"

namespace app {

// The console's verbs by subject, each adding its rows to the table; `help` lists them in the
// order the console adds them. A new subject (the AR targets, the servers) gets a file of its
// own with an Add...Verbs function, called from Console's constructor: for example
//   table.Add({"ar remove", "TARGET", "takes a placed target away", 1, 1,
//              [&host](const VerbArgs& a) { ... a.Text(0) ... }});

// wait, frames, until-log.
void AddTimeVerbs(VerbTable& table, Host& host);
// scene, tap, press, release, hold, type, key, touch.
void AddInputVerbs(VerbTable& table, Host& host);
// focus, pause, restart.
void AddLifecycleVerbs(VerbTable& table, Host& host);
// mic, os, clock, seed: the simulated device, which carries over a restart.
void AddDeviceVerbs(VerbTable& table, Host& host);
// ar place, remove, paint, status: the printed book in front of the simulated device's camera.
void AddArVerbs(VerbTable& table, Host& host);
// tree, prefs, screenshot; what they print goes to `out`.
void AddInspectionVerbs(VerbTable& table, Host& host, std::ostream& out);

}  // namespace app
