#pragma once

#include <filesystem>
#include <stdexcept>

namespace vexo::common {

// A popups.json that is missing or lacks one of the app's popups.
class PopupTemplatesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Registers the app's popup templates from `<assets>/popups.json` with the popup database of
// the current engine. Every popup the app shows must be there; throws PopupTemplatesError.
void RegisterPopupTemplates(const std::filesystem::path& assetsPath);

}  // namespace vexo::common
