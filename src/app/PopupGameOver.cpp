/*
 * Shows a run's result and, when possible, a timed offer to double its coins for a rewarded video.
 * Show fills the texts, starts the countdown and opens the popup; the offer ends by countdown or
 * through the video's second callback. A granted reward goes to the server, whose answer updates
 * the player's records and the coin text. Routines and callbacks can outlast the result they began
 * with, so they carry the number of their showing and leave a newer result's display alone.
 */
#include "app/PopupGameOver.h"

#include "app/AdsManager.h"
#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/DataStatic.h"
#include "data/EnumNames.h"
#include "data/Error.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"
#include "server/records/DoubleCoinRequestData.h"
#include "server/records/RequestType.h"
#include "server/records/UserTamriCoinReturnData.h"
#include "ui/FocusGroup.h"

#include <string>

namespace Tamri {
namespace {

void Write(platform::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(platform::ui::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void PopupGameOver::Show(std::int32_t score, std::int32_t coin,
                         const std::map<BlueprintType, std::int32_t>& blueprints) {
    // Raised before anything else, so a countdown or callback from an earlier result no longer
    // matches and cannot alter this one.
    ++showing_;
    score_ = score;
    coin_ = coin;
    earnedCoin_ = coin;
    showInterstitialAds_ = true;
    Write(ScoreText, std::to_string(score));
    const auto& user = DataSelf::Instance()->User;
    Write(HighScoreText, std::to_string(user ? user->HighScore : 0));
    Write(CoinText, "+" + std::to_string(coin));
    ShowBlueprints(blueprints);
    // A run without coins has nothing to double, so it gets the other button from the start.
    const bool offer = Ads && DataStatic::Instance()->IsDeviceHasPlayServices && coin > 0;
    SetActiveButtons(offer);
    Write(CountdownText, "");
    if (offer) StartRoutine(Countdown(DataStatic::Instance()->RestaurantBaseData.CountdownDoubleCoinSeconds, showing_));
    ActivatePopup();
}

// Line i shows the i-th kind of the result, in the kinds' order, when any was found.
void PopupGameOver::ShowBlueprints(const std::map<BlueprintType, std::int32_t>& blueprints) {
    visibleLines_ = 0;
    size_t index = 0;
    for (const auto& [type, amount] : blueprints) {
        if (index >= BlueprintTexts.size()) break;
        // The index advances for a kind with amount 0 too, so each kind keeps its line: amounts 2,
        // 0, 1 light the first and third lines and count two visible.
        BlueprintLine& line = BlueprintTexts[index++];
        if (!line.Object) continue;
        line.Object->SetActive(amount > 0);
        if (amount <= 0) continue;
        ++visibleLines_;
        if (line.Icon) line.Icon->SetSprite("Blueprint_" + EnumName(type));
        Write(line.Amount, "+" + std::to_string(amount));
    }
    // Lines beyond the kinds in this result may still be showing from the last one.
    for (; index < BlueprintTexts.size(); ++index) {
        if (BlueprintTexts[index].Object) BlueprintTexts[index].Object->SetActive(false);
    }
    LayOutResources();
}

// A kind found 0 times takes no room: the shown lines follow one another, in the kinds' order.
void PopupGameOver::LayOutResources() {
    // Lines start where the coin container ends. With a container 100 wide and two shown lines of
    // 80, they sit at 100 and 180, and the whole row becomes 260 wide.
    float width = CoinContainer ? CoinContainer->SizeDelta().x : 0.0f;
    for (const BlueprintLine& line : BlueprintTexts) {
        if (!line.Object || !line.Object->ActiveSelf()) continue;
        auto* rect = line.Object->GetComponent<platform::ui::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({width, rect->AnchoredPosition().y});
        width += rect->SizeDelta().x;
    }
    if (ResourceRect) ResourceRect->SetSizeDelta({width, ResourceRect->SizeDelta().y});
}

platform::Routine PopupGameOver::Countdown(int seconds, int showing) {
    // From 3 it writes 3, 2, 1, a second each, then withdraws the offer. With 0 or less the loop
    // is skipped and the offer goes at once.
    for (int left = seconds; left > 0 && showing == showing_; --left) {
        Write(CountdownText, std::to_string(left));
        co_await platform::WaitRealtime{1.0f};
    }
    // Checked again after the last wait: the text and buttons may belong to a newer result by now.
    if (showing != showing_) co_return;
    Write(CountdownText, "");
    SetActiveButtons(false);
}

// The focus sits on whichever of the two is shown: the popup opens there, and
// while it is open the focus moves with the offer's place, before the button
// going is hidden (a hidden one hands nothing on). A player who has moved it
// to "Main menu" keeps it there.
void PopupGameOver::SetActiveButtons(bool isDoubleCoinActive) {
    // Slot 0 holds the double coin button, slot 1 the one that takes its place.
    platform::ui::Button* shown = Buttons[isDoubleCoinActive ? 0 : 1];
    platform::ui::Button* going = Buttons[isDoubleCoinActive ? 1 : 0];
    SetShown(shown, true);
    auto* focus = GetGameObject().GetComponent<FocusGroup>();
    if (focus && (!IsPopupActive() || focus->Focused() == going)) focus->Focus(shown);
    SetShown(going, false);
    if (!isDoubleCoinActive) Write(CountdownText, "");
}

bool PopupGameOver::IsDoubleCoinOffered() const {
    // The button's own visibility is the offer's state, so hiding it also makes DoubleCoin refuse.
    return Buttons[0] && Buttons[0]->GetGameObject().ActiveSelf();
}

void PopupGameOver::DoubleCoin() {
    const std::int32_t transaction = DataStatic::Instance()->TransactionId;
    // A second tap before the video covers the screen asks nothing more.
    if (!IsDoubleCoinOffered() || doubledTransaction_ == transaction) return;
    // The transaction is remembered, so the same run cannot ask twice, even if its button is still
    // visible.
    doubledTransaction_ = transaction;
    // A player who chose the rewarded video gets no interstitial on closing.
    showInterstitialAds_ = false;
    const int showing = showing_;
    // The transaction is captured at the tap, so the reward claims the coins of that run even if
    // the current id has changed meanwhile.
    Ads->ShowRewardedVideoAd([this, transaction] { OnDoubleCoinReward(transaction); },
                                                  [this, showing] {
                                                      if (showing == showing_) SetActiveButtons(false);
                                                  });
}

void PopupGameOver::OnDoubleCoinReward(std::int32_t transactionId) {
    Manager& manager = *Manager::Instance();
    if (!manager.Login->IsPlatformLogin()) {
        manager.Popup->Info().SetKeyText("SomeFeatureDisable").Show();
        return;
    }
    DoubleCoinRequestData request;
    request.TransactionId = transactionId;
    const int showing = showing_;
    manager.Request->Post(RequestType::DOUBLE_COIN, request,
                          std::function<void(const UserTamriCoinReturnData&)>(
                              [this, showing](const UserTamriCoinReturnData& result) {
        // A refused request leaves the records and the shown coins as they were.
        if (result.Error != 0) return;
        DataSelf& self = *DataSelf::Instance();
        if (self.User) {
            // The server's balance replaces the local one rather than being added to it.
            self.User->TamriCoin = result.UserTamriCoin;
            self.Save<UserData>();
        }
        if (self.Achievement) self.Achievement->Add(AchievementName::DoubleReward);
        // The records above are updated whichever result is on screen; only the text below belongs
        // to this showing.
        if (showing != showing_) return;
        // The server answers what it added; the result shows the run's coins as they now stand.
        coin_ += result.AddedCoin;
        // A run of 120 coins with 120 added now reads "+240".
        Write(CoinText, "+" + std::to_string(coin_));
    }));
}

void PopupGameOver::Close(std::function<void()> callback) {
    if (Ads && DataStatic::Instance()->IsDeviceHasPlayServices && showInterstitialAds_) {
        // The callback is handed to the ad here; without an interstitial it runs directly, so the
        // next step is still reached.
        Ads->ShowInterstitialAd(std::move(callback));
    } else if (callback) {
        callback();
    }
    DeactivatePopup();
}

void PopupGameOver::GoToMainMenu() {
    Close([this] {
        // Looked up when the callback runs, not at the press; an unset handler just leaves the
        // popup closed.
        if (OnMainMenu) OnMainMenu();
    });
}

void PopupGameOver::RestartGame() {
    Close([this] {
        if (OnRetry) OnRetry();
    });
}

}  // namespace Tamri
