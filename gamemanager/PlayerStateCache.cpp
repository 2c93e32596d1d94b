/*
 * Keeps player states in a mutex-guarded map of shared constant entries. Find copies one out when
 * the caller's text equals the kept text, and Keep swaps in a whole new entry.
 */
#include "PlayerStateCache.h"

namespace gamemanager {

std::optional<PlayerState> PlayerStateCache::Find(const std::string& userId, const std::string& document) const {
    std::shared_ptr<const Entry> entry;
    {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(userId);
        if (it == entries_.end()) return std::nullopt;
        // The shared pointer keeps this entry alive should Keep replace or evict it once the lock
        // is released.
        entry = it->second;
    }
    // Compared and copied outside the lock: entries are never changed, only replaced.
    if (entry->document != document) return std::nullopt;
    return entry->state;
}

void PlayerStateCache::Keep(const std::string& userId, std::string document, PlayerState state) {
    auto entry = std::make_shared<const Entry>(Entry{std::move(document), std::move(state)});
    std::lock_guard lock(mutex_);
    if (entries_.size() >= capacity_ && !entries_.count(userId)) entries_.erase(entries_.begin());
    entries_[userId] = std::move(entry);
}

}  // namespace gamemanager
