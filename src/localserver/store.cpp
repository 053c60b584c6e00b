/*
 * Opens the SQLite file, brings it to the current schema and hands out transactions on it. Open
 * takes the lock file first, then the connection, and wraps both in a Store, so that later
 * failures release them through the destructor; Prepare then checks the file before it writes.
 * Transactions share the connection, the mutex and the last committed time of the Store, so it
 * must outlive them.
 */
#include "localserver/store.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "localserver/sql_statement.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// Version 1 of the tables; a new file gets this and then the upgrades, so later changes belong
// there. The NOCASE key makes "Wheel" and "wheel" the same item of a bucket, in lookups and in the
// primary key. user_version is set in the same transaction as the tables, so a file has both or
// neither.
constexpr const char* schema = R"(
CREATE TABLE state(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE players(id INTEGER PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, created_at INTEGER NOT NULL);
CREATE TABLE sessions(token_hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players(id),
                      created_at INTEGER NOT NULL);
CREATE INDEX sessions_of_player ON sessions(player);
CREATE TABLE items(player INTEGER NOT NULL REFERENCES players(id), bucket TEXT NOT NULL,
                   key TEXT NOT NULL COLLATE NOCASE, type TEXT NOT NULL, fields TEXT NOT NULL,
                   version INTEGER NOT NULL, updated_at INTEGER NOT NULL, PRIMARY KEY(player, bucket, key));
INSERT INTO state VALUES('time', 0);
PRAGMA user_version = 1;
)";

// What each later version adds to the one before it: entry N - 2 takes a database from version N - 1 to N.
constexpr const char* upgrades[] = {
    // The replies kept for requests that a player's game may send again, the latest few of each player.
    R"(
CREATE TABLE replies(player INTEGER NOT NULL REFERENCES players(id), request_id TEXT NOT NULL, reply TEXT NOT NULL,
                     PRIMARY KEY(player, request_id));
PRAGMA user_version = 2;
)",
};

// Returns a descriptor that the caller must keep open as long as it uses the database, or -1 with
// a reason. The lock goes with the descriptor, so a lock file left by an ended server blocks
// nobody.
int LockBeside(const std::filesystem::path& file, std::string& error) {
    const std::string lockPath = file.string() + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("Cannot open {}: {}", lockPath, std::generic_category().message(errno));
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = fmt::format("The database {} is in use by another server", file.string());
        return -1;
    }
    return fd;
}

// Why the database cannot be used: a full disk is said as such, with where it is and what room is left.
std::string Problem(const SqlError& fault, const std::filesystem::path& file, std::string_view otherwise) {
    if (!fault.IsDiskFull(file)) return fmt::format("The database {} {} ({})", file.string(), otherwise, fault.what());
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    // Shows 0 when the free space cannot be read.
    return fmt::format("The disk that holds the database {} is full ({} KB free in {})", file.string(),
                       error ? 0 : space.available / 1024, folder.string());
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, Clock clock, std::string& error) {
    const int lockFile = LockBeside(file, error);
    if (lockFile < 0) return nullptr;
    std::error_code ignored;
    const int flags = SQLITE_OPEN_READWRITE | (std::filesystem::exists(file, ignored) ? 0 : SQLITE_OPEN_CREATE);
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // Made before the code is checked: a failed open can still leave a handle, and the destructor
    // closes it along with the lock.
    std::unique_ptr<Store> store(new Store(db, lockFile, std::move(clock)));
    if (code != SQLITE_OK) {
        error = fmt::format("Cannot open the database {}: {}", file.string(), sqlite3_errstr(code));
        return nullptr;
    }
    if (!store->Prepare(file, error)) return nullptr;
    return store;
}

// Everything is read and checked before the first write, so a file that is not ours stays untouched.
bool Store::Prepare(const std::filesystem::path& file, std::string& error) {
    const std::string name = file.string();
    int64_t version = 0, tables = 0;
    try {
        // A healthy database yields the single row "ok"; otherwise the first row, a problem found,
        // becomes the reason. The statements end with this block, so none of these reads is open
        // when the journal mode changes below.
        SqlStatement check(_db, "PRAGMA quick_check");
        const std::string verdict = check.Step() ? check.Text(0) : "no verdict";
        if (verdict != "ok") throw SqlError(verdict);
        SqlStatement userVersion(_db, "PRAGMA user_version");
        if (userVersion.Step()) version = userVersion.Int(0);
        SqlStatement count(_db, "SELECT count(*) FROM sqlite_master");
        if (count.Step()) tables = count.Int(0);
    } catch (const SqlError& fault) {
        error = Problem(fault, file, "is damaged") + "; it was left as it is";
        return false;
    }
    if (version > schemaVersion) {
        error = fmt::format("The database {} has schema version {}, newer than this server's {}; it was left as it is",
                            name, version, schemaVersion);
        return false;
    }
    // Version 0 without tables is a new or empty file, which gets the schema.
    if (version == 0 && tables > 0) {
        error = fmt::format("The file {} holds another program's database; it was left as it is", name);
        return false;
    }
    try {
        // foreign_keys holds for this connection only and does nothing inside a transaction, so it
        // is set at each open and before BEGIN.
        SqlExec(_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
        sqlite3_busy_timeout(_db, 5000);
        if (version == 0) SqlExec(_db, fmt::format("BEGIN IMMEDIATE; {} COMMIT;", schema).c_str());
        // From version 0 or 1 this starts at 2 with upgrades[0]; from 2 it does nothing. Each step
        // commits alone, so a failure keeps the versions reached before it.
        for (int64_t next = std::max<int64_t>(version, 1) + 1; next <= schemaVersion; ++next)
            SqlExec(_db, fmt::format("BEGIN IMMEDIATE; {} COMMIT;", upgrades[next - 2]).c_str());
        SqlStatement time(_db, "SELECT value FROM state WHERE name = 'time'");
        if (time.Step()) _lastTime = time.Int(0);
    } catch (const SqlError& fault) {
        error = Problem(fault, file, "cannot be prepared");
        return false;
    }
    return true;
}

Store::~Store() {
    sqlite3_close(_db);
    ::close(_lockFile);  // after the database: closing releases the lock for the next server
}

Transaction Store::Begin() {
    return Transaction(*this);
}

}  // namespace mv8k::localserver
