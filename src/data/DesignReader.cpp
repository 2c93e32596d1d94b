/*
 * Reads typed fields from one JSON record and reports whatever does not fit as a DesignDataError
 * prefixed with the record's context. The public readers fetch a value through Required, which
 * fails on an absent field, or test Has first and use a fallback. IntOf and FloatOf then check
 * type and range for single fields and array entries alike. A reader refers to its JSON without
 * owning it, so the parsed document must outlive the reader and those made by Member.
 */
#include "data/DesignReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamri {
namespace {

const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

}  // namespace

DesignReader::DesignReader(std::string context, const nlohmann::json& object)
    : context_(std::move(context)), object_(object) {
    // Fail can be used already, because context_ is initialised before the body runs.
    if (!object_.is_object()) Fail("a record must be a JSON object, not " + std::string(object_.type_name()));
}

void DesignReader::Fail(const std::string& message) const { throw DesignDataError(context_ + ": " + message); }

nlohmann::json DesignReader::Parse(std::string_view text, std::string_view asset) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Wraps the library's error so that it starts with the asset's name and keeps the parser's
        // own description.
        throw DesignDataError(std::string(asset) + ": not valid JSON (" + e.what() + ")");
    }
}

const nlohmann::json& DesignReader::Required(std::string_view field) const {
    auto it = object_.find(field);
    // Fail does not return, so the iterator below is valid.
    if (it == object_.end()) Fail("field '" + std::string(field) + "' is missing");
    return *it;
}

std::int32_t DesignReader::IntOf(const nlohmann::json& value, std::string_view field) const {
    // A number written as 3.0 is stored as floating point and is refused here, even though its
    // value is whole.
    if (!value.is_number_integer()) {
        Fail("field '" + std::string(field) + "' must be a whole number, not " + value.dump());
    }
    // Read as 64 bits first so that the range can be tested before narrowing: 3000000000 fits here
    // and is refused below, not wrapped to a negative number.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        Fail("field '" + std::string(field) + "' is out of the 32-bit range: " + value.dump());
    }
    return static_cast<std::int32_t>(number);
}

float DesignReader::FloatOf(const nlohmann::json& value, std::string_view field) const {
    // Whole numbers are accepted too, so 2 and 2.0 read the same.
    if (!value.is_number()) Fail("field '" + std::string(field) + "' must be a number, not " + value.dump());
    const auto number = value.get<double>();
    if (!std::isfinite(number)) Fail("field '" + std::string(field) + "' must be finite");
    return static_cast<float>(number);
}

std::int32_t DesignReader::Int(std::string_view field) const { return IntOf(Required(field), field); }

std::int32_t DesignReader::Int(std::string_view field, std::int32_t fallback) const {
    // The fallback covers an absent field only. A field that is present with null or a wrong type
    // still fails.
    return Has(field) ? Int(field) : fallback;
}

bool DesignReader::Bool(std::string_view field) const {
    const auto& value = Required(field);
    if (!value.is_boolean()) Fail("field '" + std::string(field) + "' must be true or false, not " + value.dump());
    return value.get<bool>();
}

float DesignReader::Float(std::string_view field) const { return FloatOf(Required(field), field); }

float DesignReader::Float(std::string_view field, float fallback) const { return Has(field) ? Float(field) : fallback; }

std::string DesignReader::Text(std::string_view field, std::string fallback) const {
    if (!Has(field)) return fallback;
    const auto& value = object_.at(field);
    if (!value.is_string()) Fail("field '" + std::string(field) + "' must be a text, not " + value.dump());
    return value.get<std::string>();
}

const nlohmann::json& DesignReader::Array(std::string_view field) const {
    if (!Has(field)) return EmptyArray();
    const auto& value = object_.at(field);
    if (!value.is_array()) Fail("field '" + std::string(field) + "' must be an array, not " + value.dump());
    return value;
}

bool DesignReader::Flag(std::string_view field, bool fallback) const {
    if (!Has(field)) return fallback;
    const auto& value = object_.at(field);
    if (!value.is_boolean()) Fail("field '" + std::string(field) + "' must be true or false");
    return value.get<bool>();
}

glm::vec3 DesignReader::Point(std::string_view field) const {
    // Floats reads an absent field as empty, which then fails the size test, so a point is
    // required after all.
    const std::vector<float> values = Floats(field);
    if (values.size() != 3) Fail("field '" + std::string(field) + "' must be a point [x, y, z]");
    return {values[0], values[1], values[2]};
}

glm::vec2 DesignReader::FloorPair(std::string_view field) const {
    const std::vector<float> values = Floats(field);
    if (values.size() != 2) Fail("field '" + std::string(field) + "' must be a pair [x, z]");
    // The pair [1.5, 4] gives x = 1.5 and y = 4: the second component of the result holds the
    // floor's z.
    return {values[0], values[1]};
}

glm::vec3 DesignReader::PointOf(const nlohmann::json& value, const std::string& what) const {
    // The size is tested before the entries, and all three must be numbers, so the conversions
    // below cannot meet another type.
    const bool point = value.is_array() && value.size() == 3 &&
                       std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
    if (!point) Fail(what + " must be a point [x, y, z], not " + value.dump());
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

DesignReader DesignReader::Member(std::string_view field) const {
    // The context grows with each step down, so an error deep in a record shows the path to it. An
    // absent member or one that is no object fails.
    return DesignReader(context_ + " " + std::string(field), Required(field));
}

std::vector<float> DesignReader::Floats(std::string_view field) const {
    std::vector<float> values;
    // An entry of the wrong type is reported under the array's field name and with its value,
    // without its position.
    for (const auto& entry : Array(field)) values.push_back(FloatOf(entry, field));
    return values;
}

std::vector<std::int32_t> DesignReader::Ints(std::string_view field) const {
    std::vector<std::int32_t> values;
    for (const auto& entry : Array(field)) values.push_back(IntOf(entry, field));
    return values;
}

}  // namespace Tamri
