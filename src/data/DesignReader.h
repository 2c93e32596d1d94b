#pragma once
// Reads the fields of one record of a design asset. Every error names the
// record ("StaticStage row 3: ...") so a broken asset says where it breaks.
// Enumerations may be written as their number or as their name; the authored
// files use names so that a designer can read them.
#include "data/DesignDataError.h"
#include "data/EnumNames.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

class DesignReader {
public:
    // The object must be a JSON object; context names it in every error.
    DesignReader(std::string context, const nlohmann::json& object);

    const std::string& Context() const { return context_; }
    const nlohmann::json& Object() const { return object_; }
    bool Has(std::string_view field) const { return object_.contains(field); }

    std::int32_t Int(std::string_view field) const;
    std::int32_t Int(std::string_view field, std::int32_t fallback) const;
    bool Bool(std::string_view field) const;
    float Float(std::string_view field) const;
    float Float(std::string_view field, float fallback) const;
    std::string Text(std::string_view field, std::string fallback) const;
    // An absent array reads as empty; the table's own rules say how many entries it needs.
    std::vector<float> Floats(std::string_view field) const;
    std::vector<std::int32_t> Ints(std::string_view field) const;
    // The array at field; absent reads as empty.
    const nlohmann::json& Array(std::string_view field) const;
    // true or false at field; fallback when absent.
    bool Flag(std::string_view field, bool fallback) const;

    // Positions in metres: a point [x, y, z] at field, a floor pair [x, z] at
    // field, or a point held in an array entry (what names it: "place 1").
    glm::vec3 Point(std::string_view field) const;
    glm::vec2 FloorPair(std::string_view field) const;
    glm::vec3 PointOf(const nlohmann::json& value, const std::string& what) const;

    // The record at field, named after this one ("Restaurant layout bin").
    DesignReader Member(std::string_view field) const;

    template <NamedEnum E>
    E Enumeration(std::string_view field) const {
        return EnumerationOf<E>(Required(field), field);
    }

    template <NamedEnum E>
    std::vector<E> Enumerations(std::string_view field) const {
        std::vector<E> values;
        for (const auto& entry : Array(field)) values.push_back(EnumerationOf<E>(entry, field));
        return values;
    }

    [[noreturn]] void Fail(const std::string& message) const;

    // A design asset's text as JSON; a parse error names the asset.
    static nlohmann::json Parse(std::string_view text, std::string_view asset);

private:
    const nlohmann::json& Required(std::string_view field) const;
    std::int32_t IntOf(const nlohmann::json& value, std::string_view field) const;
    float FloatOf(const nlohmann::json& value, std::string_view field) const;

    template <NamedEnum E>
    E EnumerationOf(const nlohmann::json& value, std::string_view field) const {
        if (value.is_string()) {
            if (auto parsed = TryEnumParse<E>(value.get<std::string>())) return *parsed;
            Fail("field '" + std::string(field) + "' has the unknown name '" + value.get<std::string>() + "'");
        }
        const auto parsed = static_cast<E>(IntOf(value, field));
        if (!IsDefined(parsed)) Fail("field '" + std::string(field) + "' has the unknown value " + value.dump());
        return parsed;
    }

    std::string context_;
    const nlohmann::json& object_;
};

}  // namespace Tamri
