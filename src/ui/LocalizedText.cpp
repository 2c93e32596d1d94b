#include "ui/LocalizedText.h"

#include "data/Localization.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Tamri {

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Render();
}

void LocalizedText::Render() {
    auto* text = GetGameObject().GetComponent<platform::ui::Text>();
    Localization* localization = Localization::Current();
    if (!text || key_.empty()) return;
    text->SetText(localization ? localization->Translate(key_) : key_);
}

void LocalizedText::OnEnable() {
    source_ = Localization::Current();
    if (source_) listening_ = source_->OnLanguageChanged.Add([this] { Render(); });
    Render();
}

void LocalizedText::OnDisable() {
    if (source_ && source_ == Localization::Current()) source_->OnLanguageChanged.Remove(listening_);
    source_ = nullptr;
    listening_ = {};
}

}  // namespace Tamri
