#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace l10n {

// The translated texts of one language: a flat JSON object of term to text.
class TermTable {
public:
    TermTable() = default;
    // Reads `file`; a missing or damaged file gives an empty table and one warning.
    static TermTable Load(const std::filesystem::path& file);

    std::optional<std::string> Find(const std::string& term) const;
    std::size_t Size() const { return _terms.size(); }

private:
    std::map<std::string, std::string> _terms;
};

}  // namespace l10n
