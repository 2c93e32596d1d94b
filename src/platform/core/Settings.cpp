/*
 * Answers settings from two maps, one filled by LoadFile and one by Set, with the environment
 * consulted between them. Because the maps are separate, loading a file again replaces the earlier
 * file's values and leaves the overrides standing.
 */
#include "platform/core/Settings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace platform {

Settings& Settings::Default() {
    static Settings settings;
    return settings;
}

bool Settings::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read settings file '" + path + "'";
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below also rejects. Both failures return before anything is cleared, so the former values
    // stay.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        if (error) *error = "settings file '" + path + "' is not a JSON object";
        return false;
    }
    values_.clear();
    for (auto& [name, value] : json.items()) {
        // Strings are stored without their quotes, other values as JSON text: 8080 becomes "8080"
        // and true becomes "true".
        values_[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    path_ = path;
    ++revision_;
    return true;
}

void Settings::Set(std::string name, std::string value) {
    overrides_[std::move(name)] = std::move(value);
    ++revision_;
}

std::optional<std::string> Settings::Get(std::string_view name) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    std::string variable = "PLATE_SPRINT_";
    // The cast matters because toupper is undefined for negative char values.
    for (char c : name) variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (const char* env = std::getenv(variable.c_str())) return std::string(env);
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    return std::nullopt;
}

std::string Settings::GetOr(std::string_view name, std::string fallback) const {
    auto value = Get(name);
    return value ? *value : std::move(fallback);
}

}  // namespace platform
