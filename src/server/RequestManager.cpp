/*
 * Sends the game's requests over HTTP and brings each answer, or an error code in its place, back
 * to the caller's action. Post wraps its data in an encrypted envelope with player and token;
 * PostForm sends plain JSON to the content server. Both keep a shared Pending alive until the
 * answer, which passes CheckError and, on failure, HandleError, where indicators and popups are
 * decided. An expired token starts one refresh, and the requests that met it are sent again
 * afterwards. The indicator counts, token_ and the refresh flags are shared by all requests, so
 * each raise of an indicator needs its matching drop.
 */
#include "server/RequestManager.h"

#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "server/records/BasicAuthorization.h"
#include "server/records/ConnectionData.h"
#include "server/records/FormData.h"
#include "server/records/RequestCipher.h"
#include "server/records/RequestEncryptedData.h"
#include "server/records/RequestType.h"
#include "server/records/ResponseEncryptedData.h"
#include "server/records/TokenRequestData.h"
#include "server/records/TokenReturnData.h"
#include "server/records/UntrustedJson.h"

#include <stdexcept>

namespace Tamri {
namespace {

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }

// Log lines never carry a token: neither the server token of the envelope nor
// the ID token or stored token a sign-in or refresh sends.
Json WithoutTokens(Json json) {
    // Works on its own copy and at every depth: in {"token":"a","data":{"token":"b"}} both go,
    // leaving {"data":{}}. Only this exact name is matched, so a new field that carries a token
    // must use it.
    if (json.is_object()) {
        json.erase("token");
        for (auto& [name, value] : json.items()) value = WithoutTokens(value);
    } else if (json.is_array()) {
        for (auto& value : json) value = WithoutTokens(value);
    }
    return json;
}

// Thrown while an answer is read; the handlers in Send and PostForm catch it as a std::exception
// and turn it into the Unexpected code.
struct AnswerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json ReadWireJson(std::string_view text) {
    auto read = UntrustedJson::Parse(text);
    if (read.outcome != UntrustedJson::Outcome::Read) throw AnswerError("the answer is not JSON the game can read");
    return std::move(read.value);
}

}  // namespace

// The action is moved out before it runs, so it runs at most once, even if it throws and the
// handler then reports the same request as failed.
void RequestManager::Pending::ExecuteCallback(const Json& answer) {
    if (!callback) return;
    JsonCallback once = std::move(callback);
    callback = nullptr;
    once(answer);
}

RequestManager::RequestManager()
    : RequestManager(RequestSettings::From(platform::Settings::Default()), platform::net::HttpClient::Default()) {}

RequestManager::RequestManager(RequestSettings settings, platform::net::HttpClient& http)
    : settings_(std::move(settings)), http_(http) {
    for (auto scope : {Error::Scope::Success, Error::Scope::Expected, Error::Scope::Connection,
                       Error::Scope::AuthServer, Error::Scope::Unexpected})
        popupWarning_[scope] = false;
}

// A token belongs to the player it was issued to, so a new id starts without one; set the token
// after this call, or it is lost.
void RequestManager::Initialize(std::string userId) {
    userId_ = std::move(userId);
    token_.clear();
}

std::string RequestManager::GetAuthString(std::string_view user, std::string_view password) {
    return BasicAuthorization(user, password);
}

// The common start of envelope, form and status requests, so that the same timeout holds for them.
platform::net::HttpRequest RequestManager::GetGeneralRequest(std::string url) const {
    platform::net::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = settings_.timeoutSeconds;
    return request;
}

platform::Routine RequestManager::LoadAssetAsync(platform::AssetManager& assets) {
    backLoading_ = co_await assets.InstantiateAsync("LoadingBack", &GetGameObject());
    // Requests may have started while the asset loaded, so the indicator takes its state from the
    // count: with two still running it appears at once.
    if (backLoading_) backLoading_->SetActive(loadingCount_[Loading::Back] > 0);
}

void RequestManager::SetActiveLoading(Loading type, bool isActive) {
    // Counted, not switched: with two requests running, the first to end leaves 1 and the
    // indicator stays up. The count stops at 0, so a surplus drop cannot swallow a later raise.
    int& count = loadingCount_[type];
    count = std::max(count + (isActive ? 1 : -1), 0);
    // The count is kept even while no indicator object is set.
    if (auto* indicator = type == Loading::Front ? frontLoading_ : backLoading_) indicator->SetActive(count > 0);
}

void RequestManager::LogUnexpected(std::string_view message) {
    platform::Log::Warning("[UNEXPECTED ERROR] Message:" + std::string(message) + ".");
}

void RequestManager::Post(std::string_view type, Json data, AnswerCallback callback) {
    if (GAME_ID.empty() || (RequestType::NeedsPlayerId(type) && userId_.empty())) {
        platform::Log::Warning("Attempt to Request but UserId is Null. Type:" + std::string(type) +
                               " Data:" + WithoutTokens(data).dump());
        // Refused without touching the network: the action runs before Post returns, and no
        // indicator has been raised yet.
        if (callback) callback(ResponseData(Code(Error::Type::RequestNotValid)).data);
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->type = std::string(type);
    pending->data = std::move(data);
    pending->callback = std::move(callback);
    // This choice also decides how errors show: HandleError raises popups for Front only, so a
    // request without an action fails silently.
    pending->loading = pending->callback ? Loading::Front : Loading::Back;
    SetActiveLoading(pending->loading, true);
    Send(std::move(pending));
}

void RequestManager::Send(PendingPtr pending) {
    // Kept so that OnTokenExpired can tell whether the token has been replaced since this request
    // left.
    pending->sentToken = token_;
    try {
        ConnectionData envelope{pending->type, userId_, token_, std::string(GAME_ID),
                                pending->data.is_null() ? std::nullopt : std::optional<Json>(pending->data)};
        Json envelopeJson = ToJson(envelope);
        DropNulls(envelopeJson);
        const auto cipher = RequestCipher::EncryptAES(envelopeJson.dump(), settings_.serverKey);
        if (!cipher) throw std::runtime_error("the request could not be encrypted");
        // The game id travels twice, readable beside the cipher and again inside the envelope.
        const std::string body = ToJson(RequestEncryptedData{std::string(GAME_ID), *cipher}).dump();
        auto request = GetGeneralRequest(settings_.UrlRequest());
        request.body = body;
        request.headers.emplace_back("Authorization", GetAuthString(settings_.authUsername, settings_.authPassword));
        platform::Log::Info("[SEND] Raw:" + WithoutTokens(envelopeJson).dump() + " \nCypher:" + body);
        // The handler's copy of pending keeps the request alive until the answer comes.
        http_.Send(std::move(request), [this, pending](const platform::net::HttpResponse& response) {
            if (response.Failed()) return Fail(pending, CatchHttpError(response));
            // The outer try no longer covers this code when the answer comes after Send has
            // returned, so it needs its own.
            try {
                OnAnswer(pending, response);
            } catch (const std::exception& e) {
                Fail(pending, CatchException(e));
            }
        });
    } catch (const std::exception& e) {
        Fail(pending, CatchException(e));
    }
}

void RequestManager::OnAnswer(const PendingPtr& pending, const platform::net::HttpResponse& response) {
    // The outer answer is plain JSON with error and message; only its data is encrypted. Empty
    // data is allowed and becomes an empty object.
    const auto wire = FromJson<ResponseEncryptedData>(ReadWireJson(response.body));
    Json object = Json::object();
    if (!wire.data.empty()) {
        const auto plain = RequestCipher::DecryptAES(wire.data, settings_.serverKey);
        if (!plain) throw AnswerError("the answer could not be decrypted");
        object = ReadWireJson(*plain);
    }
    ResponseData answer(wire.error, wire.message, std::move(object));
    CheckError(answer, pending);
    // Lowered after CheckError, which still needs it, and before the action runs: the refresh's
    // own action raises it again, and the other order would undo that.
    alreadyRefreshToken_ = false;
    platform::Log::Info("[RETURN] ReqType:" + pending->type + " Data:" + WithoutTokens(answer.data).dump());
    const auto scope = Error::GetScope(answer.error);
    // For the remaining scopes HandleError has already taken care of the action and the indicator;
    // doing it here too would lower the count twice.
    if (scope == Error::Scope::Success || scope == Error::Scope::Expected) {
        SetActiveLoading(pending->loading, false);
        pending->ExecuteCallback(answer.data);
    }
}

// For failures without a usable answer: the action gets an answer made from the code alone.
void RequestManager::Fail(const PendingPtr& pending, std::int32_t code) {
    HandleError(code, pending->loading, [pending, code] { pending->ExecuteCallback(ResponseData(code).data); });
}

void RequestManager::CheckError(ResponseData& response, const PendingPtr& pending) {
    if (response.error != 0) {
        const auto scope = Error::GetScope(response.error);
        if (scope != Error::Scope::Expected) {
            platform::Log::Warning("Unexpected error. Scope:" + EnumName(scope) +
                                   " Error:" + std::to_string(response.error));
            // Copied, because the action may wait for the popup's button, long after response is
            // gone.
            const Json object = response.data;
            HandleError(response.error, pending->callback ? Loading::Front : Loading::Back,
                        [pending, object] { pending->ExecuteCallback(object); });
        } else if (!pending->isForm && response.error == Code(Error::Type::TokenExpired)) {
            OnTokenExpired(pending);
        }
        if (response.data.is_null()) response.data = Json::object();
    }
    // Puts the code into the data, as that is the part the caller's action receives.
    response.data["Error"] = response.error;
}

// Say two requests left on token A. The first to expire starts a refresh; if the second expires
// while that runs, it joins the queue, and if it expires after A became B, it goes again on B at
// once.
void RequestManager::OnTokenExpired(const PendingPtr& expired) {
    // Answers come back in any order: one sent on a token that a refresh has
    // replaced since goes again on the new token. Refreshing again would
    // retire the new token that the other requests already use.
    if (!refreshInFlight_ && expired->sentToken != token_) {
        auto again = AgainWithoutAction(expired);
        SetActiveLoading(again->loading, true);
        Send(again);
        return;
    }
    // The flag is up from a successful refresh until the next answer has been checked. If that
    // answer says expired on the fresh token as well, it starts no further refresh.
    if (!alreadyRefreshToken_) RefreshToken(expired);
}

RequestManager::PendingPtr RequestManager::AgainWithoutAction(const PendingPtr& expired) const {
    // The copy goes again without an answer action: the caller has its 3002.
    auto copy = std::make_shared<Pending>();
    copy->type = expired->type;
    copy->data = expired->data;
    // Back keeps the repeat quiet: its failure raises no popup.
    copy->loading = Loading::Back;
    return copy;
}

void RequestManager::RefreshToken(const PendingPtr& expired) {
    awaitingRefresh_.push_back(AgainWithoutAction(expired));
    // One refresh at a time: the server retires a token when it refreshes it,
    // so a second refresh with the same stored token would be refused.
    if (refreshInFlight_) return;
    // Raised before Post, which may refuse the request and run the action below before returning;
    // raised afterwards, the flag would stay up and block later refreshes.
    refreshInFlight_ = true;
    TokenRequestData request;
    request.token = tokenStore_.load ? tokenStore_.load() : token_;
    Post(RequestType::REFRESH_TOKEN, ToJson(request), [this](const Json& answer) {
        refreshInFlight_ = false;
        // The queue is taken over whole, so a request that expires during the resending joins a
        // new one.
        auto waiting = std::move(awaitingRefresh_);
        awaitingRefresh_.clear();
        const auto fresh = FromJson<TokenReturnData>(answer);
        // On an error the waiting copies are dropped. Their callers already have an answer, and
        // their indicators are not raised until just before sending.
        if (fresh.Error != 0) return;
        // Must come before the loop, since Send reads token_ for both the envelope and sentToken.
        token_ = fresh.token;
        if (tokenStore_.save) tokenStore_.save(fresh.token);
        alreadyRefreshToken_ = true;
        for (auto& again : waiting) {
            SetActiveLoading(again->loading, true);
            Send(again);
        }
    });
}

void RequestManager::HandleError(std::int32_t errorType, Loading type, std::function<void()> callback) {
    if (type == Loading::Back) {
        // Back ends here: the action, if there is one, runs at once and no popup appears.
        if (callback) callback();
        SetActiveLoading(Loading::Back, false);
        return;
    }
    const auto scope = Error::GetScope(errorType);
    // During sign-in a scope whose popup has been shown stays quiet: offline, several steps fail
    // in a row, and the player sees NoConnection once. Outside sign-in the flag is ignored and
    // each error shows its popup.
    if (isLoginSequence_ && isLoginSequence_() && popupWarning_[scope]) {
        if (callback) callback();
        SetActiveLoading(Loading::Front, false);
        return;
    }
    popupWarning_[scope] = true;
    switch (scope) {
        case Error::Scope::Unexpected:
            // The action goes to the popup and runs when that is done, while the indicator drops
            // right after the popup is asked for.
            popups_->ShowRequestError(errorType, std::move(callback));
            break;
        case Error::Scope::AuthServer:
            popups_->ShowInformation("AuthServerFailed", std::move(callback));
            break;
        case Error::Scope::Connection:
            popups_->ShowInformation("NoConnection", std::move(callback));
            break;
        default:
            break;
    }
    SetActiveLoading(Loading::Front, false);
}

// Every failed response becomes NoConnection, an HTTP error status included. With no error text
// the log takes the status: 503 gives "HTTP 503".
std::int32_t RequestManager::CatchHttpError(const platform::net::HttpResponse& response) const {
    platform::Log::Warning(
        "[NO CONNECTION] StatusCode: " + std::to_string(static_cast<std::int64_t>(response.status)) +
        " Message:" + (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    return Code(Error::Type::NoConnection);
}

std::int32_t RequestManager::CatchException(const std::exception& e) const {
    LogUnexpected(e.what());
    return Code(Error::Type::Unexpected);
}

// Needs neither player id nor token, so it also works before sign-in. Its body is not encrypted,
// and it has its own address and credentials.
void RequestManager::PostForm(std::string_view type, JsonCallback callback) {
    auto pending = std::make_shared<Pending>();
    pending->type = std::string(type);
    pending->callback = std::move(callback);
    pending->loading = pending->callback ? Loading::Front : Loading::Back;
    pending->isForm = true;
    SetActiveLoading(pending->loading, true);
    FormData form{pending->type, "Apk", settings_.appId};
    const std::string body = CompactWithoutNulls(ToJson(form));
    auto request = GetGeneralRequest(settings_.UrlGetContent());
    request.body = body;
    request.headers.emplace_back("Authorization", GetAuthString(settings_.contentUsername, settings_.contentPassword));
    platform::Log::Info("[SEND] Raw:" + body);
    http_.Send(std::move(request), [this, pending](const platform::net::HttpResponse& response) {
        if (response.Failed()) return Fail(pending, CatchHttpError(response));
        try {
            OnFormAnswer(pending, response);
        } catch (const std::exception& e) {
            Fail(pending, CatchException(e));
        }
    });
}

void RequestManager::OnFormAnswer(const PendingPtr& pending, const platform::net::HttpResponse& response) {
    auto wire = FromJson<ResponseData>(ReadWireJson(response.body));
    // Built anew from code, message and data, as in OnAnswer, so that both kinds of answer enter
    // CheckError alike.
    ResponseData answer(wire.error, wire.message, std::move(wire.data));
    CheckError(answer, pending);
    platform::Log::Info("[RETURN] ReqType:" + pending->type + " Data:" + answer.data.dump());
    const auto scope = Error::GetScope(answer.error);
    // An expected refusal reaches no action, but the indicator it raised comes down.
    if (scope == Error::Scope::Success || scope == Error::Scope::Expected) SetActiveLoading(pending->loading, false);
    // Errors outside Success and Expected have had their action handed on by HandleError already.
    if (scope == Error::Scope::Success) pending->ExecuteCallback(answer.data);
}

// A bare probe: it raises no indicator and no popup, and every outcome reaches callback as true or
// false.
void RequestManager::CanConnectToServer(std::function<void(bool)> callback) {
    try {
        auto request = GetGeneralRequest(settings_.UrlStatus());
        request.method = "GET";
        http_.Send(std::move(request), [callback](const platform::net::HttpResponse& response) {
            if (response.delivered) platform::Log::Warning(response.body);
            if (callback) callback(!response.Failed());
        });
    } catch (const std::exception& e) {
        platform::Log::Warning(Json{{"exception", e.what()}}.dump());
        // A request that could not even be sent counts as no connection.
        if (callback) callback(false);
    }
}

}  // namespace Tamri
