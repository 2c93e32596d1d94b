#pragma once
// The one channel to the game-manager server and the content server. A
// caller names a request type, gives a record or none and an answer action or
// none; the channel wraps the record in an envelope with the player's id and
// server token, encrypts it with the server key, posts it with Basic
// authorisation and a 10-second time-out, decrypts and classifies the
// answer, shows the popup its error class asks for, refreshes an expired
// token once and sends the request again, keeps the two loading indicators
// counted, and hands the answer to the action. All of it on the main loop:
// the manager polls its HTTP client in every frame's Update, and answers run
// there.
#include "data/Error.h"
#include "platform/core/Component.h"
#include "platform/net/HttpClient.h"
#include "server/RequestPopups.h"
#include "server/RequestSettings.h"
#include "server/records/RecordJson.h"
#include "server/records/RequestChannel.h"
#include "server/records/ResponseData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AssetManager;
class GameObject;
}  // namespace platform

namespace Tamri {

class RequestManager : public platform::Component, public RequestChannel {
public:
    static constexpr std::string_view GAME_ID = "plate_sprint";
    static constexpr double TIMEOUT_DURATION = 10;
    static constexpr int MAX_RETRY = 5;
    static constexpr bool USE_POPUP_WARNING = true;

    enum class Loading : std::int32_t { Front = 0, Back = 1 };
    using JsonCallback = std::function<void(const Json&)>;

    // The token store the refresh reads and writes: the device record's
    // ServerToken, saved at once. Given by the player's records when built.
    struct TokenStore {
        std::function<std::string()> load;
        std::function<void(const std::string&)> save;
    };

    // The settings of the build (platform::Settings) and the game's HTTP client.
    RequestManager();
    RequestManager(RequestSettings settings, platform::net::HttpClient& http);

    // Sign-in sets the player and forgets the token.
    void Initialize(std::string userId);
    void SetServerToken(std::string token) { token_ = std::move(token); }
    const std::string& ServerToken() const { return token_; }
    const std::string& UserId() const { return userId_; }

    void SetPopups(RequestPopups* popups) { popups_ = popups; }
    void SetFrontLoading(platform::GameObject* indicator) { frontLoading_ = indicator; }
    void SetBackLoading(platform::GameObject* indicator) { backLoading_ = indicator; }
    platform::GameObject* BackLoading() const { return backLoading_; }
    // Makes the background marker ("LoadingBack") under the manager, hidden.
    platform::Routine LoadAssetAsync(platform::AssetManager& assets);
    void SetTokenStore(TokenStore store) { tokenStore_ = std::move(store); }
    // Whether the sign-in sequence runs: it limits popups to one per error scope.
    void SetLoginSequenceQuery(std::function<bool()> query) { isLoginSequence_ = std::move(query); }

    // A game-manager request: data is the request record's JSON or null for
    // none; the callback (or nothing, for fire and forget) gets the answer
    // object, which always holds "Error".
    void Post(std::string_view type, Json data, AnswerCallback callback) override;

    template <class T, class R>
    void Post(std::string_view type, const R& record, std::function<void(const T&)> callback) {
        Post(type, ToJson(record), Typed<T>(std::move(callback)));
    }
    template <class T>
    void Post(std::string_view type, std::function<void(const T&)> callback) {
        Post(type, Json(), Typed<T>(std::move(callback)));
    }

    // A content-server form; only a successful answer reaches the callback.
    void PostForm(std::string_view type, JsonCallback callback);
    template <class T>
    void PostForm(std::string_view type, std::function<void(const T&)> callback) {
        PostForm(type, Typed<T>(std::move(callback)));
    }

    // callback(true) when the status endpoint answers without an error status.
    void CanConnectToServer(std::function<void(bool)> callback);

    static std::string GetAuthString(std::string_view user, std::string_view password);
    platform::net::HttpRequest GetGeneralRequest(std::string url) const;

    int LoadingCount(Loading type) const { return loadingCount_.at(type); }
    void SetActiveLoading(Loading type, bool isActive);

protected:
    void Update() override { http_.Poll(); }

private:
    // One request in flight: a game-manager envelope or a form.
    struct Pending {
        std::string type;
        Json data;  // null for none
        JsonCallback callback;
        Loading loading = Loading::Back;
        bool isForm = false;
        // The server token the last send carried: a 3002 for a token the
        // channel has since replaced needs no refresh, only a send on the new one.
        std::string sentToken;

        // Runs the action once at most: it is cleared before it runs.
        void ExecuteCallback(const Json& answer);
    };
    using PendingPtr = std::shared_ptr<Pending>;

    template <class T>
    static JsonCallback Typed(std::function<void(const T&)> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](const Json& answer) { callback(ReadAnswer<T>(answer)); };
    }
    // An answer object that does not read as its record reaches the caller as
    // code 9999 with every other field at its default.
    template <class T>
    static T ReadAnswer(const Json& answer) {
        try {
            return FromJson<T>(answer);
        } catch (const std::exception& e) {
            LogUnexpected(e.what());
            return FromJson<T>(ResponseData(static_cast<std::int32_t>(Error::Type::Unexpected)).data);
        }
    }
    static void LogUnexpected(std::string_view message);

    void Send(PendingPtr pending);
    void OnAnswer(const PendingPtr& pending, const platform::net::HttpResponse& response);
    void OnFormAnswer(const PendingPtr& pending, const platform::net::HttpResponse& response);
    void Fail(const PendingPtr& pending, std::int32_t code);
    void CheckError(ResponseData& response, const PendingPtr& pending);
    void OnTokenExpired(const PendingPtr& expired);
    void RefreshToken(const PendingPtr& expired);
    PendingPtr AgainWithoutAction(const PendingPtr& expired) const;
    void HandleError(std::int32_t errorType, Loading type, std::function<void()> callback);
    std::int32_t CatchHttpError(const platform::net::HttpResponse& response) const;
    std::int32_t CatchException(const std::exception& e) const;

    RequestSettings settings_;
    platform::net::HttpClient& http_;
    std::string userId_;
    std::string token_;
    std::map<Loading, int> loadingCount_{{Loading::Front, 0}, {Loading::Back, 0}};
    std::map<Error::Scope, bool> popupWarning_;
    platform::GameObject* frontLoading_ = nullptr;
    platform::GameObject* backLoading_ = nullptr;
    bool alreadyRefreshToken_ = false;
    // Requests that met an expired token while a refresh was on its way; they
    // go again once it has answered.
    bool refreshInFlight_ = false;
    std::vector<PendingPtr> awaitingRefresh_;
    LoggingRequestPopups loggingPopups_;
    RequestPopups* popups_ = &loggingPopups_;
    TokenStore tokenStore_;
    std::function<bool()> isLoginSequence_;
};

}  // namespace Tamri
