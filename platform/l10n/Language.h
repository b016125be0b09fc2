#pragma once

#include <string>

namespace l10n {

// A language the app is translated into: its display name and its code.
struct Language {
    std::string name;
    std::string code;
    bool operator==(const Language&) const = default;
};

}  // namespace l10n
