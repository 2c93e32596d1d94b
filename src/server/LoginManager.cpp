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
#include "server/records/NoConnectionChannel.h"
#include "server/records/UserRequestData.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace Tamri {
namespace {

constexpr std::int32_t kSuccess = 0;
constexpr std::int32_t kUserNotExist = 2001;

std::int32_t Code(const Json& answer) {
    const auto error = answer.find("Error");
    return error != answer.end() && error->is_number_integer() ? error->get<std::int32_t>() : 9999;
}

std::int64_t DeviceMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Only a debugging build (the setting "debug_log") keeps the console after sign-in.
bool DebugLogEnabled() { return platform::Settings::Default().GetOr("debug_log", "false") == "true"; }

// The server's figures are the ones the game keeps; the tutorial status the
// device has reached stays when the server knows none.
void ApplyServerProfile(const Json& answer) {
    UserData& user = DataSelf::Instance()->User;
    auto integer = [&answer](const char* name, auto& field) {
        if (const auto value = answer.find(name); value != answer.end() && value->is_number_integer()) {
            field = value->template get<std::remove_reference_t<decltype(field)>>();
        }
    };
    if (const auto id = answer.find("UserId"); id != answer.end() && id->is_string() && !id->empty()) {
        user.UserId = id->get<std::string>();
    }
    integer("TamriCoin", user.TamriCoin);
    integer("HighScore", user.HighScore);
    std::int32_t tutorial = user.TutorialStatus;
    integer("TutorialStatus", tutorial);
    if (tutorial != static_cast<std::int32_t>(Enum::TutorialStatus::NotYet)) user.TutorialStatus = tutorial;
}

RequestChannel& Offline() {
    static NoConnectionChannel channel;
    return channel;
}

}  // namespace

bool LoginManager::IsPlatformLogin() const { return platform::PlayGames::Current().IsAuthenticated(); }

void LoginManager::DoLoginSequence(std::function<void()> onComplete) {
    isLoginSequence_ = true;
    sequence_.StartSequence(
        {[this] { ActivatePlatform(); }, [this] { LoadLocalData(); }, [this] { FetchServerToken(); },
         [this] { FetchServerProfile(); }, [this] { SynchronizeDynamicData(); }, [this] { AskConsent(); },
         [this] {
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
        userId_.clear();
        Popups->ShowInformation("NoPlayServices", [this] { sequence_.NextSequence(); });
        return;
    }
    frontWasShown_ = FrontLoading && FrontLoading->ActiveSelf();
    if (FrontLoading) FrontLoading->SetActive(true);
    platform::PlayGames::Current().Authenticate(true, [this](platform::PlayGames::SignInStatus status) {
        if (FrontLoading) FrontLoading->SetActive(frontWasShown_);
        userId_ = platform::PlayGames::Current().UserEmail();
        platform::Log::Info("Google play games service sign in. Success: " + platform::PlayGames::StatusName(status));
        platform::Log::Info("UserEmail: " + userId_);
        OnSignedIn();
    });
}

void LoginManager::OnSignedIn() {
    if (IsPlatformLogin()) {
        sequence_.NextSequence();
        return;
    }
    Popups->ShowInformation("NotLoginPlayServices", [this] { sequence_.NextSequence(); });
}

void LoginManager::LoadLocalData() {
    Raise(0.5f);
    UserData& user = DataSelf::Instance()->User;
    if (user.UserId.empty()) user.UserId = userId_;
    Post("utility.get_time", nullptr, [this](const Json& answer) {
        const bool known = Code(answer) == kSuccess && answer.contains("timestamp") && answer["timestamp"].is_number();
        serverTime_ = known ? answer["timestamp"].get<std::int64_t>() : DeviceMillis();
        sequence_.NextSequence();
    });
}

// The ID token goes to the server only: it is never written to the log.
void LoginManager::FetchServerToken() {
    Raise(0.6f);
    if (InitializeChannel) InitializeChannel(userId_);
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
            ApplyServerProfile(answer);
        } else if (code == kUserNotExist) {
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
    const UserData& user = DataSelf::Instance()->User;
    UserRequestData profile;
    profile.UserId = user.UserId;
    profile.TutorialStatus = user.TutorialStatus;
    profile.LastPlaySeconds = 0;
    profile.IsAlreadyRate = false;
    // The protocol sends the power-up as the text of its number.
    profile.PowerUp = std::to_string(static_cast<std::int32_t>(user.PowerUp));
    Post("user.set_user_profile", ToJson(profile, true), [this](const Json&) {
        Post("user.get_user_profile", nullptr, [this](const Json& answer) {
            const std::int32_t code = Code(answer);
            if (code == kSuccess) {
                ApplyServerProfile(answer);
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
    UserData& user = DataSelf::Instance()->User;
    if (user.UserId.empty() && !userId_.empty()) user.UserId = userId_;
    const bool choosable = std::ranges::find(Const::UnlockTypes, user.PowerUp) != Const::UnlockTypes.end();
    if (!choosable) {
        user.PowerUp = BlueprintType::Freeze;
        UserRequestData change;
        change.PowerUp = std::to_string(static_cast<std::int32_t>(user.PowerUp));
        Post("user.set_user_profile", ToJson(change, true), nullptr);
    }
    if (IsPlatformLogin()) {
        Post("user.get_achievement", nullptr, [this](const Json&) { sequence_.NextSequence(); });
        return;
    }
    sequence_.NextSequence();
}

void LoginManager::AskConsent() {
    Raise(0.9f);
    if (!Helper::IsPlayServicesAvailable()) {
        SetConsent(DEFAULT_CONSENT);
        sequence_.NextSequence();
    } else if (consent_) {
        SetConsent(*consent_);
        sequence_.NextSequence();
    } else {
        Popups->AskConsent([this](bool choice) {
            consent_ = choice;
            SetConsent(choice);
            sequence_.NextSequence();
        });
    }
}

void LoginManager::SetConsent(bool isConsent) {
    platform::Log::Info(std::string("Set User Consent: ") + (isConsent ? "True" : "False"));
    platform::Facebook::SetAutoLogAppEventsEnabled(isConsent);
    platform::Facebook::SetAdvertiserIDCollectionEnabled(isConsent);
}

}  // namespace Tamri
