#pragma once
// The store's rows read and written directly on one SQLite connection, inside
// a transaction its caller opened (SqliteStorage). Every value is bound,
// never pasted into the SQL.
#include "SqliteConnection.h"
#include "Storage.h"

namespace gamemanager {

class SqliteTransaction : public StorageTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {}

    std::optional<std::string> LoadPlayer(const std::string& userId) override;
    void SavePlayer(const std::string& userId, const std::string& document) override;
    std::int64_t InsertRun(const std::string& userId, std::int32_t coins, std::int64_t atMs) override;
    std::optional<RunRow> LoadRun(std::int64_t id) override;
    void MarkRunDoubled(std::int64_t id) override;
    void PutToken(const std::string& digest, const TokenRow& row) override;
    std::optional<TokenRow> FindToken(const std::string& digest) override;
    void RevokeToken(const std::string& digest) override;

    // A run under an id ReserveRunIds handed out.
    void InsertRunAt(std::int64_t id, const std::string& userId, std::int32_t coins, std::int64_t atMs);
    // Sets aside `count` run ids that no other insert, of this process or
    // another on the file, will take; the first of them. The ids are gone
    // for good once this commits, used or not.
    std::int64_t ReserveRunIds(std::int64_t count);

private:
    SqliteConnection& connection_;
};

}  // namespace gamemanager
