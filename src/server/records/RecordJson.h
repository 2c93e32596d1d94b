#pragma once
// How the protocol's records become JSON and back. Every record lists its
// members once, in wire order, through a Fields(visitor) member; the writer
// and the reader below walk that list. Members keep their field names,
// enumerations travel as integers, dictionaries keyed by an enumeration use
// the value's name as key, and an unset optional member is left out.
#include "data/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Tamri {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record) { record.Fields([](const char*, auto&) {}); };

template <class T>
Json ToJson(const T& record);
template <class T>
void FromJson(const Json& json, T& record);

namespace record_json {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        return ToJson(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            if constexpr (NamedEnum<typename T::key_type>) {
                object[EnumName(key)] = Write(element);
            } else {
                object[key] = Write(element);
            }
        }
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return Json(value);
    }
}

// A member that is absent or null keeps its default, as the game reads answers.
template <class T>
void Read(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (Record<T>) {
        FromJson(json, value);
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        Read(json, inner);
        value = inner;
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        for (const auto& element : json) {
            typename T::value_type inner{};
            Read(element, inner);
            value.push_back(std::move(inner));
        }
    } else if constexpr (IsMap<T>::value) {
        value.clear();
        for (const auto& [key, element] : json.items()) {
            typename T::mapped_type inner{};
            Read(element, inner);
            if constexpr (NamedEnum<typename T::key_type>) {
                value[EnumParse<typename T::key_type>(key)] = std::move(inner);
            } else {
                value[key] = std::move(inner);
            }
        }
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.get<std::underlying_type_t<T>>());
    } else {
        value = json.get<T>();
    }
}

}  // namespace record_json

template <class T>
Json ToJson(const T& record) {
    Json json = Json::object();
    const_cast<T&>(record).Fields([&](const char* name, auto& value) { json[name] = record_json::Write(value); });
    return json;
}

template <class T>
void FromJson(const Json& json, T& record) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &json);
    record.Fields([&](const char* name, auto& value) {
        if (auto it = json.find(name); it != json.end()) record_json::Read(*it, value);
    });
}

template <class T>
T FromJson(const Json& json) {
    T record{};
    FromJson(json, record);
    return record;
}

// Removes null members at every depth: the request channel sends records this way.
void DropNulls(Json& json);

// Compact JSON text with null members left out.
std::string CompactWithoutNulls(Json json);

}  // namespace Tamri
