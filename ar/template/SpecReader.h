#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace vexo::ar::templates {

// Reads the members of one JSON object of a template file, each at most once, and refuses
// members it was not asked for (a misspelt member is an error, not a silent default). Every
// failure is a ModelTemplateError naming `where`.
class SpecReader {
public:
    SpecReader(const nlohmann::json& object, std::string where);

    bool Has(const char* key) const;
    std::string Text(const char* key) const;
    std::string Text(const char* key, const std::string& fallback) const;
    float Number(const char* key, float fallback) const;
    int Integer(const char* key, int fallback) const;
    bool Flag(const char* key, bool fallback) const;
    glm::vec2 Vec2(const char* key, glm::vec2 fallback) const;
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) const;
    glm::vec4 Vec4(const char* key, glm::vec4 fallback) const;
    std::vector<std::string> Texts(const char* key) const;
    // The member itself (an object, a list...); null when absent.
    const nlohmann::json& Raw(const char* key) const;
    // Raises for every member not read.
    void Done() const;

    const std::string& Where() const { return _where; }
    [[noreturn]] void Fail(const std::string& what) const;

private:
    const nlohmann::json* Find(const char* key) const;
    std::vector<float> Numbers(const char* key, std::size_t count) const;

    const nlohmann::json& _object;
    std::string _where;
    mutable std::set<std::string> _read;
};

}  // namespace vexo::ar::templates
