#pragma once
// The embedded store: one SQLite file in write-ahead-log mode. A transaction
// runs ahead on a read connection of its own (RecordedTransaction), so the
// workers parse, judge and write out players' documents side by side; it
// then takes the file's write lock (BEGIN IMMEDIATE, for threads and for
// other processes on the file alike) only to check that what it read is
// unchanged and to write. One that was overtaken runs again, and after a few
// tries runs holding the lock throughout, so a busy player cannot starve.
// Opening the file applies the schema migrations it lacks.
#include "SqliteConnection.h"
#include "Storage.h"
#include "WalCheckpointer.h"

#include <memory>
#include <mutex>
#include <vector>

namespace gamemanager {

class SqliteStorage : public Storage {
public:
    // Opens or creates the file and its tables; throws StorageError.
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    void Transact(const std::function<void(StorageTransaction&)>& work) override;

private:
    // False when another transaction changed what it read; nothing was written then.
    bool TransactAhead(const std::function<void(StorageTransaction&)>& work);
    void TransactLocked(const std::function<void(StorageTransaction&)>& work);
    // Runs one write transaction on the writer; the caller holds writeMutex_.
    void Write(const std::function<void()>& work);
    std::unique_ptr<SqliteConnection> AcquireReader();
    void ReleaseReader(std::unique_ptr<SqliteConnection> reader);
    std::optional<std::int64_t> NextRunId();
    // A fresh block of run ids once the last is used up; never while a snapshot is open.
    void ReserveRunIds();
    void Migrate();

    std::string path_;
    SqliteConnection writer_;
    std::mutex writeMutex_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
    std::mutex reserveMutex_;
    std::mutex runIdsMutex_;
    std::int64_t nextRunId_ = 0;  // the reserved ids still free: nextRunId_ … runIdsEnd_ - 1
    std::int64_t runIdsEnd_ = 0;
    WalCheckpointer checkpointer_;
};

}  // namespace gamemanager
