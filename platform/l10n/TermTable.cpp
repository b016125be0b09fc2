#include "l10n/TermTable.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace l10n {

TermTable TermTable::Load(const std::filesystem::path& file) {
    TermTable table;
    const std::optional<std::string> text = base::Files::ReadAllText(file);
    if (!text) {
        base::Log::Warning("Localization terms not found: " + file.string());
        return table;
    }
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        base::Log::Warning("Localization terms are not a JSON object of texts: " + file.string());
        return table;
    }
    int skipped = 0;
    for (const auto& [term, value] : json.items()) {
        if (value.is_string())
            table._terms[term] = value.get<std::string>();
        else
            ++skipped;
    }
    if (skipped > 0)
        base::Log::Warning("Localization terms in " + file.string() + ": " + std::to_string(skipped) +
                           " entries that are not texts were skipped");
    return table;
}

std::optional<std::string> TermTable::Find(const std::string& term) const {
    auto it = _terms.find(term);
    if (it == _terms.end()) return std::nullopt;
    return it->second;
}

}  // namespace l10n
