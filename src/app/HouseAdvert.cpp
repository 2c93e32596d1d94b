/*
 * Builds a hidden full-screen canvas and registers a presenter through which the advertising
 * service starts an advert. Play stores the caller's callback and shows the canvas; then either
 * Update runs the clock out or Skip cuts it short, and both finish in End, which hides the canvas
 * and reports the result. The stored callback doubles as the playing flag of one instance, while a
 * static count answers for them all.
 */
#include "app/HouseAdvert.h"

#include "app/ScreenLog.h"
#include "app/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/FocusGroup.h"

#include <cmath>

namespace Tamri {
namespace {

using namespace UiKit;
using platform::ui::TextAnchor;

// Over the popups (100) and the blocking overlay (200): a video covers the game.
constexpr int kAdvertSortingOrder = 300;
constexpr const char* kInterstitial = "video";

}  // namespace

HouseAdvert& HouseAdvert::Build(platform::GameObject& parent) {
    platform::GameObject& root = *platform::GameObject::Create("HouseAdvert", &parent);
    root.AddComponent<platform::ui::Canvas>()->SetSortingOrder(kAdvertSortingOrder);
    auto& screen = Picture(Fill(root, "Screen"), "UI_SplashBackground");
    screen.SetRaycastTarget(true);
    Picture(Centred(root, "Logo", {0, 60}, {420, 210}), "UI_Logo").SetPreserveAspect(true);
    Localize(ShadowedLabel(root, "Title", "", 34, {0, -90}, {700, 50}), "Ads/HouseAdvert");
    auto* advert = root.AddComponent<HouseAdvert>();
    advert->CountdownText = &ShadowedLabel(root, "Countdown", "", 40, {0, -160}, {200, 60});
    advert->SkipButton = &CaptionButton(root, "SkipButton", "UI_Button", "", {0, 0}, {200, 70});
    // Both anchors sit on the top right corner, so the offset keeps the button 130 left of it and
    // 60 below it at any screen width.
    platform::ui::RectTransformOf(advert->SkipButton->GetGameObject()).SetAnchorMin({1, 1});
    platform::ui::RectTransformOf(advert->SkipButton->GetGameObject()).SetAnchorMax({1, 1});
    platform::ui::RectTransformOf(advert->SkipButton->GetGameObject()).SetAnchoredPosition({-130, -60});
    advert->SkipButton->OnClick().AddPersistentListener([advert] { advert->Skip(); });
    Localize(*advert->SkipButton->GetGameObject().Find("Label")->GetComponent<platform::ui::Text>(), "Ads/Skip");
    // Its own focus takes the remote's keys from the popup below while it plays.
    root.AddComponent<FocusGroup>()->Buttons = {advert->SkipButton};
    root.SetActive(false);
    platform::Advertising::SetPresenter(
        [ref = platform::Ref<HouseAdvert>(advert)](const std::string& placement, auto ended) {
            if (ref) ref->Play(placement, std::move(ended));
        });
    return *advert;
}

bool HouseAdvert::IsAnyPlaying() { return playing_ > 0; }

void HouseAdvert::Play(const std::string& placement,
                       std::function<void(platform::Advertising::ShowResult)> ended) {
    // Counted only when idle: a Play over a running advert restarts it, yet a single End follows
    // and takes one off.
    if (!ended_) ++playing_;
    ended_ = std::move(ended);
    secondsLeft_ = SECONDS;
    if (SkipButton) SkipButton->GetGameObject().SetActive(placement == kInterstitial);
    GetGameObject().SetActive(true);
    ScreenLog::Record("HouseAdvert:" + placement);
}

void HouseAdvert::Skip() {
    // The button's visibility is the permission to skip, so a call during any other placement, or
    // while hidden, does nothing.
    if (SkipButton && SkipButton->GetGameObject().ActiveInHierarchy()) End(platform::Advertising::ShowResult::Skipped);
}

void HouseAdvert::Update() {
    if (!ended_) return;
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    secondsLeft_ -= platform::Time::UnscaledDeltaTime();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the end.
    if (CountdownText) CountdownText->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft_)))));
    if (secondsLeft_ <= 0) End(platform::Advertising::ShowResult::Finished);
}

void HouseAdvert::End(platform::Advertising::ShowResult result) {
    // The state is cleared before the callback runs, so a callback that starts another advert
    // finds this one idle and its new state is not overwritten.
    auto ended = std::move(ended_);
    ended_ = nullptr;
    --playing_;
    GetGameObject().SetActive(false);
    if (ended) ended(result);
}

}  // namespace Tamri
