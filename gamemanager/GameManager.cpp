/*
 * Turns one decoded request envelope into an Answer. Handle deals with login, token refresh and
 * time itself and sends the other types it knows through WithPlayer, which checks the session,
 * loads the player's state, calls the handler and saves the result inside one storage transaction.
 * Handlers report a refusal by throwing, which also leaves the transaction uncommitted, and Handle
 * turns what was thrown into a code. The random engine is shared by all requests and used under
 * randomMutex_; the player being worked on lives inside the transaction callback.
 */
#include "GameManager.h"

#include "data/Error.h"
#include "server/records/RequestType.h"
#include "server/records/TimeReturnData.h"
#include "server/records/TokenRequestData.h"
#include "server/records/TokenReturnData.h"
#include "server/records/UserRequestData.h"

#include <chrono>
#include <ctime>

namespace gamemanager {

using Tamri::Error;
using Tamri::Json;
namespace RequestType = Tamri::RequestType;

namespace {

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }

// Players whose last state is kept read (PlayerStateCache): the busy ones of
// a large server, at about 10 KB each.
constexpr std::size_t kCachedPlayers = 4096;

// Splits the time into whole seconds for the date and a remainder padded to three digits: 86400123
// gives 86400 s and 123 ms, so "1970-01-02T00:00:00.123Z".
std::string IsoTime(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(ms % 1000));
    return full;
}

}  // namespace

std::int64_t GameManager::SystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Settings, tables and storage are kept by reference, so they must outlive the manager.
GameManager::GameManager(const ServerSettings& settings, const DesignTables& tables, Storage& storage, Clock clock)
    : settings_(settings),
      tables_(tables),
      storage_(storage),
      clock_(std::move(clock)),
      sessions_(settings),
      judge_(tables),
      states_(kCachedPlayers),
      random_(std::random_device{}()) {
    // These types need a valid session and get a Player from WithPlayer. Login, refresh and time
    // are absent because Handle calls them directly, with other parameters.
    handlers_ = {
        {std::string(RequestType::GET_USER_PROFILE), &GameManager::GetUserProfile},
        {std::string(RequestType::SET_USER_PROFILE), &GameManager::SetUserProfile},
        {std::string(RequestType::GET_ACHIEVEMENT), &GameManager::GetAchievement},
        {std::string(RequestType::REVEAL_SPECIAL_ACHIEVEMENT), &GameManager::RevealSpecialAchievement},
        {std::string(RequestType::CHANGE_INVENTORY), &GameManager::ChangeInventory},
        {std::string(RequestType::CALCULATE_GAME), &GameManager::CalculateGame},
        {std::string(RequestType::DOUBLE_COIN), &GameManager::DoubleCoin},
        {std::string(RequestType::CLAIM_ACHIEVEMENT), &GameManager::ClaimAchievement},
        {std::string(RequestType::BUY_ITEM), &GameManager::BuyItem},
        {std::string(RequestType::BUY_UPGRADE), &GameManager::BuyUpgrade},
        {std::string(RequestType::OPEN_REWARDBOX), &GameManager::OpenRewardBox},
    };
}

Answer GameManager::Handle(const Envelope& envelope) {
    Answer answer;
    // Starts as the name the client claims; the calls below replace it with the proven one, so the
    // log has a player even when the request is refused.
    answer.player = envelope.userId;
    try {
        if (envelope.reqType == RequestType::LOGIN) {
            answer.data = Login(envelope, &answer.player);
        } else if (envelope.reqType == RequestType::REFRESH_TOKEN) {
            answer.data = RefreshToken(envelope, &answer.player);
        } else if (envelope.reqType == RequestType::GET_TIME) {
            answer.data = GetTime();
        } else if (auto it = handlers_.find(envelope.reqType); it != handlers_.end()) {
            answer.data = WithPlayer(envelope, it->second, &answer.player);
        } else {
            answer.code = Code(Error::Type::RequestTypeNotFound);
        }
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so without this clause it would escape
        // Handle.
        answer.code = refusal.code;
    } catch (const StorageUnavailable&) {
        answer.code = Code(Error::Type::DatabaseError);
        // HttpFrontend answers this flag with status 503; a plain StorageError keeps the normal
        // status and carries the code alone.
        answer.unavailable = true;
    } catch (const StorageError&) {
        answer.code = Code(Error::Type::DatabaseError);
    } catch (const std::exception&) {
        answer.code = Code(Error::Type::Undefined);
    }
    if (answer.code != 0) answer.data = Json();
    return answer;
}

namespace {

// A request record that does not read as its type is the body's fault.
template <class T>
T Parse(const std::optional<Json>& data) {
    try {
        // Absent data is read as an empty object, so whether it is acceptable depends on the
        // record type alone.
        return Tamri::FromJson<T>(data ? *data : Json::object());
    } catch (const std::exception&) {
        throw Refusal{Code(Error::Type::WrongBodyData)};
    }
}

}  // namespace

Json GameManager::Login(const Envelope& envelope, std::string* player) {
    const auto request = Parse<Tamri::TokenRequestData>(envelope.data);
    const std::int64_t now = clock_();
    const auto email = sessions_.VerifyIdToken(request.token, now);
    // The envelope names the account the game signed in; it must be the token's.
    if (!email || (!envelope.userId.empty() && envelope.userId != *email)) throw Refusal{Code(Error::Type::AuthError)};
    *player = *email;
    Tamri::TokenReturnData answer;
    // The time was read before the transaction, so a callback that the storage runs again issues
    // with the same time and overwrites the earlier token.
    storage_.Transact([&](StorageTransaction& tx) { answer.token = sessions_.Issue(tx, *email, now); });
    return Tamri::ToJson(answer);
}

Json GameManager::RefreshToken(const Envelope& envelope, std::string* player) {
    const auto request = Parse<Tamri::TokenRequestData>(envelope.data);
    const std::int64_t now = clock_();
    Tamri::TokenReturnData answer;
    storage_.Transact([&](StorageTransaction& tx) {
        const SessionCheck check = sessions_.Refresh(tx, request.token, now, &answer.token);
        // Each failure becomes AuthError here, whereas WithPlayer passes the session's own code
        // on. Throwing inside the callback keeps anything Refresh wrote from being committed.
        if (check.code != 0 || (!envelope.userId.empty() && envelope.userId != check.userId))
            throw Refusal{Code(Error::Type::AuthError)};
        *player = check.userId;
    });
    return Tamri::ToJson(answer);
}

Json GameManager::GetTime() const {
    Tamri::TimeReturnData answer;
    answer.timestamp = clock_();
    answer.date_time = IsoTime(answer.timestamp);
    return Tamri::ToJson(answer);
}

Json GameManager::WithPlayer(const Envelope& envelope, Handler handler, std::string* player) {
    Json answer;
    // The storage may run this callback more than once after a conflict, so the Player is built
    // afresh inside it and nothing carries over from a failed attempt.
    storage_.Transact([&](StorageTransaction& tx) {
        Player p;
        p.nowMs = clock_();
        const SessionCheck check = sessions_.Check(tx, envelope.token, p.nowMs);
        if (check.code != 0) throw Refusal{check.code};
        // A token opens its own player's profile only.
        if (!envelope.userId.empty() && envelope.userId != check.userId) throw Refusal{Code(Error::Type::AuthError)};
        p.userId = check.userId;
        *player = p.userId;
        // With no document the state stays empty and the handler decides: Existing refuses,
        // SetUserProfile creates the player.
        if (const auto document = tx.LoadPlayer(p.userId)) {
            p.state = states_.Find(p.userId, *document);
            if (!p.state) p.state = Tamri::FromJson<PlayerState>(Json::parse(*document));
            // The lock ends with this block, before the handler runs. Draw and DrawUnit take the
            // same non-recursive mutex, so holding it longer would deadlock.
            std::lock_guard lock(randomMutex_);
            p.state->RollDay(tables_, UtcDay(p.nowMs), random_);
        }
        answer = (this->*handler)(tx, p, envelope.data ? *envelope.data : Json::object());
        // Saved after every handler that returns with a state, even one that only reads, because
        // rolling the day may have changed it. A handler that throws skips this.
        if (p.state) {
            std::string document = Tamri::ToJson(*p.state).dump();
            // Must come before Keep, which is handed the document and the state by move.
            tx.SavePlayer(p.userId, document);
            states_.Keep(p.userId, std::move(document), std::move(*p.state));
        }
    });
    return answer;
}

// Returns a reference into the Player, so what a handler changes through it is what WithPlayer
// saves.
PlayerState& GameManager::Existing(Player& player) const {
    if (!player.state) throw Refusal{Code(Error::Type::UserNotExist)};
    return *player.state;
}

std::int32_t GameManager::Draw(std::int32_t bound) {
    std::lock_guard lock(randomMutex_);
    // The distribution includes both ends, hence bound - 1: a bound of 6 gives 0 to 5. The bound
    // must be at least 1, or the range would be reversed.
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(0, bound - 1)(random_));
}

double GameManager::DrawUnit() {
    std::lock_guard lock(randomMutex_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

Json GameManager::GetUserProfile(StorageTransaction&, Player& player, const Json&) {
    return Tamri::ToJson(Existing(player).profile);
}

Json GameManager::SetUserProfile(StorageTransaction&, Player& player, const Json& data) {
    const auto request = Parse<Tamri::UserRequestData>(data);
    std::optional<BlueprintType> powerUp;
    if (request.PowerUp) {
        std::size_t used = 0;
        int value = -1;
        try {
            value = std::stoi(*request.PowerUp, &used);
        } catch (const std::exception&) {
        }
        // stoi stops at the first character it cannot use, so the whole text must have been
        // consumed: "3x" gives 3 with one of two characters used and is refused. The number must
        // also be a defined BlueprintType.
        if (used != request.PowerUp->size() || !Tamri::IsDefined(static_cast<BlueprintType>(value)))
            throw Refusal{Code(Error::Type::WrongBodyData)};
        powerUp = static_cast<BlueprintType>(value);
    }
    // WithPlayer rolls the day only for a stored player, so a new one gets its first roll here.
    // WithPlayer then saves it like any other.
    if (!player.state) {
        player.state = PlayerState::Create(tables_, player.userId, player.nowMs);
        std::lock_guard lock(randomMutex_);
        player.state->RollDay(tables_, UtcDay(player.nowMs), random_);
    }
    auto& profile = player.state->profile;
    // Only the fields the request carries are overwritten; the answer is the whole profile.
    if (request.TutorialStatus) profile.TutorialStatus = *request.TutorialStatus;
    if (request.LastPlaySeconds) profile.LastPlaySeconds = *request.LastPlaySeconds;
    if (request.IsAlreadyRate) profile.IsAlreadyRate = *request.IsAlreadyRate;
    if (powerUp) profile.PowerUp = *powerUp;
    return Tamri::ToJson(profile);
}

}  // namespace gamemanager
