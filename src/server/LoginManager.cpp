/*
 * Runs the sign-in as a chain of steps on one SequenceAction. Each step has to lead to exactly one
 * NextSequence, straight away or from the answer or popup it waits for: with none the chain stands
 * still, and a second would move it on too early. The steps hand on their results through userId_,
 * serverToken_ and the records of DataSelf, so their order is fixed. A server error does not stop
 * the chain, which goes on with what the device has, or without a token.
 */
#include "server/LoginManager.h"

#include "data/Const.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/Facebook.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "server/LoginPopups.h"
#include "player/GameTime.h"
#include "server/records/DateTime.h"
#include "server/records/NoConnectionChannel.h"
#include "server/records/UserRequestData.h"

#include <algorithm>
#include <chrono>

namespace Tamri {
namespace {

constexpr std::int32_t kSuccess = 0;
// The one error that makes the profile step create a profile; others leave the device's data in
// use.
constexpr std::int32_t kUserNotExist = 2001;

// A missing or non-integer Error gives 9999, so an answer with "Error":"0" as text is a failure
// and only the number 0 is success.
std::int32_t Code(const Json& answer) {
    const auto error = answer.find("Error");
    return error != answer.end() && error->is_number_integer() ? error->get<std::int32_t>() : 9999;
}

// The fallback for the server's clock, in the same unit: Unix milliseconds.
std::int64_t DeviceMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Only a debugging build (the setting "debug_log") keeps the console after sign-in.
bool DebugLogEnabled() { return platform::Settings::Default().GetOr("debug_log", "false") == "true"; }

// Used by Post when no channel is wired; the single instance is built on first use and lives until
// the program ends.
RequestChannel& Offline() {
    static NoConnectionChannel channel;
    return channel;
}

}  // namespace

bool LoginManager::IsPlatformLogin() const { return platform::PlayGames::Current().IsAuthenticated(); }

// The order carries the data: the id from the first step names a new user record and the channel's
// player, the token is in place before the profile is asked for, and the profile before the
// power-up is checked.
void LoginManager::DoLoginSequence(std::function<void()> onComplete) {
    isLoginSequence_ = true;
    sequence_.StartSequence(
        {[this] { ActivatePlatform(); }, [this] { LoadLocalData(); }, [this] { FetchServerToken(); },
         [this] { FetchServerProfile(); }, [this] { SynchronizeDynamicData(); }, [this] { AskConsent(); },
         [this] {
             // Lowered before the last move, so that onComplete already finds IsLoginSequence
             // false.
             isLoginSequence_ = false;
             sequence_.NextSequence();
         }},
        onComplete ? std::move(onComplete) : [] {});
}

void LoginManager::Raise(float ceiling) {
    if (SetLoadingCeiling) SetLoadingCeiling(ceiling);
}

void LoginManager::Post(std::string_view type, Json data, std::function<void(const Json&)> onAnswer) {
    (Channel ? *Channel : Offline()).Post(type, std::move(data), std::move(onAnswer));
}

void LoginManager::ActivatePlatform() {
    Raise(0.4f);
    platform::Log::SetEnabled(DebugLogEnabled());
    if (!Helper::IsPlayServicesAvailable()) {
        // Without Play services there is no account: an id left by an earlier run is emptied, and
        // the chain goes on once the popup is done.
        userId_.clear();
        Popups->ShowInformation("NoPlayServices", [this] { sequence_.NextSequence(); });
        return;
    }
    // The indicator may already be up for another reason, so its state is kept here and put back
    // when the sign-in answers.
    frontWasShown_ = FrontLoading && FrontLoading->ActiveSelf();
    if (FrontLoading) FrontLoading->SetActive(true);
    platform::PlayGames::Current().Authenticate(true, [this](platform::PlayGames::SignInStatus status) {
        if (FrontLoading) FrontLoading->SetActive(frontWasShown_);
        // The account's e-mail is the player id from here on, for the device's record and for the
        // channel.
        userId_ = platform::PlayGames::Current().UserEmail();
        platform::Log::Info("Google play games service sign in. Success: " + platform::PlayGames::StatusName(status));
        platform::Log::Info("UserEmail: " + userId_);
        OnSignedIn();
    });
}

// A failed sign-in costs a popup, not the start: later steps that need an account ask
// IsPlatformLogin themselves.
void LoginManager::OnSignedIn() {
    if (IsPlatformLogin()) {
        sequence_.NextSequence();
        return;
    }
    Popups->ShowInformation("NotLoginPlayServices", [this] { sequence_.NextSequence(); });
}

void LoginManager::LoadLocalData() {
    Raise(0.5f);
    DataSelf& data = *DataSelf::Instance();
    data.LoadDataFromDevice();
    if (!data.User) {
        data.CreateUser(userId_);
    } else {
        // Only an empty id is filled in; one already in the record stays.
        if (data.User->UserId.empty()) data.User->UserId = userId_;
        data.CompleteRecords();
    }
    Post("utility.get_time", nullptr, [this](const Json& answer) {
        // All three conditions must hold: a success whose timestamp is text, for instance, falls
        // back to the device's clock.
        const bool known = Code(answer) == kSuccess && answer.contains("timestamp") && answer["timestamp"].is_number();
        serverTime_ = known ? answer["timestamp"].get<std::int64_t>() : DeviceMillis();
        DataSelf::Instance()->CreateTime(serverTime_);
        sequence_.NextSequence();
    });
}

// The ID token goes to the server only: it is never written to the log.
void LoginManager::FetchServerToken() {
    Raise(0.6f);
    // The player is set before the token, because RequestManager::Initialize clears the token it
    // holds.
    if (InitializeChannel) InitializeChannel(userId_);
    // Both ways out of this step pass through here, so a token from an earlier run is replaced
    // even when no new one was issued.
    auto take = [this](std::string token) {
        serverToken_ = std::move(token);
        if (SetChannelToken) SetChannelToken(serverToken_);
        sequence_.NextSequence();
    };
    if (!IsPlatformLogin()) {
        take("");
        return;
    }
    Post("auth.login", Json{{"token", platform::PlayGames::Current().IdToken()}}, [take](const Json& answer) {
        const bool issued = Code(answer) == kSuccess && answer.contains("token") && answer["token"].is_string();
        take(issued ? answer["token"].get<std::string>() : std::string());
    });
}

void LoginManager::FetchServerProfile() {
    Raise(0.7f);
    Post("user.get_user_profile", nullptr, [this](const Json& answer) {
        const std::int32_t code = Code(answer);
        if (code == kSuccess) {
            DataSelf::Instance()->SetUserDataFromServer(answer);
        } else if (code == kUserNotExist) {
            // CreateServerProfile moves the chain on by itself after its own requests, hence the
            // return: falling through would call NextSequence twice.
            CreateServerProfile();
            return;
        } else {
            platform::Log::Warning("[CHECK SERVER DATA] Unexpected error when get data from server. Error:[" +
                                   std::to_string(code) + "]");
        }
        sequence_.NextSequence();
    });
}

// Made from the device's profile, then read back whatever the making answered.
void LoginManager::CreateServerProfile() {
    // The record exists by now, as LoadLocalData has loaded or created it.
    const UserData& user = *DataSelf::Instance()->User;
    UserRequestData profile;
    profile.UserId = user.UserId;
    profile.TutorialStatus = user.TutorialStatus;
    profile.LastPlaySeconds = user.LastPlaySeconds;
    profile.IsAlreadyRate = user.IsAlreadyRate;
    // The protocol sends the power-up as the text of its number.
    profile.PowerUp = std::to_string(static_cast<std::int32_t>(user.PowerUp));
    Post("user.set_user_profile", ToJson(profile, true), [this](const Json&) {
        Post("user.get_user_profile", nullptr, [this](const Json& answer) {
            // A second 2001 is only logged, not met with another creation, so this cannot loop.
            const std::int32_t code = Code(answer);
            if (code == kSuccess) {
                DataSelf::Instance()->SetUserDataFromServer(answer);
            } else {
                platform::Log::Warning("[CHECK SERVER DATA] Unexpected error when get data from server. Error:[" +
                                       std::to_string(code) + "]");
            }
            sequence_.NextSequence();
        });
    });
}

void LoginManager::SynchronizeDynamicData() {
    Raise(0.8f);
    DataSelf& data = *DataSelf::Instance();
    UserData& user = *data.User;
    if (user.UserId.empty() && !userId_.empty()) user.UserId = userId_;
    data.GetHost().SyncVolume();
    // DeviceTokenStore reads the token for a refresh from this record, so the one just obtained is
    // written there.
    data.Device->ServerToken = serverToken_;
    data.Save<DeviceData>();
    // Comes after the profile step, so that a power-up the server's data brought is checked as
    // well.
    CheckPowerUp(user);
    if (IsPlatformLogin()) {
        Post("user.get_achievement", nullptr, [this](const Json& answer) {
            DataSelf& records = *DataSelf::Instance();
            // A success without a list counts as an empty list; an error resets the achievements
            // instead.
            if (Code(answer) == kSuccess) records.SetAchievementData(answer.value("Achievement", Json::array()));
            else records.Achievement->ResetFull();
            sequence_.NextSequence();
        });
        return;
    }
    RollDayOver(data);
    sequence_.NextSequence();
}

// A power-up that cannot be chosen, or one not obtained, falls back to the
// one every player owns, and the server is told.
void LoginManager::CheckPowerUp(UserData& user) {
    const bool choosable = std::ranges::find(Const::UnlockTypes, user.PowerUp) != Const::UnlockTypes.end();
    const auto upgrade = user.Upgrade.find(user.PowerUp);
    // Kept only if all three hold: in the list of choosable types, present in the player's
    // upgrades, and obtained there.
    if (choosable && upgrade != user.Upgrade.end() && upgrade->second.AlreadyObtain) return;
    user.PowerUp = BlueprintType::Freeze;
    DataSelf::Instance()->Save<UserData>();
    UserRequestData change;
    change.PowerUp = std::to_string(static_cast<std::int32_t>(user.PowerUp));
    // Nothing waits for this answer; the chain goes on meanwhile, and the fallback is already
    // saved on the device.
    Post("user.set_user_profile", ToJson(change, true), nullptr);
}

// Signed out, the day turns over on the game's own clock.
void LoginManager::RollDayOver(DataSelf& data) {
    UserData& user = *data.User;
    const int today = data.Today();
    // LastPlaySeconds is read as Unix milliseconds in spite of its name: 86400000 is one day after
    // the epoch, not 86400.
    if (GameTime::DayOfYear(DateTimeFromUnixMilliseconds(user.LastPlaySeconds)) != today) user.RewardBoxCount = 0;
    data.Save<UserData>();
    // The achievements carry their own day, so they are reset independently of the reward box
    // count above.
    if (data.Achievement->CurrentDay != today) {
        data.Achievement->ResetFull();
        platform::Log::Info("RESET ACHIEVEMENT. " + ToJson(*data.Achievement).dump());
    }
}

void LoginManager::AskConsent() {
    Raise(0.9f);
    DeviceData& device = *DataSelf::Instance()->Device;
    if (!Helper::IsPlayServicesAvailable()) {
        // Not stored: a device that gains Play services later is asked then.
        device.IsConsentData = DEFAULT_CONSENT;
        SetConsent(DEFAULT_CONSENT);
        sequence_.NextSequence();
    } else if (device.IsConsentData) {
        // The test is for a stored answer, not for a yes: a stored refusal comes this way too and
        // is applied without asking again.
        SetConsent(*device.IsConsentData);
        sequence_.NextSequence();
    } else {
        Popups->AskConsent([this](bool choice) {
            // The answer comes later, so the record is looked up again; the choice is saved before
            // it takes effect.
            DataSelf::Instance()->Device->IsConsentData = choice;
            DataSelf::Instance()->Save<DeviceData>();
            SetConsent(choice);
            sequence_.NextSequence();
        });
    }
}

// Applies the choice but stores nothing: a caller that wants it to outlast this run must set
// IsConsentData and save DeviceData, as AskConsent does.
void LoginManager::SetConsent(bool isConsent) {
    platform::Log::Info(std::string("Set User Consent: ") + (isConsent ? "True" : "False"));
    platform::Facebook::SetAutoLogAppEventsEnabled(isConsent);
    platform::Facebook::SetAdvertiserIDCollectionEnabled(isConsent);
    if (ApplyConsent) ApplyConsent(isConsent);
}

}  // namespace Tamri
