/*
 * Parses language assets into nested maps, from language name to key to text, and answers lookups
 * and completeness questions from them. AddLanguage fills the maps; LanguagesWithout builds on
 * Find, while AllKeys walks everything loaded.
 */
#include "data/LocalizationTable.h"

#include "data/DesignReader.h"

#include <set>

namespace Tamri {

const std::vector<std::string>& LocalizationTable::ShippedLanguages() {
    static const std::vector<std::string> languages{"English", "Indonesian"};
    return languages;
}

void LocalizationTable::AddLanguage(std::string_view text, std::string_view asset) {
    const auto json = DesignReader::Parse(text, asset);
    const DesignReader reader(std::string(asset), json);
    const std::string language = reader.Text("Language", "");
    if (language.empty()) reader.Fail("field 'Language' is missing or empty");
    auto texts = json.find("Texts");
    if (texts == json.end() || !texts->is_object()) reader.Fail("field 'Texts' must be an object of key to text");
    // The name comes from the asset's own Language field, not from its address. A second asset for
    // the same language merges in, its texts replacing those under equal keys.
    auto& table = texts_[language];
    for (const auto& [key, value] : texts->items()) {
        if (!value.is_string()) reader.Fail("the text of '" + key + "' must be a string");
        table[key] = value.get<std::string>();
    }
}

const std::string* LocalizationTable::Find(std::string_view language, std::string_view key) const {
    auto table = texts_.find(language);
    if (table == texts_.end()) return nullptr;
    auto entry = table->second.find(key);
    // The pointer leads into the map, so it is good only while that entry exists. An empty text
    // still gives a non-null pointer.
    return entry == table->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> LocalizationTable::LanguagesWithout(std::string_view key) const {
    std::vector<std::string> missing;
    for (const auto& language : ShippedLanguages()) {
        // A shipped language that was never added counts as lacking every key.
        if (!Find(language, key)) missing.push_back(language);
    }
    return missing;
}

std::vector<std::string> LocalizationTable::AllKeys() const {
    std::set<std::string> keys;
    for (const auto& [language, table] : texts_) {
        for (const auto& [key, text] : table) keys.insert(key);
    }
    return {keys.begin(), keys.end()};
}

}  // namespace Tamri
