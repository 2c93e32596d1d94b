/*
 * Runs a transaction's work against a snapshot, noting each row read from it and holding back each
 * write. Lookups try the held-back writes first, then the rows already read, and go to the
 * snapshot once per row, so the work sees its own changes over a stable picture. Afterwards Writes
 * tells whether there is anything to store, StillHolds checks the noted rows against the live
 * file, and Apply replays the writes; the last two belong under one write lock, or a row could
 * change between them.
 */
#include "RecordedTransaction.h"

#include <algorithm>

namespace gamemanager {

std::optional<std::string> RecordedTransaction::LoadPlayer(const std::string& userId) {
    if (auto it = playersWritten_.find(userId); it != playersWritten_.end()) return it->second;
    auto it = playersRead_.find(userId);
    // A row that is not there is noted as an empty optional, so StillHolds also notices one that
    // has appeared since.
    if (it == playersRead_.end()) it = playersRead_.emplace(userId, snapshot_.LoadPlayer(userId)).first;
    return it->second;
}

void RecordedTransaction::SavePlayer(const std::string& userId, const std::string& document) {
    playersWritten_[userId] = document;
}

std::int64_t RecordedTransaction::InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) {
    const auto next = nextRunId_();
    if (!next) throw RunIdsExhausted{};
    const std::int64_t id = *next;
    runsInserted_.push_back({{id, userId, coins, false}, atMs});
    return id;
}

std::optional<RunRow> RecordedTransaction::LoadRun(std::int64_t id) {
    std::optional<RunRow> row;
    const auto inserted = std::find_if(runsInserted_.begin(), runsInserted_.end(),
                                       [&](const NewRun& run) { return run.row.id == id; });
    if (inserted != runsInserted_.end()) {
        row = inserted->row;
    } else {
        auto it = runsRead_.find(id);
        if (it == runsRead_.end()) it = runsRead_.emplace(id, snapshot_.LoadRun(id)).first;
        row = it->second;
    }
    // The doubling is laid over a copy; runsRead_ keeps the row as the snapshot had it, which is
    // what StillHolds must compare.
    if (row && runsDoubled_.count(id)) row->doubled = true;
    return row;
}

// Going through LoadRun also notes a stored run as read, so StillHolds fails if someone else
// doubled it in the meantime. A second call in the same transaction finds the mark in runsDoubled_
// and throws.
void RecordedTransaction::MarkRunDoubled(std::int64_t id) {
    // Refused here as the store refuses it, so the work sees the same outcome.
    const auto row = LoadRun(id);
    if (!row || row->doubled) throw StorageError("run " + std::to_string(id) + " was doubled already");
    runsDoubled_.insert(id);
}

void RecordedTransaction::PutToken(const std::string& digest, const TokenRow& row) {
    tokensPut_[digest] = row;
    // A put after a revoke wins. Were the digest left in the set, FindToken would show the new row
    // as revoked, and Apply, which revokes last, would revoke it in the file.
    tokensRevoked_.erase(digest);
}

std::optional<TokenRow> RecordedTransaction::FindToken(const std::string& digest) {
    std::optional<TokenRow> row;
    if (auto put = tokensPut_.find(digest); put != tokensPut_.end()) {
        row = put->second;
    } else {
        auto it = tokensRead_.find(digest);
        if (it == tokensRead_.end()) it = tokensRead_.emplace(digest, snapshot_.FindToken(digest)).first;
        row = it->second;
    }
    if (row && tokensRevoked_.count(digest)) row->revoked = true;
    return row;
}

void RecordedTransaction::RevokeToken(const std::string& digest) { tokensRevoked_.insert(digest); }

bool RecordedTransaction::Changes(const std::string& userId, const std::string& document) const {
    const auto read = playersRead_.find(userId);
    // A player written without having been read counts as changed, since there is no earlier text
    // to compare with.
    return read == playersRead_.end() || read->second != document;
}

bool RecordedTransaction::Writes() const {
    const bool players = std::any_of(playersWritten_.begin(), playersWritten_.end(),
                                     [&](const auto& written) { return Changes(written.first, written.second); });
    return players || !runsInserted_.empty() || !runsDoubled_.empty() || !tokensPut_.empty() ||
           !tokensRevoked_.empty();
}

bool RecordedTransaction::StillHolds(SqliteTransaction& now) const {
    for (const auto& [userId, document] : playersRead_) {
        if (now.LoadPlayer(userId) != document) return false;
    }
    for (const auto& [digest, row] : tokensRead_) {
        if (now.FindToken(digest) != row) return false;
    }
    for (const auto& [id, row] : runsRead_) {
        if (now.LoadRun(id) != row) return false;
    }
    return true;
}

void RecordedTransaction::Apply(SqliteTransaction& now) const {
    for (const auto& [userId, document] : playersWritten_) {
        if (Changes(userId, document)) now.SavePlayer(userId, document);
    }
    // Runs go in before the doubling marks, because one transaction may insert a run and double
    // it, and the insert carries no doubled flag.
    for (const auto& run : runsInserted_) now.InsertRunAt(run.row.id, run.row.userId, run.row.coins, run.atMs);
    for (const std::int64_t id : runsDoubled_) now.MarkRunDoubled(id);
    for (const auto& [digest, row] : tokensPut_) now.PutToken(digest, row);
    for (const auto& digest : tokensRevoked_) now.RevokeToken(digest);
}

}  // namespace gamemanager
