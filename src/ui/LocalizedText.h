#pragma once
// A text shown in the player's language: the component puts the translation of
// its key into the Text on its object, and again whenever the language changes
// while it is shown. A text that is hidden during a switch catches up when it
// is shown again.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>

namespace Tamri {

class Localization;

class LocalizedText : public platform::Component {
public:
    // Sets the key and shows its translation at once.
    void SetKey(std::string key);
    const std::string& Key() const { return key_; }
    // Writes the current translation into the object's Text.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    // The label was built with words of its own, which stand in for its first key until texts exist.
    bool keepsOwnWords_ = false;
    // The component listened to; it may be gone (or no longer current) by the time this text hides.
    platform::Ref<Localization> source_;
    platform::EventHandle listening_;
};

}  // namespace Tamri
