#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace l10n {

// Named parameters for the text of its object: each "{[Name]}" in the translation (with a
// Localize on the object) or in the text as it was set (without one) is replaced by the value.
class LocalizationParamsManager : public engine::Component {
public:
    explicit LocalizationParamsManager(engine::SceneObject& owner) : Component(owner) {}

    // Sets a parameter; with `localize` the text is refreshed at once.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    std::optional<std::string> GetParameterValue(const std::string& name) const;
    const std::map<std::string, std::string>& Parameters() const { return _parameters; }

    // Shows the text again with the current values.
    void Refresh();
    // `text` with every known parameter filled in (unknown ones stay as written).
    std::string Fill(const std::string& text) const;

private:
    std::map<std::string, std::string> _parameters;
    // Without a Localize: the text with its placeholders, and what was last shown from it.
    std::string _template;
    std::string _shown;
    bool _hasTemplate = false;
};

}  // namespace l10n
