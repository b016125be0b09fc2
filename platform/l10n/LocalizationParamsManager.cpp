#include "l10n/LocalizationParamsManager.h"

#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "ui/Text.h"

namespace l10n {

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value,
                                                  bool localize) {
    _parameters[name] = value;
    if (localize) Refresh();
}

std::optional<std::string> LocalizationParamsManager::GetParameterValue(const std::string& name) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return std::nullopt;
    return it->second;
}

void LocalizationParamsManager::Refresh() {
    if (auto* localize = GameObject().GetComponent<Localize>(); localize && !localize->Term().empty()) {
        localize->OnLocalize();
        return;
    }
    auto* label = GameObject().GetComponent<ui::Text>();
    if (!label) return;
    // A text set by someone else since the last refresh becomes the new template.
    if (!_hasTemplate || label->GetText() != _shown) {
        _template = label->GetText();
        _hasTemplate = true;
    }
    _shown = Fill(_template);
    label->SetText(_shown);
}

std::string LocalizationParamsManager::Fill(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find("{[", i);
        if (open == std::string::npos) break;
        const std::size_t close = text.find("]}", open + 2);
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        auto it = _parameters.find(text.substr(open + 2, close - open - 2));
        if (it != _parameters.end())
            out += it->second;
        else
            out.append(text, open, close + 2 - open);
        i = close + 2;
    }
    out.append(text, i, std::string::npos);
    return out;
}

}  // namespace l10n
