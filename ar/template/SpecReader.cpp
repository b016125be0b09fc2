/*
 * Turns the members of one JSON object into checked, typed values. The getters look their member
 * up through Find, which notes the key in _read; Done then compares the object's own keys with
 * that set, so it belongs after the last getter. An absent member gives the caller's fallback or
 * an empty result, except in the one-argument Text, while a present member of the wrong type
 * throws through Fail. The object is held by reference and must outlive the reader.
 */
#include "ar/template/SpecReader.h"

#include <cmath>

#include <fmt/format.h>

#include "ar/template/ModelTemplateError.h"

namespace vexo::ar::templates {

SpecReader::SpecReader(const nlohmann::json& object, std::string where)
    : _object(object), _where(std::move(where)) {
    if (!object.is_object()) Fail("is not an object");
}

void SpecReader::Fail(const std::string& what) const {
    throw ModelTemplateError(fmt::format("{}: {}", _where, what));
}

const nlohmann::json* SpecReader::Find(const char* key) const {
    // Noted even when the member is absent, which does no harm: Done walks only the keys the
    // object has.
    _read.insert(key);
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

bool SpecReader::Has(const char* key) const {
    // Leaves _read alone, so a member that is only tested here still counts as unknown in Done.
    return _object.contains(key);
}

std::string SpecReader::Text(const char* key) const {
    const auto* v = Find(key);
    if (!v) Fail(fmt::format("needs \"{}\"", key));
    if (!v->is_string() || v->get<std::string>().empty()) Fail(fmt::format("\"{}\" is not a text", key));
    return v->get<std::string>();
}

std::string SpecReader::Text(const char* key, const std::string& fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(fmt::format("\"{}\" is not a text", key));
    return v->get<std::string>();
}

float SpecReader::Number(const char* key, float fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number() || !std::isfinite(v->get<double>())) Fail(fmt::format("\"{}\" is not a number", key));
    return v->get<float>();
}

int SpecReader::Integer(const char* key, int fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    // The test is on the JSON type, so 3 passes but 3.0 is refused.
    if (!v->is_number_integer()) Fail(fmt::format("\"{}\" is not a whole number", key));
    return v->get<int>();
}

bool SpecReader::Flag(const char* key, bool fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(fmt::format("\"{}\" is not true or false", key));
    return v->get<bool>();
}

// An empty result can only mean an absent member, since a present list must hold exactly count
// entries and the callers ask for 2, 3 or 4. Vec2, Vec3 and Vec4 rely on this to pick their
// fallback.
std::vector<float> SpecReader::Numbers(const char* key, std::size_t count) const {
    const auto* v = Find(key);
    std::vector<float> out;
    if (!v) return out;
    if (!v->is_array() || v->size() != count)
        Fail(fmt::format("\"{}\" is not a list of {} numbers", key, count));
    for (const auto& e : *v) {
        if (!e.is_number() || !std::isfinite(e.get<double>()))
            Fail(fmt::format("\"{}\" is not a list of {} numbers", key, count));
        out.push_back(e.get<float>());
    }
    return out;
}

glm::vec2 SpecReader::Vec2(const char* key, glm::vec2 fallback) const {
    const auto n = Numbers(key, 2);
    return n.empty() ? fallback : glm::vec2(n[0], n[1]);
}

glm::vec3 SpecReader::Vec3(const char* key, glm::vec3 fallback) const {
    const auto n = Numbers(key, 3);
    return n.empty() ? fallback : glm::vec3(n[0], n[1], n[2]);
}

glm::vec4 SpecReader::Vec4(const char* key, glm::vec4 fallback) const {
    const auto n = Numbers(key, 4);
    return n.empty() ? fallback : glm::vec4(n[0], n[1], n[2], n[3]);
}

std::vector<std::string> SpecReader::Texts(const char* key) const {
    const auto* v = Find(key);
    std::vector<std::string> out;
    if (!v) return out;
    if (!v->is_array()) Fail(fmt::format("\"{}\" is not a list of texts", key));
    for (const auto& e : *v) {
        if (!e.is_string() || e.get<std::string>().empty())
            Fail(fmt::format("\"{}\" is not a list of texts", key));
        out.push_back(e.get<std::string>());
    }
    return out;
}

const nlohmann::json& SpecReader::Raw(const char* key) const {
    // Static, so the returned reference stays valid after the call; an explicit JSON null looks
    // the same to the caller as an absent member.
    static const nlohmann::json null;
    const auto* v = Find(key);
    return v ? *v : null;
}

void SpecReader::Done() const {
    for (auto it = _object.begin(); it != _object.end(); ++it)
        if (!_read.contains(it.key())) Fail(fmt::format("has the unknown member \"{}\"", it.key()));
}

}  // namespace vexo::ar::templates
