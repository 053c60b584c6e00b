#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace mv8k::localserver {

class Transaction;

// The server's SQLite file: players, sessions and the items of their buckets. One server at a time holds it
// (a lock beside it, FILE.lock); each command is one transaction, committed before its reply.
class Store {
public:
    using Clock = std::function<int64_t()>;  // UTC ticks
    static constexpr int64_t schemaVersion = 2;

    // Null and a one-line reason when the file is held by another server, damaged, not ours or of a newer
    // schema; such a file is left exactly as it is.
    static std::unique_ptr<Store> Open(const std::filesystem::path& file, Clock clock, std::string& error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Waits for the store, then holds it until the transaction is committed or dropped (rolled back).
    Transaction Begin();

private:
    friend class Transaction;
    Store(sqlite3* db, int lockFile, Clock clock) : _db(db), _lockFile(lockFile), _clock(std::move(clock)) {}
    bool Prepare(const std::filesystem::path& file, std::string& error);

    sqlite3* _db;
    int _lockFile;
    Clock _clock;
    int64_t _lastTime = 0;  // the latest committed time: replies never go back before it, also after a restart
    std::mutex _mutex;
};

}  // namespace mv8k::localserver
