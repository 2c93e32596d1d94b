/*
 * Keeps the object's Text equal to the translation of a key. SetKey, enabling and the language
 * event all end in Render, which also subscribes if no Localization existed when the text was
 * enabled; OnDisable ends the subscription.
 */
#include "ui/LocalizedText.h"

#include "data/Localization.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Tamri {

void LocalizedText::SetKey(std::string key) {
    const auto* text = GetGameObject().GetComponent<platform::ui::Text>();
    // Judged before key_ is replaced: once a key was set, the words in the label may be a
    // translation rather than its own.
    keepsOwnWords_ = key_.empty() && text && !text->GetText().empty();
    key_ = std::move(key);
    Render();
}

void LocalizedText::Render() {
    auto* text = GetGameObject().GetComponent<platform::ui::Text>();
    Localization* localization = Localization::Current();
    // Shown before the texts were loaded: from now on it follows their language too.
    if (localization && !source_ && Enabled() && GetGameObject().ActiveInHierarchy()) {
        source_ = localization;
        listening_ = source_->OnLanguageChanged.Add([this] { Render(); });
    }
    if (!text || key_.empty()) return;
    // A run started alone has no texts.
    if (!localization && keepsOwnWords_) return;
    // Without a Localization, a label that had no words of its own shows the raw key.
    text->SetText(localization ? localization->Translate(key_) : key_);
}

void LocalizedText::OnEnable() {
    source_ = Localization::Current();
    if (Localization* source = source_.Get()) listening_ = source->OnLanguageChanged.Add([this] { Render(); });
    Render();
}

void LocalizedText::OnDisable() {
    if (Localization* source = source_.Get()) source->OnLanguageChanged.Remove(listening_);
    source_ = {};
    listening_ = {};
}

}  // namespace Tamri
