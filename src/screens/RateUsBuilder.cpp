/*
 * Assembles the rating popup's card, buttons and focus group, and returns an opener that lets the
 * popup decide whether to appear. Nothing is built until the opener first runs, and later calls
 * reuse the same popup.
 */
#include "screens/RateUsBuilder.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "app/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/PopupParts.h"
#include "screens/PopupRateUs.h"
#include "ui/FocusGroup.h"

namespace Tamri {
namespace {

using platform::GameObject;
using platform::ui::Button;
using namespace PopupParts;

PopupRateUs& Build(GameScreen& screen) {
    // The popup manager must exist by now, because its canvas becomes the parent.
    GameObject& root = *GameObject::Create("PopupRateUs", Manager::Instance()->Popup->Canvas());
    auto& popup = *root.AddComponent<PopupRateUs>();
    popup.IsAndroidTv = screen.IsAndroidTv;
    GameObject& card = PopupPrefabs::BuildFrame(root, popup, {600, 400});
    Heading(card, "RateUs/Title");
    UiKit::Picture(UiKit::Centred(card, "Stars", {0, 70}, {90, 90}), "UI_Star");
    UiKit::Localize(Paragraph(card, "Text", {0, -20}, {520, 90}, 28), "RateUs/Text");
    Button& later = Captioned(card, "LaterButton", "UI_Button", "RateUs/Later", {-130, -130}, {220, 72});
    Button& rate = Captioned(card, "RateButton", "UI_ButtonGreen", "RateUs/Rate", {130, -130}, {220, 72});
    CloseSound(later);
    later.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    rate.OnClick().AddPersistentListener([&popup] { popup.RateUs(); });
    popup.CloseButton = &later;
    // The rate button stays last: CheckShow focuses the back of this list.
    popup.ButtonList = {&later, &rate};
    auto* focus = root.AddComponent<FocusGroup>();
    focus->Buttons = popup.ButtonList;
    // Off until the popup is shown, so that a hidden popup takes no keys.
    focus->SetEnabled(false);
    popup.Selectors = focus;
    return popup;
}

}  // namespace

MenuScreens::Opener BuildRateUs(platform::World&, GameScreen& screen) {
    // The lambda is mutable because it keeps the built popup in its own capture; the screen is
    // held by reference and must outlive the opener.
    return [&screen, popup = platform::Ref<PopupRateUs>()]() mutable {
        if (!popup) popup = &Build(screen);
        popup->CheckShow();
    };
}

}  // namespace Tamri
