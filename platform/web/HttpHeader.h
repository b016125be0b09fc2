#pragma once

#include <string>
#include <string_view>

namespace web {

// One header line, name and value as written (without the colon and the line end).
struct HttpHeader {
    std::string name;
    std::string value;
};

// Header names compare without regard to ASCII case.
bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace web
