#include "screens/RewardBoxBuilder.h"

#include "app/AdsManager.h"
#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/PopupRewardBox.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"
#include "ui/FocusGroup.h"

namespace Tamri {
namespace {

using namespace UiKit;
using platform::GameObject;
using platform::ui::Button;
using platform::ui::TextAnchor;

// Under the shared popups (100), so that the notification of its reward and
// its refusals draw over it; over the screens and the main menu.
constexpr int kSortingOrder = 99;

// The box waits in the main menu as its reward button, built after the screens.
GameObject* FindRewardButton(const platform::World& world) {
    for (const auto& root : world.Roots()) {
        if (root->Name() != "MainMenuCanvas") continue;
        if (GameObject* button = root->Find("MainMenu/RewardButton")) return button;
    }
    return nullptr;
}

// A gift box over a glow, what it holds, and the two buttons, in the popups' card.
PopupRewardBox& BuildPopup(platform::World& world) {
    GameObject& root = *world.CreateObject("RewardBoxCanvas");
    root.AddComponent<platform::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    GameObject& popupObject = *GameObject::Create("PopupRewardBox", &root);
    platform::ui::RectTransformOf(popupObject).Stretch();
    auto& popup = *popupObject.AddComponent<PopupRewardBox>();
    auto& dim = Picture(Fill(popupObject, "Overlay"), "UI_White");
    dim.SetColor({0.05f, 0.03f, 0.02f, 0.7f});
    dim.SetRaycastTarget(true);
    platform::ui::RectTransform& card = Centred(popupObject, "Content", {0, 0}, {560, 440});
    GameObject& content = card.GetGameObject();
    content.AddComponent<platform::ui::CanvasGroup>();
    Sliced(card, "UI_Panel", 48).SetRaycastTarget(true);
    Localize(Label(Box(content, "Title", {0.5f, 1}, {0.5f, 1}, {0, -24}, {460, 50}), "", 32,
                   TextAnchor::MiddleCenter, kGold),
             "PopupTitle/RewardBox");
    Picture(Centred(content, "Glow", {0, 50}, {220, 220}), "UI_Star").SetColor({1.0f, 0.9f, 0.5f, 0.6f});
    Picture(Centred(content, "Box", {0, 50}, {150, 150}), "UI_RewardBox").SetPreserveAspect(true);
    // Two lines in either language; a longer translation shrinks rather than spill.
    Localize(WrappedLabel(Centred(content, "Info", {0, -70}, {480, 60}), 24, TextAnchor::MiddleCenter, kInk, 16),
             "Popup/RewardBox");
    Button& close = CaptionButton(content, "CloseButton", "UI_Button", "", {-130, -160}, {200, 70});
    Button& claim = CaptionButton(content, "ClaimButton", "UI_ButtonGreen", "", {130, -160}, {200, 70});
    Localize(*close.GetGameObject().Find("Label")->GetComponent<platform::ui::Text>(), "Popup/Close");
    Localize(*claim.GetGameObject().Find("Label")->GetComponent<platform::ui::Text>(), "Popup/OpenRewardBox");
    close.OnClick().AddPersistentListener([&popup] { popup.Close(); });
    claim.OnClick().AddPersistentListener([&popup] { popup.ClaimReward(); });
    popup.Overlay = &dim.GetGameObject();
    popup.Content = &content;
    popup.CloseButton = &close;
    popup.ButtonList = {&close, &claim};
    popup.Animator = popupObject.AddComponent<platform::anim::Animator>();
    popup.Animator->SetUpdateMode(platform::anim::AnimatorUpdateMode::UnscaledTime);
    popup.Animator->SetController(
        platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/Popup"));
    auto* focus = popupObject.AddComponent<FocusGroup>();
    focus->Buttons = {&close, &claim};
    focus->Focus(&claim);
    // Hidden until shown: no keys, no taps (the popup's own wake came before its parts).
    focus->SetEnabled(false);
    popup.SetButtonInteractible(false);
    return popup;
}

// The managers are made once the start-up has begun: read them at use.
void Wire(PopupRewardBox& popup, GameScreen& screen) {
    Manager& manager = *Manager::Instance();
    popup.Ads = manager.Ads;
    popup.Popups = manager.Popup;
    popup.Channel = manager.Request;
    popup.IsPlatformLogin = [&manager] { return manager.Login->IsPlatformLogin(); };
    popup.ShowPopupBasedOnInternetConnection = [&manager](std::function<void()> then) {
        manager.Request->CanConnectToServer([&manager, then](bool reachable) {
            manager.Popup->Info().SetKeyText(reachable ? "SomeFeatureDisable" : "NoConnection")
                .SetButtonListener([then] {
                    if (then) then();
                })
                .Show();
        });
    };
    popup.GoToMainMenuAfterClaimReward = [&screen] { screen.GoToMainMenuAfterClaimReward(); };
}

}  // namespace

MenuScreens::Opener BuildRewardBox(platform::World& world, GameScreen& screen) {
    PopupRewardBox& popup = BuildPopup(world);
    platform::Ref<PopupRewardBox> box(&popup);
    // Once the start-up has made the managers and the main menu its button.
    auto prepare = [box, &world, &screen] {
        if (!box || box->RewardObject) return;
        box->RewardObject = FindRewardButton(world);
        Wire(*box, screen);
        box->Initialize();
    };
    screen.CheckRewardBox = [box, prepare] {
        prepare();
        if (box) box->CheckRewardBox();
    };
    screen.IsRewardActive = [box] { return box && box->IsRewardActive(); };
    return [box, prepare] {
        prepare();
        if (box) box->Show();
    };
}

}  // namespace Tamri
