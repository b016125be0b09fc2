#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/ParseNumber.h"
#include "app/SessionError.h"
#include "app/SessionLine.h"

namespace app {

// The longest one command runs: a day of virtual time, a million frames. Longer durations and
// larger counts are refused, so that no line of a session runs for ever.
inline constexpr double kMaxCommandSeconds = 86400;
inline constexpr int kMaxCommandFrames = 1'000'000;

class VerbArgs;

// One row of the console's verb table. A verb whose sub-verbs take arguments of their own has a
// row for each, named by both words ("mic tone" HZ DBFS, "mic file" WAV); the rows that share a
// first word are the verb's family, and a command that fits none of them gets the family's usage.
struct Verb {
    std::string name;     // "wait", or a verb and its sub-verb: "mic tone"
    std::string params;   // the arguments as the usage writes them: "HZ DBFS", "[PATH]"
    std::string summary;  // what the verb does, as `help` lists it
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::function<void(const VerbArgs&)> run;

    std::string Usage() const { return params.empty() ? name : name + " " + params; }
};

// The arguments of one command (the words after its verb's name), read as the verb expects them.
// A reader throws SessionError naming the word (shown printable) and what it should have been.
class VerbArgs {
public:
    VerbArgs(std::span<const std::string> words, std::string usage)
        : _words(words), _usage(std::move(usage)) {}

    std::size_t Size() const { return _words.size(); }
    const std::string& Text(std::size_t i) const;
    // Word i as error lines show it.
    std::string Shown(std::size_t i) const { return Printable(Text(i)); }

    // Word i as a number in [min, max]; `what` names it in the error ("a level in dBFS").
    template <typename T>
    T Number(std::size_t i, std::string_view what, T min, T max) const {
        if (auto value = ParseNumber<T>(Text(i), min, max)) return *value;
        throw SessionError(fmt::format("'{}' is not {} from {} to {}", Shown(i), what, min, max));
    }
    // A duration: 0 to a day.
    double Seconds(std::size_t i) const { return Number(i, "a number of seconds", 0.0, kMaxCommandSeconds); }
    // A count of frames: 0 to a million.
    int Frames(std::size_t i) const { return Number(i, "a whole number of frames", 0, kMaxCommandFrames); }
    // The position of word i among `choices`; the verb's usage error when it is none of them.
    std::size_t Choice(std::size_t i, std::initializer_list<std::string_view> choices) const;

    // Throws the verb's usage.
    [[noreturn]] void FailUsage() const;

private:
    std::span<const std::string> _words;
    std::string _usage;
};

// The console's verbs: each row's name, usage, argument counts and handler. Modules add their
// verbs as rows (see ConsoleVerbs.h); `help` lists the rows in the order they were added.
class VerbTable {
public:
    // A name already in the table, or a row whose counts or handler make no sense, is a
    // programming error (std::logic_error).
    void Add(Verb verb);

    // Runs one command: finds its row (a two-word name before a one-word one), checks how many
    // arguments it has and runs the handler. Throws SessionError.
    void Run(const std::vector<std::string>& words) const;

    const std::vector<Verb>& Rows() const { return _rows; }
    // The usages of the rows whose first word is `first`, joined by " | "; empty when none.
    std::string FamilyUsage(std::string_view first) const;
    // One line a row (its usage, then its summary) and the bounds of durations and counts.
    std::string Help() const;

private:
    const Verb* Find(std::string_view name) const;
    std::vector<Verb> _rows;
};

}  // namespace app
