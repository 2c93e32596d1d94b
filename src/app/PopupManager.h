#pragma once
// The five shared popups, made once at start on their own canvas. Each
// accessor resets its popup to its defaults, so a caller always starts from
// a clean popup and chains its setters before Show().
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "server/LoginPopups.h"

namespace platform {
class AssetManager;
class GameObject;
}  // namespace platform

namespace Tamri {

class PopupConflict;
class PopupConsent;
class PopupInfo;
class PopupNotification;
class PopupSelection;

class PopupManager : public platform::Component, public LoginPopups {
public:
    // Instantiates the canvas under this object, then the popups under the canvas.
    platform::Routine LoadAssetAsync(platform::AssetManager& assets);
    bool IsLoaded() const { return consent_ != nullptr; }

    PopupInfo& Info();
    PopupSelection& Selection();
    PopupNotification& Notification();
    PopupConflict& Conflict();
    PopupConsent& Consent();

    platform::GameObject* Canvas() const { return canvas_; }

    void ShowInformation(std::string_view key, std::function<void()> done) override;
    void AskConsent(std::function<void(bool)> answer) override;

private:
    platform::GameObject* canvas_ = nullptr;
    PopupInfo* info_ = nullptr;
    PopupSelection* selection_ = nullptr;
    PopupNotification* notification_ = nullptr;
    PopupConflict* conflict_ = nullptr;
    PopupConsent* consent_ = nullptr;
};

}  // namespace Tamri
