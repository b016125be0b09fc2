/*
 * Runs the program from its command line: it parses the options, answers help and version requests
 * without booting a host, and otherwise boots the host and runs a console session from standard
 * input or a session file. The exit code is 2 for bad options or an unreadable session file, 3 for
 * a StartupError, 0 after help or version, and otherwise the console's own.
 */
#include <unistd.h>
#include <fstream>
#include <iostream>

#include "app/AppInfo.h"
#include "app/AppInstance.h"
#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/SessionLine.h"

int main(int argc, char** argv) {
    app::HostOptions options;
    try {
        options = app::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), VEXO_BUILT_ASSETS);
    } catch (const std::exception& e) {
        std::cerr << "vexo: " << e.what() << "\n" << app::HostUsage();
        return 2;
    }
    if (options.help) {
        std::cout << app::HostUsage();
        return 0;
    }
    if (options.version) {
        try {
            std::cout << app::AppVersionText(options.assetsPath) << "\n";
        } catch (const app::StartupError& e) {
            std::cerr << "vexo: " << e.what() << "\n";
            return 3;
        }
        return 0;
    }
    // Declared outside the if because session may point at it until Run returns.
    std::ifstream file;
    std::istream* session = &std::cin;
    if (options.sessionFile) {
        file.open(*options.sessionFile);
        if (!file) {
            std::cerr << "vexo: cannot read the session " << app::Printable(options.sessionFile->string())
                      << "\n";
            return 2;
        }
        session = &file;
    }
    app::Host host(options);
    try {
        host.Boot();
    } catch (const app::StartupError& e) {
        std::cerr << "vexo: " << e.what() << "\n";
        return 3;
    }
    app::Console console(host, std::cout, std::cerr);
    const int code = console.Run(*session);
    host.Shutdown();
    return code;
}
