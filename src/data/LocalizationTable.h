#pragma once
// The translations of every text a player sees, by language name and key.
// Each language is one asset under localization/ ("localization/English"):
// {"Language": "English", "Texts": {"Popup/Ok": "OK", ...}}. Plain data, so
// the catalogue check reads it without a window.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

class LocalizationTable {
public:
    // The languages the game ships, by the names the device record gives.
    static const std::vector<std::string>& ShippedLanguages();
    static std::string Address(std::string_view language) { return "localization/" + std::string(language); }

    // Reads one language's asset; a parse error, a missing name or a text
    // that is not a string throws DesignDataError naming the asset.
    void AddLanguage(std::string_view text, std::string_view asset);

    const std::string* Find(std::string_view language, std::string_view key) const;
    bool HasLanguage(std::string_view language) const { return texts_.contains(std::string(language)); }
    // The languages that lack the key; empty when every language has it.
    std::vector<std::string> LanguagesWithout(std::string_view key) const;
    // Every key of any language, for the check that both languages hold the same keys.
    std::vector<std::string> AllKeys() const;
    const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& Languages() const {
        return texts_;
    }

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

}  // namespace Tamri
