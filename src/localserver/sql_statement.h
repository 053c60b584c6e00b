#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace mv8k::localserver {

// A failure of the database itself (damage, a full disk): the command is rolled back and answered 500.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const std::string& what, int code = SQLITE_ERROR, int systemError = 0)
        : std::runtime_error(what), code(code), systemError(systemError) {}
    // Of the connection's last failure.
    static SqlError Last(sqlite3* db, const std::string& what);
    // The disk, or the room this process may use on it, is full: as the database or the system says, or an I/O
    // error while the folder of `file` takes no more bytes.
    bool IsDiskFull(const std::filesystem::path& file) const;

    int code;         // SQLite's extended result code
    int systemError;  // the system's errno behind it, 0 when none
};

// One prepared statement; values are always bound, never pasted into the text.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, std::string_view value);
    // True while it yields a row.
    bool Step();
    // Runs it to its end.
    void Run() {
        while (Step()) {
        }
    }
    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// Runs statements without values.
void SqlExec(sqlite3* db, const char* sql);

}  // namespace mv8k::localserver
