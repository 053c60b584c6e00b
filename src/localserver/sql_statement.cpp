/*
 * Wraps SQLite's C calls so that a failure leaves as a SqlError and a statement is finalized with
 * its object. The constructor prepares a statement, Bind fills its values from index 1, and after
 * a true Step the columns, counted from 0, can be read until the next Step. SqlError::Last gathers
 * the connection's error codes, from which IsDiskFull tells a full disk from other faults.
 */
#include "localserver/sql_statement.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace mv8k::localserver {
namespace {

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) throw SqlError::Last(db, sqlite3_errmsg(db));
}

constexpr std::size_t probeBytes = 64 << 10;  // written beside a database whose I/O failed: the room it needs

}  // namespace

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : _db(db) {
    // On failure SQLite leaves the statement null, so nothing leaks when the throw skips the
    // destructor.
    Check(db, sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &_statement, nullptr));
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(_statement);
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    Check(_db, sqlite3_bind_int64(_statement, index, value));
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
    Check(_db, sqlite3_bind_text(_statement, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
}

bool SqlStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) throw SqlError::Last(_db, sqlite3_errmsg(_db));
    return false;
}

int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The byte count keeps a text with zero bytes whole; SQL NULL becomes an empty text.
    return text ? std::string(text, size_t(sqlite3_column_bytes(_statement, column))) : std::string();
}

void SqlExec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    const std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw SqlError::Last(db, text);
}

SqlError SqlError::Last(sqlite3* db, const std::string& what) {
    // Must run before another call on the connection, which could replace these codes.
    return SqlError(what, sqlite3_extended_errcode(db), sqlite3_system_errno(db));
}

bool SqlError::IsDiskFull(const std::filesystem::path& file) const {
    // The low byte is the primary code: SQLITE_IOERR_WRITE, 778, gives 10, which is SQLITE_IOERR.
    if ((code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT)
        return true;
    if ((code & 0xff) != SQLITE_IOERR) return false;
    // The database's own error number is often lost by the time it reports: try the room beside it.
    const std::string probe = file.string() + ".room";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno == ENOSPC || errno == EDQUOT;
    const std::string bytes(probeBytes, '\0');
    // fsync makes the system find room on the disk now; a write alone may only reach its cache.
    const bool full = ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0;
    ::close(fd);
    ::unlink(probe.c_str());
    return full;
}

}  // namespace mv8k::localserver
