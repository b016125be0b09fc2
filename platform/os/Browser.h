#pragma once

#include <string>
#include <vector>

#include "rx/Observable.h"

namespace os {

// Opens web pages in the phone's browser. Here a URL is recorded (per engine) and announced, and
// nothing is logged; the host may print it. Only http and https addresses are opened: any other
// (a file, an app's own scheme, a script) is refused with a warning and not recorded. Only when
// the host asks (SetDesktopOpener) is the URL also handed to a desktop program, started without
// a shell with the URL as its one argument.
class Browser {
public:
    static void OpenURL(const std::string& url);
    // Every URL opened in this run, in order (the refused ones left out).
    static const std::vector<std::string>& OpenedUrls();
    static rx::Observable<std::string> OnOpened();

    // The program (found on PATH, e.g. "xdg-open") that later URLs of this run are handed to;
    // empty, the default, hands them to none. A program that cannot be started is reported as a
    // warning.
    static void SetDesktopOpener(std::string program);
};

}  // namespace os
