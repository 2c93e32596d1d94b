#pragma once
// A request channel that reaches no server: every post is answered at once
// with the channel's own "no connection" code, as a device without a network
// would be. The game runs on it until a real channel is handed in.
#include "data/Error.h"
#include "server/records/RequestChannel.h"

namespace Tamri {

class NoConnectionChannel : public RequestChannel {
public:
    void Post(std::string_view, Json, AnswerCallback onAnswer) override {
        if (onAnswer) onAnswer(Json{{"Error", static_cast<std::int32_t>(Error::Type::NoConnection)}});
    }
};

}  // namespace Tamri
