#pragma once
// A transaction of the SQLite store run ahead, outside the file's write lock:
// it reads through a snapshot on a connection of its own and remembers what
// every read saw, and it keeps its writes to itself (its own later reads see
// them). Under the write lock, StillHolds reads all of it again on the file
// as it is now: when nothing it saw has changed, its writes are exactly what
// running the work there would have written, and Apply writes them. So the
// lock is held only to check a few rows and write, while the player's
// document is parsed, judged and written out by many workers side by side.
// Run ids come from a block the store reserved beforehand, so the answer can
// name its run before the run's row exists.
#include "SqliteTransaction.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace gamemanager {

// Thrown by InsertRun when the reserved ids ran out. Reserving more needs the
// write lock, which a transaction holding a snapshot must never wait for (a
// checkpoint under that lock waits for the snapshot to end), so the store
// ends the snapshot, reserves, and runs the work again. Not an exception of
// the standard kind, so that no catch in the work can take it for its own.
struct RunIdsExhausted {};

class RecordedTransaction : public StorageTransaction {
public:
    // The next reserved run id; nothing once they ran out.
    using RunIds = std::function<std::optional<std::int64_t>()>;

    RecordedTransaction(StorageTransaction& snapshot, RunIds nextRunId)
        : snapshot_(snapshot), nextRunId_(std::move(nextRunId)) {}

    std::optional<std::string> LoadPlayer(const std::string& userId) override;
    void SavePlayer(const std::string& userId, const std::string& document) override;
    std::int64_t InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) override;
    std::optional<RunRow> LoadRun(std::int64_t id) override;
    void MarkRunDoubled(std::int64_t id) override;
    void PutToken(const std::string& digest, const TokenRow& row) override;
    std::optional<TokenRow> FindToken(const std::string& digest) override;
    void RevokeToken(const std::string& digest) override;

    // Whether it changes anything. One that does not was a read of one
    // consistent snapshot and needs neither the lock nor a check.
    bool Writes() const;
    // Whether every row it read is still as it was read.
    bool StillHolds(SqliteTransaction& now) const;
    void Apply(SqliteTransaction& now) const;

private:
    struct NewRun {
        RunRow row;
        std::int64_t atMs = 0;
    };
    // A written document equal to the one read changes nothing.
    bool Changes(const std::string& userId, const std::string& document) const;

    StorageTransaction& snapshot_;
    RunIds nextRunId_;
    // What each read saw (nothing: the row was not there).
    std::map<std::string, std::optional<std::string>> playersRead_;
    std::map<std::string, std::optional<TokenRow>> tokensRead_;
    std::map<std::int64_t, std::optional<RunRow>> runsRead_;
    // What it writes, each row's last value.
    std::map<std::string, std::string> playersWritten_;
    std::vector<NewRun> runsInserted_;
    std::set<std::int64_t> runsDoubled_;
    std::map<std::string, TokenRow> tokensPut_;
    std::set<std::string> tokensRevoked_;
};

}  // namespace gamemanager
