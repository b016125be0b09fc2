#include "app/Console.h"

#include "app/ConsoleVerbs.h"
#include "app/SessionLine.h"

#include <string_view>

namespace app {
namespace {

// The longest an error line shows a message that came from further down (it may hold input).
constexpr std::size_t kShownMessageChars = 400;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

}  // namespace

Console::Console(Host& host, std::ostream& out, std::ostream& err) : _host(host), _out(out), _err(err) {
    AddTimeVerbs(_verbs, _host);
    AddInputVerbs(_verbs, _host);
    AddLifecycleVerbs(_verbs, _host);
    _verbs.Add(
        {"quit", "", "ends the session; the app quits", 0, 0, [this](const VerbArgs&) { _quit = true; }});
    AddDeviceVerbs(_verbs, _host);
    AddArVerbs(_verbs, _host);
    AddInspectionVerbs(_verbs, _host, _out);
    AddServerVerbs(_verbs, _host, _out);
    _verbs.Add({"help", "", "lists these commands", 0, 0, [this](const VerbArgs&) {
                    _out << _verbs.Help();
                    _out.flush();
                }});
}

void Console::Execute(const std::vector<std::string>& words) {
    _verbs.Run(words);
}

int Console::Run(std::istream& in) {
    std::string line;
    int number = 0;
    while (!_quit && !_host.QuitRequested() && std::getline(in, line)) {
        ++number;
        // A text editor may have saved the file with a UTF-8 byte-order mark.
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        try {
            Execute(SplitSessionLine(line));
        } catch (const std::exception& e) {
            // Messages quote input shown printable already; one from further down may not.
            _err << "vexo: session line " << number << ": " << Printable(e.what(), kShownMessageChars)
                 << std::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace app
