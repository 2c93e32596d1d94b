#pragma once
// Turns a cold start into a ready player, in seven steps that each always
// go on, so the game reaches its main menu offline and signed out too: sign
// in to Play Games, the local records, the server's clock, the server token
// for the Play Games ID token, the server profile (made from the device's
// when the server has none), the chosen power-up and the daily counters, and
// the consent to data collection. Each step raises the loading screen's
// ceiling (0.4 ... 0.9). It also answers for the whole game whether the
// player is signed in and whether the sequence is running.
#include "data/SequenceAction.h"
#include "platform/core/Component.h"
#include "player/UserData.h"
#include "server/records/RecordJson.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace Tamri {

class DataSelf;
class LoginPopups;
class RequestChannel;

class LoginManager : public platform::Component {
public:
    static constexpr bool DEFAULT_CONSENT = true;

    // Wired by the root manager when it builds the managers.
    LoginPopups* Popups = nullptr;
    RequestChannel* Channel = nullptr;
    platform::GameObject* FrontLoading = nullptr;
    std::function<void(float)> SetLoadingCeiling;
    // The channel's player and token, which every later request carries.
    std::function<void(const std::string& userId)> InitializeChannel;
    std::function<void(const std::string& token)> SetChannelToken;
    // The services above the sign-in that follow the consent (analytics, advertising).
    std::function<void(bool isConsent)> ApplyConsent;

    // Runs the seven steps; onComplete (may be empty) runs after the last.
    void DoLoginSequence(std::function<void()> onComplete);
    bool IsLoginSequence() const { return isLoginSequence_; }
    bool IsPlatformLogin() const;
    // Applies a consent decision to analytics, advertising and Facebook.
    void SetConsent(bool isConsent);

    const std::string& UserId() const { return userId_; }
    const std::string& ServerToken() const { return serverToken_; }
    // The server's clock at sign-in, in Unix milliseconds (the device's when the server could not say).
    std::int64_t ServerTime() const { return serverTime_; }

private:
    void Raise(float ceiling);
    void Post(std::string_view type, Json data, std::function<void(const Json&)> onAnswer);
    void ActivatePlatform();
    void OnSignedIn();
    void LoadLocalData();
    void FetchServerToken();
    void FetchServerProfile();
    void CreateServerProfile();
    void SynchronizeDynamicData();
    void CheckPowerUp(UserData& user);
    void RollDayOver(DataSelf& data);
    void AskConsent();

    SequenceAction sequence_;
    bool isLoginSequence_ = false;
    std::string userId_;
    std::string serverToken_;
    std::int64_t serverTime_ = 0;
    bool frontWasShown_ = false;
};

}  // namespace Tamri
