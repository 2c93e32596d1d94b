#pragma once
// The one way to turn an enumeration value into its name and back. Names are
// part of asset addresses, animation names and stored JSON keys, so each
// enumeration lists its names once, next to its definition, through
// EnumNameTable<E>.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Tamri {

template <class E>
struct EnumNameTable;  // specialised per enumeration: static constexpr std::array<std::pair<E, std::string_view>, N> Entries

template <class E>
concept NamedEnum = requires { EnumNameTable<E>::Entries; };

template <NamedEnum E>
std::optional<std::string_view> TryEnumName(E value) {
    for (const auto& [v, name] : EnumNameTable<E>::Entries) {
        if (v == value) return name;
    }
    return std::nullopt;
}

// The value's name; a value without a name (a cast from a bad integer) throws.
template <NamedEnum E>
std::string EnumName(E value) {
    if (auto name = TryEnumName(value)) return std::string(*name);
    throw std::out_of_range("enumeration value " + std::to_string(static_cast<std::int64_t>(value)) + " has no name");
}

// The name, or the number for a value without one: how error messages and
// logs write a value, so that a bad value still says what it was.
template <NamedEnum E>
std::string EnumNameOrNumber(E value) {
    if (auto name = TryEnumName(value)) return std::string(*name);
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> TryEnumParse(std::string_view name) {
    for (const auto& [v, n] : EnumNameTable<E>::Entries) {
        if (n == name) return v;
    }
    return std::nullopt;
}

template <NamedEnum E>
E EnumParse(std::string_view name) {
    if (auto value = TryEnumParse<E>(name)) return *value;
    throw std::out_of_range("'" + std::string(name) + "' is not a name of this enumeration");
}

template <NamedEnum E>
constexpr const auto& EnumValues() {
    return EnumNameTable<E>::Entries;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TryEnumName(value).has_value();
}

}  // namespace Tamri
