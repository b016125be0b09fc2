#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace testing_support {

// Records every engine log line written while it lives (decorated as on standard output).
class LogCapture {
public:
    LogCapture();
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    // Index of the first line containing `text`, or -1.
    int IndexOf(const std::string& text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    base::ScopedLogSink _sink;
};

}  // namespace testing_support
