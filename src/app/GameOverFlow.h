#pragma once
// A finished shift on its way to the game-over popup: the result goes to the
// game-manager server as "transaction.calculate_game" and the server's
// figures replace the run's and the profile's; a lost connection is retried
// (at most MAX_RETRY times, asking the player while the server is out of
// reach), and a result that cannot be confirmed (not signed in, refused as a
// cheat, or given up) shows zeros and takes the run's achievement steps back.
#include "data/DesignEnums.h"
#include "server/records/RecordJson.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Tamri {

class PopupCrossPromotion;
class PopupGameOver;
class PopupManager;
class RequestChannel;
class Restaurant;

class GameOverFlow {
public:
    static constexpr int MAX_RETRY = 5;
    using Blueprints = std::map<BlueprintType, std::int32_t>;

    // The way to the server; with none every post meets no connection.
    RequestChannel* Channel = nullptr;
    // Answers whether the server's status endpoint is reachable.
    std::function<void(std::function<void(bool)>)> CanConnectToServer;
    std::function<bool()> IsPlatformLogin;
    PopupManager* Popups = nullptr;
    PopupGameOver* GameOverPopup = nullptr;
    // The advert for another game before every second paying result; none: never.
    PopupCrossPromotion* CrossPromotionPopup = nullptr;
    Tamri::Restaurant* Restaurant = nullptr;
    std::function<void()> GoToMainMenu;

    // Once per run, when its last life is lost.
    void ShowPopupGameOver(std::int32_t score, std::int32_t coin, const Blueprints& blueprints);
    void OnShowPopupGameOver(std::int32_t score, std::int32_t coin, const Blueprints& blueprints, int retry);
    void PopupGameOverShowZero(const Blueprints& blueprints);

    int RequestsSent() const { return requestsSent_; }

private:
    void OnAnswer(const Json& answer, std::int32_t score, std::int32_t coin, const Blueprints& blueprints, int retry);
    void OnConfirmed(const Json& answer);
    void OnLostConnection(std::int32_t score, std::int32_t coin, const Blueprints& blueprints, int retry);
    void ShowPopupBasedOnInternetConnection(std::function<void()> then);
    Json Request(std::int32_t score, const Blueprints& blueprints) const;

    int requestsSent_ = 0;
};

}  // namespace Tamri
