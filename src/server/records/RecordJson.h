#pragma once
// The JSON form of the plain records (profiles, request and answer records).
// A record lists its fields once, in declaration order (a derived record
// lists its base's first), and may name itself for error messages:
//
//     static constexpr std::string_view kTypeName = "ItemData";
//     template <class F>
//     void Fields(F&& f) { f("ItemId", ItemId); f("IsPurchased", IsPurchased); }
//
// and every reader and writer here walks that list, so a field cannot be
// written under one name and read under another. The rules are the protocol's:
// one member per field under the field's name, enumerations as their integer
// value, enumeration-keyed maps with the value's name as key, dates as ISO 8601
// text, optional values as the value or null.
//
// Reading comes in two strengths:
// - FromJson is the normal reading: members matched by name, members the
//   record lacks ignored, missing or null members left at the record's
//   default (an optional one emptied), every
//   present member of the right JSON type (a whole number for an integer field,
//   a defined value for an enumeration), and a map or list replaced, never
//   added to.
// - FromJsonLenient reads a record stored by an older layout: every member must
//   be a field of the record, and plain values are converted between kinds
//   (number, text, truth value, date, optional, array of those); a member of an
//   enumeration, map or record type cannot be read this way.
// Both throw RecordJsonError naming the record and member.
#include "data/EnumNames.h"
#include "server/records/DateTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tamri {

using Json = nlohmann::ordered_json;

class RecordJsonError : public std::runtime_error {
public:
    explicit RecordJsonError(const std::string& message) : std::runtime_error(message) {}
};

template <class R>
concept Record = requires(R& record) {
    record.Fields([](const char*, auto&) {});
};

// The record's own name for messages, "record" for one that gives none.
template <class R>
std::string RecordName() {
    if constexpr (requires { R::kTypeName; }) {
        return std::string(R::kTypeName);
    } else {
        return "record";
    }
}

template <class T>
struct JsonValue;  // Write, Read (normal), Convert (lenient) and kScalar, per field type

namespace detail {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <std::integral T>
T IntegerFrom(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) return static_cast<T>(n);
    } else if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(n);
    } else if (value.is_number_float()) {
        const double n = value.get<double>();
        if (std::isfinite(n) && n == std::floor(n) && n >= static_cast<double>(std::numeric_limits<T>::min()) &&
            n <= static_cast<double>(std::numeric_limits<T>::max())) {
            return static_cast<T>(n);
        }
    }
    throw RecordJsonError("expected a whole number in range, not " + value.dump());
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

[[noreturn]] inline void NotLenient(const char* kind) {
    throw RecordJsonError(std::string("a member of ") + kind + " type cannot be read from an older layout");
}

}  // namespace detail

template <>
struct JsonValue<bool> {
    static constexpr bool kScalar = true;
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& field) {
        if (!json.is_boolean()) throw RecordJsonError("expected true or false, not " + json.dump());
        field = json.get<bool>();
    }
    static void Convert(const Json& json, bool& field) {
        if (json.is_boolean()) {
            field = json.get<bool>();
        } else if (json.is_number()) {
            field = json.get<double>() != 0;
        } else if (json.is_string() && (json == "true" || json == "True" || json == "false" || json == "False")) {
            field = json == "true" || json == "True";
        } else {
            throw RecordJsonError("cannot convert " + json.dump() + " to true or false");
        }
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonValue<T> {
    static constexpr bool kScalar = true;
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& field) { field = detail::IntegerFrom<T>(json); }
    static void Convert(const Json& json, T& field) {
        if (json.is_number_float()) {
            const double rounded = std::nearbyint(json.get<double>());
            field = detail::IntegerFrom<T>(Json(rounded));
        } else if (json.is_number()) {
            field = detail::IntegerFrom<T>(json);
        } else if (json.is_boolean()) {
            field = json.get<bool>() ? 1 : 0;
        } else if (auto parsed = json.is_string() ? detail::ParseNumber<T>(json.get<std::string>()) : std::nullopt) {
            field = *parsed;
        } else {
            throw RecordJsonError("cannot convert " + json.dump() + " to a whole number");
        }
    }
};

template <std::floating_point T>
struct JsonValue<T> {
    static constexpr bool kScalar = true;
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& field) {
        if (!json.is_number()) throw RecordJsonError("expected a number, not " + json.dump());
        field = json.get<T>();
    }
    static void Convert(const Json& json, T& field) {
        if (json.is_number()) {
            field = json.get<T>();
        } else if (json.is_boolean()) {
            field = json.get<bool>() ? T(1) : T(0);
        } else if (auto parsed = json.is_string() ? detail::ParseNumber<T>(json.get<std::string>()) : std::nullopt) {
            field = *parsed;
        } else {
            throw RecordJsonError("cannot convert " + json.dump() + " to a number");
        }
    }
};

template <>
struct JsonValue<std::string> {
    static constexpr bool kScalar = true;
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& field) {
        if (json.is_null()) {
            field.clear();
        } else if (json.is_string()) {
            field = json.get<std::string>();
        } else {
            throw RecordJsonError("expected text, not " + json.dump());
        }
    }
    static void Convert(const Json& json, std::string& field) {
        if (json.is_string() || json.is_null()) {
            Read(json, field);
        } else if (json.is_number() || json.is_boolean()) {
            field = json.dump();
        } else {
            throw RecordJsonError("cannot convert " + json.dump() + " to text");
        }
    }
};

template <>
struct JsonValue<DateTime> {
    static constexpr bool kScalar = true;
    static Json Write(DateTime value) { return FormatIso8601(value); }
    static void Read(const Json& json, DateTime& field) {
        auto parsed = json.is_string() ? ParseIso8601(json.get<std::string>()) : std::nullopt;
        if (!parsed) throw RecordJsonError("expected an ISO 8601 date and time, not " + json.dump());
        field = *parsed;
    }
    static void Convert(const Json& json, DateTime& field) { Read(json, field); }
};

template <NamedEnum E>
struct JsonValue<E> {
    static constexpr bool kScalar = false;
    static Json Write(E value) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, E& field) {
        std::optional<E> value;
        if (json.is_string()) {
            value = TryEnumParse<E>(json.get<std::string>());
        } else if (json.is_number()) {
            const auto number = detail::IntegerFrom<std::underlying_type_t<E>>(json);
            if (IsDefined(static_cast<E>(number))) value = static_cast<E>(number);
        }
        if (!value) throw RecordJsonError("expected a value of the enumeration, not " + json.dump());
        field = *value;
    }
    static void Convert(const Json&, E&) { detail::NotLenient("an enumeration"); }
};

template <class T>
struct JsonValue<std::optional<T>> {
    static constexpr bool kScalar = JsonValue<T>::kScalar;
    static Json Write(const std::optional<T>& value) { return value ? JsonValue<T>::Write(*value) : Json(nullptr); }
    static void Read(const Json& json, std::optional<T>& field) {
        if (json.is_null()) {
            field.reset();
            return;
        }
        T value{};
        JsonValue<T>::Read(json, value);
        field = std::move(value);
    }
    static void Convert(const Json& json, std::optional<T>& field) {
        if (json.is_null()) {
            field.reset();
            return;
        }
        T value{};
        JsonValue<T>::Convert(json, value);
        field = std::move(value);
    }
};

template <class T>
struct JsonValue<std::vector<T>> {
    static constexpr bool kScalar = false;
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(JsonValue<T>::Write(value));
        return array;
    }
    static void Read(const Json& json, std::vector<T>& field) {
        if (!json.is_array()) throw RecordJsonError("expected an array, not " + json.dump());
        std::vector<T> values(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) JsonValue<T>::Read(json[i], values[i]);
        field = std::move(values);
    }
    static void Convert(const Json& json, std::vector<T>& field) {
        if (!JsonValue<T>::kScalar) detail::NotLenient("a list");
        if (!json.is_array()) throw RecordJsonError("expected an array, not " + json.dump());
        std::vector<T> values(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) JsonValue<T>::Convert(json[i], values[i]);
        field = std::move(values);
    }
};

// Map keys: text as it is, an enumeration by its value's name (its number is also read).
template <class K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static std::string Write(const std::string& key) { return key; }
    static std::string Read(const std::string& key) { return key; }
};

template <NamedEnum E>
struct JsonKey<E> {
    static std::string Write(E key) { return EnumName(key); }
    static E Read(const std::string& key) {
        if (auto value = TryEnumParse<E>(key)) return *value;
        if (auto number = detail::ParseNumber<std::underlying_type_t<E>>(key);
            number && IsDefined(static_cast<E>(*number))) {
            return static_cast<E>(*number);
        }
        throw RecordJsonError("'" + key + "' is not a key of this map");
    }
};

template <class Map>
struct JsonMapValue {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static constexpr bool kScalar = false;
    static Json Write(const Map& map) {
        Json object = Json::object();
        for (const auto& [key, value] : map) object[JsonKey<Key>::Write(key)] = JsonValue<Value>::Write(value);
        return object;
    }
    static void Read(const Json& json, Map& field) {
        if (!json.is_object()) throw RecordJsonError("expected an object, not " + json.dump());
        Map map;
        for (const auto& [key, value] : json.items()) {
            Value entry{};
            JsonValue<Value>::Read(value, entry);
            map[JsonKey<Key>::Read(key)] = std::move(entry);
        }
        field = std::move(map);
    }
    static void Convert(const Json&, Map&) { detail::NotLenient("a map"); }
};

// A member that holds any JSON (an envelope's record, an answer object), kept as it is.
template <>
struct JsonValue<Json> {
    static constexpr bool kScalar = false;
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& field) { field = json; }
    static void Convert(const Json&, Json&) { detail::NotLenient("a JSON"); }
};

template <class K, class V>
struct JsonValue<std::map<K, V>> : JsonMapValue<std::map<K, V>> {};

template <class K, class V>
struct JsonValue<nlohmann::ordered_map<K, V>> : JsonMapValue<nlohmann::ordered_map<K, V>> {};

template <Record R>
Json ToJson(const R& record, bool omitNulls = false);
template <Record R>
void FromJson(const Json& json, R& record);

template <Record R>
struct JsonValue<R> {
    static constexpr bool kScalar = false;
    static Json Write(const R& record) { return ToJson(record); }
    static void Read(const Json& json, R& field) {
        R record{};
        FromJson(json, record);
        field = std::move(record);
    }
    static void Convert(const Json&, R&) { detail::NotLenient("a record"); }
};

namespace detail {

template <Record R, class Step>
void AtMember(std::string_view name, Step&& step) {
    try {
        step();
    } catch (const RecordJsonError& e) {
        throw RecordJsonError(RecordName<R>() + "." + std::string(name) + ": " + e.what());
    }
}

}  // namespace detail

// Every field in declaration order; request records leave out their null members.
template <Record R>
Json ToJson(const R& record, bool omitNulls) {
    Json object = Json::object();
    // Fields is one list for reading and writing, so it takes the record as changeable.
    const_cast<R&>(record).Fields([&](std::string_view name, auto& field) {
        Json value = JsonValue<std::decay_t<decltype(field)>>::Write(field);
        if (!(omitNulls && value.is_null())) object[std::string(name)] = std::move(value);
    });
    return object;
}

// The normal reading into an existing record (fields the JSON lacks stay as they are).
template <Record R>
void FromJson(const Json& json, R& record) {
    if (!json.is_object()) throw RecordJsonError(RecordName<R>() + ": expected an object, not " + json.dump());
    record.Fields([&](std::string_view name, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        auto member = json.find(std::string(name));
        if (member == json.end()) return;
        if (member->is_null() && !detail::IsOptional<Field>::value) return;
        detail::AtMember<R>(name, [&] { JsonValue<Field>::Read(*member, field); });
    });
}

template <Record R>
R FromJson(const Json& json) {
    R record{};
    FromJson(json, record);
    return record;
}

template <Record R>
R FromJsonLenient(const Json& json) {
    if (!json.is_object()) throw RecordJsonError(RecordName<R>() + ": expected an object, not " + json.dump());
    R record{};
    for (const auto& [name, value] : json.items()) {
        bool found = false;
        record.Fields([&](std::string_view field, auto& target) {
            if (found || field != name) return;
            found = true;
            detail::AtMember<R>(field, [&] { JsonValue<std::decay_t<decltype(target)>>::Convert(value, target); });
        });
        if (!found) throw RecordJsonError(RecordName<R>() + " has no field '" + name + "'");
    }
    return record;
}

// Removes null members at every depth: the request channel sends records this way.
void DropNulls(Json& json);

// Compact JSON text with null members left out.
std::string CompactWithoutNulls(Json json);

}  // namespace Tamri
