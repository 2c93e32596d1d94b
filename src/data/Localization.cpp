/*
 * Holds the loaded texts and the current language, and raises OnLanguageChanged when either is
 * set. Refresh builds a new table from the asset source and hands it to SetTable; Translate then
 * looks keys up in it. Awake and OnDestroy maintain the shared pointer that Current returns.
 */
#include "data/Localization.h"

#include "data/DesignDataError.h"
#include "platform/core/Log.h"

namespace Tamri {
namespace {

Localization*& CurrentSlot() {
    static Localization* current = nullptr;
    return current;
}

}  // namespace

Localization* Localization::Current() { return CurrentSlot(); }

std::string Localization::LanguageName(std::int32_t systemLanguage) {
    return systemLanguage == SYSTEM_LANGUAGE_INDONESIAN ? "Indonesian" : DEFAULT_LANGUAGE;
}

std::int32_t Localization::SystemLanguage(std::string_view languageName) {
    return languageName == "Indonesian" ? SYSTEM_LANGUAGE_INDONESIAN : SYSTEM_LANGUAGE_ENGLISH;
}

std::string Localization::LanguageOfCode(std::string_view code) {
    return code == "id" ? "Indonesian" : DEFAULT_LANGUAGE;
}

void Localization::Awake() { CurrentSlot() = this; }

void Localization::OnDestroy() {
    // An older component destroyed after a newer one woke must not clear the newer one's
    // registration.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void Localization::Refresh(const platform::AssetSource& source) {
    // Filling a local table first means listeners hear of one change, after every shipped language
    // has been tried.
    LocalizationTable table;
    for (const auto& language : LocalizationTable::ShippedLanguages()) {
        const std::string address = LocalizationTable::Address(language);
        auto path = source.Resolve(address);
        auto text = path ? source.ReadText(*path) : std::nullopt;
        if (!text) {
            platform::Log::Error("Operation Failed. Key: " + address);
            continue;
        }
        try {
            table.AddLanguage(*text, address);
        } catch (const DesignDataError& e) {
            platform::Log::Error(e.what());
        }
    }
    SetTable(std::move(table));
}

void Localization::SetTable(LocalizationTable table) {
    table_ = std::move(table);
    // Texts missing from the new table are logged afresh.
    reportedMissing_.clear();
    // This comes before the event because a listener that translates during it reads language_.
    if (!table_.HasLanguage(language_)) language_ = DEFAULT_LANGUAGE;
    OnLanguageChanged.Raise();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (!table_.HasLanguage(language)) {
        platform::Log::Warning("[LOCALIZATION] No texts for the language " + std::string(language));
        return false;
    }
    language_ = std::string(language);
    OnLanguageChanged.Raise();
    return true;
}

std::string Localization::Translate(std::string_view key) const {
    if (const std::string* text = table_.Find(language_, key)) return *text;
    const std::string entry = language_ + "/" + std::string(key);
    // The insert reports true only for a new entry, which limits the warning to once per language
    // and key until SetTable clears the set.
    if (reportedMissing_.insert(entry).second) {
        platform::Log::Warning("[LOCALIZATION] No " + language_ + " text for the key " + std::string(key));
    }
    return std::string(key);
}

}  // namespace Tamri
