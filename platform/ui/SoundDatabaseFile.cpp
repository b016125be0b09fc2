/*
 * Reads a JSON object of databases, each an object of sounds, into SoundDatabase values. Read
 * parses the text and walks both levels; ReadSound checks one sound and hands a tone on to
 * ReadTone and ReadNotes. A rejected value ends the whole read through Fail, so no partial result
 * is returned. Whether a sound's own file exists is not checked here.
 */
#include "ui/SoundDatabaseFile.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace ui {
namespace {

using nlohmann::json;

// Since this never returns, callers can go on to use a value right after the check that guards it.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw SoundDatabaseError("the sound databases file " + file.string() + " " + what);
}

// `where` is the quoted "database/sound" label built in Read, set into the middle of each message.
std::vector<float> ReadNotes(const json& tone, const std::filesystem::path& file, const std::string& where) {
    const auto notes = tone.find("notes");
    if (notes == tone.end() || !notes->is_array() || notes->empty())
        Fail(file, "gives " + where + " a tone without notes");
    std::vector<float> out;
    for (const auto& n : *notes) {
        // Zero is accepted, and SoundClipFactory renders it as silence; only negative numbers and
        // non-numbers are refused.
        if (!n.is_number() || n.get<double>() < 0)
            Fail(file, "gives " + where + " a note that is not a pitch");
        out.push_back(n.get<float>());
    }
    return out;
}

void ReadTone(const json& tone, SoundEntry& entry, const std::filesystem::path& file,
              const std::string& where) {
    if (!tone.is_object()) Fail(file, "gives " + where + " a tone that is not an object");
    entry.notes = ReadNotes(tone, file, where);
    // An absent key keeps the entry's default. A value of the wrong type makes value() throw a
    // json exception, which Read turns into a SoundDatabaseError.
    entry.noteSeconds = tone.value("noteSeconds", entry.noteSeconds);
    entry.repeat = tone.value("repeat", entry.repeat);
    entry.sampleRate = tone.value("sampleRate", entry.sampleRate);
    if (entry.noteSeconds <= 0 || entry.noteSeconds > 60) Fail(file, "gives " + where + " a bad note length");
    if (entry.repeat < 1 || entry.repeat > 1000) Fail(file, "gives " + where + " a bad repeat count");
    // The tone synthesis divides by this rate, so it must never be 0.
    if (entry.sampleRate < 1000 || entry.sampleRate > 96000)
        Fail(file, "gives " + where + " a bad sample rate");
}

SoundEntry ReadSound(const std::string& name, const json& sound, const std::filesystem::path& file,
                     const std::string& where) {
    if (!sound.is_object()) Fail(file, "describes " + where + " with something that is not an object");
    SoundEntry entry;
    entry.name = name;
    const bool hasFile = sound.contains("file");
    const bool hasTone = sound.contains("tone");
    // Equal flags mean that both keys are present or both are absent, and either case is refused.
    if (hasFile == hasTone) Fail(file, "must give " + where + " either a \"file\" or a \"tone\"");
    if (hasFile) {
        const json& path = sound.at("file");
        if (!path.is_string() || path.get<std::string>().empty())
            Fail(file, "gives " + where + " a file name that is not a text");
        // A relative path is taken from the folder of the databases file, not from the working
        // directory; an absolute one replaces that folder.
        entry.file = file.parent_path() / path.get<std::string>();
    } else {
        ReadTone(sound.at("tone"), entry, file, where);
    }
    // The loop flag and the volume are optional: without them the defaults of SoundEntry stand.
    // Both ends of the volume range, 0 and 1, are allowed.
    if (const auto loop = sound.find("loop"); loop != sound.end()) {
        if (!loop->is_boolean()) Fail(file, "gives " + where + " a loop flag that is not true or false");
        entry.loop = loop->get<bool>();
    }
    if (const auto volume = sound.find("volume"); volume != sound.end()) {
        if (!volume->is_number() || volume->get<double>() < 0 || volume->get<double>() > 1)
            Fail(file, "gives " + where + " a volume outside 0..1");
        entry.volume = volume->get<float>();
    }
    return entry;
}

}  // namespace

std::map<std::string, SoundDatabase> SoundDatabaseFile::Read(const std::filesystem::path& file) {
    const auto text = base::Files::ReadAllText(file);
    if (!text) Fail(file, "is missing or unreadable");
    json root;
    try {
        // Parsing has its own handler so that broken syntax is reported apart from well-formed
        // JSON holding the wrong kind of value.
        root = json::parse(*text);
    } catch (const json::parse_error& e) {
        Fail(file, std::string("is not valid JSON: ") + e.what());
    }
    if (!root.is_object()) Fail(file, "does not hold an object of databases");
    std::map<std::string, SoundDatabase> databases;
    try {
        for (const auto& [databaseName, sounds] : root.items()) {
            if (!sounds.is_object())
                Fail(file, "describes the database \"" + databaseName + "\" with no object of sounds");
            SoundDatabase database(databaseName);
            for (const auto& [soundName, sound] : sounds.items())
                database.Add(ReadSound(soundName, sound, file, "\"" + databaseName + "/" + soundName + "\""));
            // The parsed object holds each name once, so emplace never meets a database that is
            // already there.
            databases.emplace(databaseName, std::move(database));
        }
    } catch (const json::exception& e) {
        // A value of the wrong kind where a number was expected.
        Fail(file, std::string("holds a value of the wrong kind: ") + e.what());
    }
    return databases;
}

}  // namespace ui
