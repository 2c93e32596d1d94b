#pragma once
// Composite formatting with numbered holes, as the game's texts are written:
// "{0} of {1}", "{0:N0} %", "{0:F1}", "{0:D2}", "{0:X2}"; "{{" and "}}" are braces.
// A hole without an argument is an error (std::out_of_range), so a broken
// localisation text cannot silently drop a value.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

    template <class T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && std::is_signed_v<T>
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <class T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && std::is_unsigned_v<T>
    FormatArg(T v) : value_(static_cast<std::uint64_t>(v)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}

    // Appends the value written with a format string such as "N0", "F2", "D3", "X".
    void AppendTo(std::string& out, std::string_view code) const;

private:
    Value value_;
};

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// "1234567.891" with N2 → "1,234,567.89": digits grouped by three with commas.
std::string FormatNumberGrouped(double value, int decimals);

}  // namespace platform
