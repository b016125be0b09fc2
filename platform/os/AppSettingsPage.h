#pragma once

#include "rx/Observable.h"

namespace os {

// The system's settings page for this app, where the user changes its permissions. Opening it
// takes focus from the app (from the start of the next frame); the page itself is the session:
// it changes the grants (`os grant ...`) and hands focus back (`focus gained`). Per engine.
class AppSettingsPage {
public:
    // On Android and iOS; not on a desktop.
    static bool CanOpen();
    // Does nothing where the page cannot be opened.
    static void Open();
    // Times opened in this run.
    static int OpenCount();
    static rx::Observable<rx::Unit> OnOpened();
};

}  // namespace os
