/*
 * Settles a finished run with the server, then shows the game-over popup. ShowPopupGameOver starts
 * the request, and OnAnswer sorts the reply by its error code into a confirmed result, another try
 * or a result of zero. OnConfirmed writes the answer's numbers, not the local ones, to the
 * player's record; PopupGameOverShowZero takes the run's achievement progress back instead. The
 * callbacks hold this and copies of the run's values, so the flow has to outlive the requests and
 * popups it opens.
 */
#include "app/GameOverFlow.h"

#include "app/PopupCrossPromotion.h"
#include "app/PopupGameOver.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupSelection.h"
#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/EnumNames.h"
#include "data/Error.h"
#include "platform/core/Log.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "server/records/NoConnectionChannel.h"

namespace Tamri {
namespace {

template <class E>
Json NamedCounts(const std::map<E, std::int32_t>& counts) {
    Json object = Json::object();
    for (const auto& [key, value] : counts) object[EnumName(key)] = value;
    return object;
}

// Unknown names and values that are not integers are skipped one by one, so the readable entries
// still count; anything but an object gives an empty map.
template <class E>
std::map<E, std::int32_t> ReadCounts(const Json& object) {
    std::map<E, std::int32_t> counts;
    if (!object.is_object()) return counts;
    for (const auto& [name, value] : object.items()) {
        if (auto key = TryEnumParse<E>(name); key && value.is_number_integer()) counts[*key] = value.template get<std::int32_t>();
    }
    return counts;
}

// A reply without an integer "Error" reads as Unexpected, so a malformed one is not taken for
// success.
std::int32_t Code(const Json& answer) {
    const auto error = answer.find("Error");
    return error != answer.end() && error->is_number_integer() ? error->get<std::int32_t>()
                                                                : static_cast<std::int32_t>(Error::Type::Unexpected);
}

// A missing field or one that is not a number reads as 0, and a fraction loses its decimals.
std::int32_t Int(const Json& answer, const char* name) {
    const auto value = answer.find(name);
    return value != answer.end() && value->is_number() ? value->get<std::int32_t>() : 0;
}

constexpr std::int32_t kSuccess = 0;

// Used when no Channel is set, so that case runs through OnAnswer like the others. Being static,
// the channel outlives the call that posts to it.
RequestChannel& Offline() {
    static NoConnectionChannel channel;
    return channel;
}

}  // namespace

void GameOverFlow::ShowPopupGameOver(std::int32_t score, std::int32_t coin, const Blueprints& blueprints) {
    // The played game counts whether or not the server confirms it.
    if (DataSelf::Instance()->User) DataSelf::Instance()->User->AddPlayGameCount();
    // Retries call OnShowPopupGameOver directly and so pass by the count above; otherwise one run
    // would count as several games.
    OnShowPopupGameOver(score, coin, blueprints, 0);
}

void GameOverFlow::OnShowPopupGameOver(std::int32_t score, std::int32_t coin, const Blueprints& blueprints,
                                       int retry) {
    // Tested again on each retry. A player who is not signed in, or a flow without the hook, gets
    // a notice and then the zero result, and nothing is sent.
    if (!IsPlatformLogin || !IsPlatformLogin()) {
        ShowPopupBasedOnInternetConnection([this, blueprints] { PopupGameOverShowZero(blueprints); });
        return;
    }
    ++requestsSent_;
    (Channel ? *Channel : Offline())
        .Post("transaction.calculate_game", Request(score, blueprints),
              [this, score, coin, blueprints, retry](const Json& answer) {
                  OnAnswer(answer, score, coin, blueprints, retry);
              });
}

// The server learns the achievement steps of this run alone.
Json GameOverFlow::Request(std::int32_t score, const Blueprints& blueprints) const {
    std::map<AchievementName, std::int32_t> steps;
    if (const auto& achievement = DataSelf::Instance()->Achievement) {
        for (const auto& [name, value] : achievement->Progress) {
            const auto before = Restaurant->LastAchievementProgress.find(name);
            // With 12 now and 9 at the run's start, 3 is sent. A name the start did not have
            // counts from 0, so all 12 would be sent.
            steps[name] = value - (before == Restaurant->LastAchievementProgress.end() ? 0 : before->second);
        }
    }
    return Json{{"StageLevel", Restaurant->StageLevel},
                {"Score", score},
                {"BlueprintCount", NamedCounts(blueprints)},
                {"AchievementCount", NamedCounts(steps)}};
}

void GameOverFlow::OnAnswer(const Json& answer, std::int32_t score, std::int32_t coin, const Blueprints& blueprints,
                            int retry) {
    // The order of the tests matters: the retry limit comes before NoConnection, so a lost answer
    // cannot be sent again for ever. retry starts at 0 and rises by one in OnLostConnection, so a
    // result is posted at most MAX_RETRY + 1 times.
    const std::int32_t code = Code(answer);
    if (code == static_cast<std::int32_t>(Error::Type::CheatDetected)) {
        Popups->Info().SetKeyText("CheatDetected").SetButtonListener([this, blueprints] {
            PopupGameOverShowZero(blueprints);
        }).Show();
    } else if (code == kSuccess) {
        OnConfirmed(answer);
    } else if (retry >= MAX_RETRY) {
        Popups->Info().SetKeyText("MaxRetryExceeded").SetButtonListener([this, blueprints] {
            PopupGameOverShowZero(blueprints);
        }).Show();
    } else if (code == static_cast<std::int32_t>(Error::Type::NoConnection)) {
        OnLostConnection(score, coin, blueprints, retry);
    } else {
        PopupGameOverShowZero(blueprints);
    }
}

void GameOverFlow::OnConfirmed(const Json& answer) {
    DataStatic& data = *DataStatic::Instance();
    data.TransactionId = Int(answer, "TransactionId");
    const std::int32_t coin = Int(answer, "TamriCoin");
    const std::int32_t score = Int(answer, "Score");
    const Blueprints blueprints = ReadCounts<BlueprintType>(answer.value("BlueprintCount", Json::object()));
    DataSelf& self = *DataSelf::Instance();
    if (self.User) {
        // The answer carries totals, which replace the stored values; adding the run's coins here
        // as well would count them twice.
        self.User->TamriCoin = Int(answer, "UserTamriCoin");
        self.User->HighScore = Int(answer, "UserHighScore");
        for (const auto& [type, stock] : ReadCounts<BlueprintType>(answer.value("UserBlueprintCount", Json::object()))) {
            // Only blueprint types the record already has are updated; others in the answer create
            // no entry.
            if (auto entry = self.User->Upgrade.find(type); entry != self.User->Upgrade.end()) {
                entry->second.BlueprintAmount = stock;
            }
        }
        self.Save<UserData>();
    }
    // Captures by value, because the advert may call it after this method has returned.
    auto show = [this, score, coin, blueprints] { GameOverPopup->Show(score, coin, blueprints); };
    // Every second paying result comes after the advert for another game.
    if (data.IsDeviceHasPlayServices && coin > 0 && --data.CrossPromotionAdsCount <= 0) {
        // The count falls only for a paying result on a device with Play services. From 2, the
        // first such result leaves 1 and is shown directly; the next reaches 0, sets the count
        // back and brings the advert.
        data.CrossPromotionAdsCount = Const::CROSSPROMOTION_ADS_COUNT;
        if (CrossPromotionPopup) {
            CrossPromotionPopup->Show(show);
            return;
        }
    }
    show();
}

// Reachable: the answer was lost on the way, so send again at once. Out of
// reach: the player decides between trying again and leaving for the menu.
void GameOverFlow::OnLostConnection(std::int32_t score, std::int32_t coin, const Blueprints& blueprints, int retry) {
    // Goes through the whole entry again, sign-in test included, with the same values and retry
    // one higher.
    auto again = [this, score, coin, blueprints, retry] { OnShowPopupGameOver(score, coin, blueprints, retry + 1); };
    auto ask = [this, again](bool reachable) {
        if (reachable) {
            again();
            return;
        }
        Popups->Selection()
            .SetQuestionText("Popup/NoConnectionGameOver")
            .SetConfirmText("Popup/Retry")
            .SetRejectText("Popup/MainMenu")
            .SetConfirmListener(again)
            .SetRejectListener([this] { GoToMainMenu(); })
            .Show();
    };
    // Without the hook the server counts as out of reach, so the player is asked and nothing is
    // resent unprompted.
    if (CanConnectToServer) CanConnectToServer(ask);
    else ask(false);
}

void GameOverFlow::ShowPopupBasedOnInternetConnection(std::function<void()> then) {
    auto show = [this, then = std::move(then)](bool reachable) {
        Popups->Info().SetKeyText(reachable ? "SomeFeatureDisable" : "NoConnection").SetButtonListener(then).Show();
    };
    if (CanConnectToServer) CanConnectToServer(show);
    else show(false);
}

// The end for a run that was not confirmed: the popup shows zeros, and the achievement steps of
// the run are undone and saved before it opens.
void GameOverFlow::PopupGameOverShowZero(const Blueprints& blueprints) {
    Blueprints zero;
    // The run's blueprint types stay in the map with a count of 0, so the popup still learns which
    // ones there were.
    for (const auto& [type, count] : blueprints) zero[type] = 0;
    // Back to the progress at the run's start, in place, so the achievements keep their order.
    DataSelf& self = *DataSelf::Instance();
    if (!self.Achievement) {
        GameOverPopup->Show(0, 0, zero);
        return;
    }
    auto& progress = self.Achievement->Progress;
    const auto& start = Restaurant->LastAchievementProgress;
    for (auto entry = progress.begin(); entry != progress.end();) {
        const auto before = start.find(entry->first);
        if (before == start.end()) {
            // An achievement that first appeared during the run is removed altogether. erase
            // returns the next entry, so only the other branch steps forward.
            entry = progress.erase(entry);
        } else {
            entry->second = before->second;
            ++entry;
        }
    }
    // Puts back what the start had and the progress has since lost. Over both loops, a start of
    // {A: 2} and a progress of {A: 5, B: 1} end as {A: 2}.
    for (const auto& [name, value] : start) {
        if (progress.count(name) == 0) progress[name] = value;
    }
    self.Save<AchievementData>();
    GameOverPopup->Show(0, 0, zero);
}

}  // namespace Tamri
