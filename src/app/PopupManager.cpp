/*
 * Loads the shared popups one after another and hands them out by reference. LoadAssetAsync has to
 * run to its end before the accessors are used; the two LoginPopups overrides go through the same
 * accessors and so carry the same precondition.
 */
#include "app/PopupManager.h"

#include "app/PopupConflict.h"
#include "app/PopupConsent.h"
#include "app/PopupInfo.h"
#include "app/PopupNotification.h"
#include "app/PopupPrefabs.h"
#include "app/PopupSelection.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"

#include <stdexcept>

namespace Tamri {
namespace {

template <class T>
T& Loaded(T* popup) {
    // A null pointer means that loading has not reached this popup yet; the accessor then throws
    // instead of returning a reference to nothing.
    if (!popup) throw std::logic_error("the popups are asked for before they are loaded");
    return *popup;
}

}  // namespace

platform::Routine PopupManager::LoadAssetAsync(platform::AssetManager& assets) {
    PopupPrefabs::Register();
    canvas_ = co_await assets.InstantiateAsync(PopupPrefabs::kCanvas, &GetGameObject());
    info_ = co_await assets.InstantiateAsync<PopupInfo>(PopupPrefabs::kInfo, canvas_);
    selection_ = co_await assets.InstantiateAsync<PopupSelection>(PopupPrefabs::kSelection, canvas_);
    notification_ = co_await assets.InstantiateAsync<PopupNotification>(PopupPrefabs::kNotification, canvas_);
    conflict_ = co_await assets.InstantiateAsync<PopupConflict>(PopupPrefabs::kConflict, canvas_);
    // Consent stays last: IsLoaded() tests only this pointer, so a popup loaded after it could
    // still be null when IsLoaded() is already true.
    consent_ = co_await assets.InstantiateAsync<PopupConsent>(PopupPrefabs::kConsent, canvas_);
}

void PopupManager::ShowInformation(std::string_view key, std::function<void()> done) {
    Info().SetKeyText(std::string(key)).SetButtonListener(std::move(done)).Show();
}

void PopupManager::AskConsent(std::function<void(bool)> answer) { Consent().Show(std::move(answer)); }

PopupInfo& PopupManager::Info() { return Loaded(info_).SetDefault(); }
PopupSelection& PopupManager::Selection() { return Loaded(selection_).SetDefault(); }
PopupNotification& PopupManager::Notification() { return Loaded(notification_).SetDefault(); }
PopupConflict& PopupManager::Conflict() { return Loaded(conflict_).SetDefault(); }
PopupConsent& PopupManager::Consent() { return Loaded(consent_).SetDefault(); }

}  // namespace Tamri
