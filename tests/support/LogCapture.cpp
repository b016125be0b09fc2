/*
 * Keeps decorated log lines in order of arrival through a sink it holds as a member, and answers
 * substring searches over them; Trace lines are dropped, so they never match and take no index.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture()
    : _sink([this](base::LogType type, const std::string& line) {
          if (type != base::LogType::Trace) _lines.push_back(base::Log::Decorate(type, line));
      }) {}

bool LogCapture::Contains(const std::string& text) const {
    return IndexOf(text) >= 0;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    // A line adds one however often the text occurs in it.
    for (const auto& l : _lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

int LogCapture::IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < _lines.size(); ++i)
        if (_lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace testing_support
