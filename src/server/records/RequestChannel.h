#pragma once
// The way the player's records reach the game-manager server. The request
// channel (server/) implements it and is handed to the records when the game
// is built; the records never know how a request travels.
#include "server/records/RecordJson.h"

#include <functional>
#include <string_view>

namespace Tamri {

class RequestChannel {
public:
    // The answer object, with the answer's code in "Error" (0 for success)
    // and the answer record's members beside it.
    using AnswerCallback = std::function<void(const Json& answer)>;

    virtual ~RequestChannel() = default;

    // Sends data (a request record's JSON, or null for a request without one)
    // as requestType ("transaction.buy_item"). With onAnswer the call is a
    // "front" request whose answer arrives later on the main loop; without it
    // the answer is not awaited.
    virtual void Post(std::string_view requestType, Json data, AnswerCallback onAnswer) = 0;
};

}  // namespace Tamri
