#include "localserver/sql_statement.h"

namespace mv8k::localserver {
namespace {

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) throw SqlError(sqlite3_errmsg(db));
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : _db(db) {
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
    Check(_db, sqlite3_bind_text(_statement, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
}

bool SqlStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) throw SqlError(sqlite3_errmsg(_db));
    return false;
}

int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(_statement, column))) : std::string();
}

void SqlExec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    const std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw SqlError(text);
}

}  // namespace mv8k::localserver
