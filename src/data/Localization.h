#pragma once
// The localisation component: every text a player sees is looked up here by
// key in the current language. Changing the language raises OnLanguageChanged,
// which every shown text listens to (LocalizedText), so the whole screen
// re-renders at once. A key without a translation shows as the key itself and
// is logged once, so a missing text is visible and never blank.
#include "data/LocalizationTable.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace Tamri {

class Localization : public platform::Component {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "English";

    // The device record keeps the language as a value of the platform's
    // system-language numbering (10 English, 20 Indonesian); the component
    // takes names. A value the game has no texts for reads as English.
    static constexpr std::int32_t SYSTEM_LANGUAGE_ENGLISH = 10;
    static constexpr std::int32_t SYSTEM_LANGUAGE_INDONESIAN = 20;
    static std::string LanguageName(std::int32_t systemLanguage);
    static std::int32_t SystemLanguage(std::string_view languageName);
    // "en" or "id" (the command line's codes) to a language name; other codes read as English.
    static std::string LanguageOfCode(std::string_view code);

    // The component in use: the one woken last and not yet destroyed.
    static Localization* Current();

    // Reads every shipped language from the store again; a language whose
    // asset is missing or broken is logged and left out. Keeps the current
    // language when it is still there, else falls back to English.
    void Refresh(const platform::AssetSource& source = platform::AssetSource::Default());
    // Takes the given tables instead of the store's (tests, tools).
    void SetTable(LocalizationTable table);
    const LocalizationTable& Table() const { return table_; }

    const std::string& CurrentLanguage() const { return language_; }
    // Switches to a loaded language and raises OnLanguageChanged; an unknown
    // name is logged and changes nothing. Returns whether it switched.
    bool SetCurrentLanguage(std::string_view language);

    // The current language's text of key; the key itself when it has none.
    std::string Translate(std::string_view key) const;

    platform::Event<> OnLanguageChanged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LocalizationTable table_;
    std::string language_ = DEFAULT_LANGUAGE;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Tamri
