#pragma once
// The players' states as last read or written, each with the exact document
// text it came from or went to. Reading a document (JSON to the profile's
// maps and records) was a fifth of a request's work; a request whose
// player's stored text is the text kept here starts from the kept state
// instead. Only an exact match counts, so a document another process, a
// restore or a failed commit left different is read afresh: the cache can
// make a request faster, never different. It holds a bounded number of
// players and forgets arbitrary ones when full.
#include "PlayerState.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace gamemanager {

class PlayerStateCache {
public:
    explicit PlayerStateCache(std::size_t capacity) : capacity_(capacity) {}

    // A copy of the state kept for exactly this document of the player.
    std::optional<PlayerState> Find(const std::string& userId, const std::string& document) const;
    // Keeps the state that this document holds.
    void Keep(const std::string& userId, std::string document, PlayerState state);

private:
    struct Entry {
        std::string document;
        PlayerState state;
    };

    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const Entry>> entries_;
};

}  // namespace gamemanager
