#pragma once
// The game-manager's requests, one handler per request type, each run as one
// storage transaction: the player's token is checked, the player's document
// read, the day rolled over, the request decided, and the document written,
// all or nothing. Refusals are protocol codes; nothing here knows of HTTP or
// the cipher.
#include "DesignTables.h"
#include "PlayerState.h"
#include "PlayerStateCache.h"
#include "RequestDecoder.h"
#include "RunJudge.h"
#include "ServerSettings.h"
#include "Sessions.h"
#include "Storage.h"
#include "server/records/RecordJson.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace gamemanager {

struct Answer {
    std::int32_t code = 0;
    Tamri::Json data;    // the answer record; null for a refusal
    std::string player;  // for the request log
    // The database could not be reached: the request changed nothing, and
    // the game should take it as a lost connection and try again later.
    bool unavailable = false;
};

class GameManager {
public:
    using Clock = std::function<std::int64_t()>;  // Unix milliseconds

    GameManager(const ServerSettings& settings, const DesignTables& tables, Storage& storage, Clock clock);

    // Never throws: every failure becomes its code.
    Answer Handle(const Envelope& envelope);

    // The wall clock, in Unix milliseconds.
    static std::int64_t SystemClock();

private:
    struct Player {
        std::string userId;
        std::optional<PlayerState> state;
        std::int64_t nowMs = 0;
    };
    using Handler = Tamri::Json (GameManager::*)(StorageTransaction&, Player&, const Tamri::Json&);

    Tamri::Json Login(const Envelope& envelope, std::string* player);
    Tamri::Json RefreshToken(const Envelope& envelope, std::string* player);
    Tamri::Json GetTime() const;
    Tamri::Json WithPlayer(const Envelope& envelope, Handler handler, std::string* player);

    Tamri::Json GetUserProfile(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json SetUserProfile(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json GetAchievement(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json RevealSpecialAchievement(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json ChangeInventory(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json CalculateGame(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json DoubleCoin(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json ClaimAchievement(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json BuyItem(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json BuyUpgrade(StorageTransaction&, Player&, const Tamri::Json&);
    Tamri::Json OpenRewardBox(StorageTransaction&, Player&, const Tamri::Json&);

    PlayerState& Existing(Player& player) const;
    std::int32_t Draw(std::int32_t bound);  // uniform in 0 … bound-1
    double DrawUnit();                      // uniform in [0, 1)

    const ServerSettings& settings_;
    const DesignTables& tables_;
    Storage& storage_;
    Clock clock_;
    Sessions sessions_;
    RunJudge judge_;
    PlayerStateCache states_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::mutex randomMutex_;
    std::mt19937_64 random_;
};

// Thrown by a handler to answer with a code; the transaction rolls back.
struct Refusal {
    std::int32_t code;
};

}  // namespace gamemanager
