#include "app/VerbTable.h"

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

std::string_view FirstWord(std::string_view name) {
    return name.substr(0, name.find(' '));
}

}  // namespace

const std::string& VerbArgs::Text(std::size_t i) const {
    if (i >= _words.size()) throw std::logic_error("a verb read an argument its row does not allow");
    return _words[i];
}

std::size_t VerbArgs::Choice(std::size_t i, std::initializer_list<std::string_view> choices) const {
    const auto it = std::find(choices.begin(), choices.end(), Text(i));
    if (it == choices.end()) FailUsage();
    return static_cast<std::size_t>(it - choices.begin());
}

void VerbArgs::FailUsage() const {
    throw SessionError("usage: " + _usage);
}

void VerbTable::Add(Verb verb) {
    if (verb.name.empty() || Find(verb.name) || !verb.run || verb.minArgs > verb.maxArgs)
        throw std::logic_error("the console's verb '" + verb.name + "' is added twice or is malformed");
    _rows.push_back(std::move(verb));
}

const Verb* VerbTable::Find(std::string_view name) const {
    for (const auto& row : _rows)
        if (row.name == name) return &row;
    return nullptr;
}

std::string VerbTable::FamilyUsage(std::string_view first) const {
    std::string usage;
    for (const auto& row : _rows)
        if (FirstWord(row.name) == first) usage += (usage.empty() ? "" : " | ") + row.Usage();
    return usage;
}

void VerbTable::Run(const std::vector<std::string>& words) const {
    if (words.empty()) return;
    // A quoted first word holding a space names no verb.
    const bool oneWord = words[0].find(' ') == std::string::npos;
    const Verb* verb = nullptr;
    std::size_t taken = 1;
    if (oneWord && words.size() > 1 && words[1].find(' ') == std::string::npos)
        if ((verb = Find(words[0] + " " + words[1]))) taken = 2;
    if (!verb && oneWord) verb = Find(words[0]);
    const std::string family = oneWord ? FamilyUsage(words[0]) : std::string();
    if (!verb) {
        if (family.empty())
            throw SessionError("unknown command '" + Printable(words[0]) + "' (help lists the commands)");
        throw SessionError("usage: " + family);
    }
    // A sub-verb's mistakes get its own usage; a verb's get its family's.
    std::string usage = taken == 2 ? verb->Usage() : family;
    const std::size_t count = words.size() - taken;
    if (count < verb->minArgs || count > verb->maxArgs) throw SessionError("usage: " + usage);
    verb->run(VerbArgs(std::span<const std::string>(words).subspan(taken), std::move(usage)));
}

std::string VerbTable::Help() const {
    // Summaries start at one column; a usage too long for it puts its summary on the next line.
    constexpr std::size_t column = 34;
    std::string text =
        "Session commands, one a line (# starts a comment; a word holding spaces is written in double "
        "quotes):\n";
    for (const auto& row : _rows) {
        const std::string line = "  " + row.Usage();
        if (line.size() + 2 > column)
            text += line + "\n" + std::string(column, ' ');
        else
            text += line + std::string(column - line.size(), ' ');
        text += row.summary + "\n";
    }
    text += fmt::format(
        "wait, hold, mic blow and until-log take at most {} seconds (a day of virtual time), frames at most "
        "{} "
        "frames.\n",
        kMaxCommandSeconds, kMaxCommandFrames);
    return text;
}

}  // namespace app
