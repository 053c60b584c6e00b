/*
 * Reads and writes players, sessions, kept replies and items inside one database transaction. The
 * constructor locks the Store and begins; the methods work on its connection and stamp new rows
 * with the one time _now; without a Commit, the destructor rolls everything back. Put and Delete
 * also list the touched items in _changes, while Drop leaves no note. Writes belong before Commit:
 * after it, each would take effect on its own.
 */
#include "localserver/transaction.h"

#include <algorithm>
#include <cctype>

#include "localserver/sql_statement.h"
#include "localserver/store.h"

namespace mv8k::localserver {
namespace {

// Ignores the case of ASCII letters like the NOCASE key column, so the change list and the table
// agree on what is one item. The casts matter: tolower is undefined for a negative char.
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

// Rows of "SELECT key, type, fields, version, updated_at FROM items".
Item ReadItem(const SqlStatement& row, std::string_view bucket) {
    return {std::string(bucket), row.Text(0), row.Text(1), nlohmann::json::parse(row.Text(2)), row.Int(3), row.Int(4)};
}

std::optional<Item> ReadFirst(SqlStatement& rows, std::string_view bucket) {
    if (!rows.Step()) return std::nullopt;
    return ReadItem(rows, bucket);
}

std::vector<Item> ReadAll(SqlStatement& rows, std::string_view bucket) {
    std::vector<Item> items;
    while (rows.Step()) items.push_back(ReadItem(rows, bucket));
    return items;
}

}  // namespace

nlohmann::json Item::ToJson() const {
    nlohmann::json json = fields;
    json["key"] = key;
    json["type"] = type;
    return json;
}

// The mutex is held until the object is gone, so a thread must not begin a second transaction
// while it holds one. If BEGIN throws, the destructor does not run, but the lock member is still
// released.
Transaction::Transaction(Store& store) : _store(&store), _lock(store._mutex) {
    // Later than the last committed time even when the clock goes back: with a last time of 1000
    // and a clock of 990, it is 1001.
    _now = std::max(store._clock(), store._lastTime + 1);
    SqlExec(store._db, "BEGIN IMMEDIATE");
    _open = true;
}

// The source gives up _open, so its destructor does not roll back what now belongs here.
Transaction::Transaction(Transaction&& other) noexcept
    : _store(other._store),
      _lock(std::move(other._lock)),
      _now(other._now),
      _open(std::exchange(other._open, false)),
      _changes(std::move(other._changes)) {}

Transaction::~Transaction() {
    // Not SqlExec, which throws: a throw from a destructor ends the program. The lock member goes
    // after this body, so the rollback runs before the next transaction can begin.
    if (_open) sqlite3_exec(_store->_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    SqlStatement(_store->_db, "UPDATE state SET value = ? WHERE name = 'time'").Bind(1, _now).Run();
    SqlExec(_store->_db, "COMMIT");
    // Reached only when COMMIT worked; otherwise SqlExec throws and the destructor rolls back.
    _open = false;
    _store->_lastTime = _now;
}

std::optional<int64_t> Transaction::FindPlayer(std::string_view deviceHash) {
    SqlStatement find(_store->_db, "SELECT id FROM players WHERE device_hash = ?");
    find.Bind(1, deviceHash);
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

int64_t Transaction::AddPlayer(std::string_view deviceHash) {
    // A device hash already stored breaks the UNIQUE rule and throws, so look with FindPlayer
    // first.
    SqlStatement(_store->_db, "INSERT INTO players(device_hash, created_at) VALUES(?, ?)")
        .Bind(1, deviceHash)
        .Bind(2, _now)
        .Run();
    // players.id is an INTEGER PRIMARY KEY, hence the rowid itself.
    return sqlite3_last_insert_rowid(_store->_db);
}

void Transaction::OpenSession(int64_t player, std::string_view tokenHash) {
    // One session for each player: a new one ends the older token.
    SqlStatement(_store->_db, "DELETE FROM sessions WHERE player = ?").Bind(1, player).Run();
    SqlStatement(_store->_db, "INSERT INTO sessions(token_hash, player, created_at) VALUES(?, ?, ?)")
        .Bind(1, tokenHash)
        .Bind(2, player)
        .Bind(3, _now)
        .Run();
}

std::optional<int64_t> Transaction::FindSession(std::string_view tokenHash) {
    SqlStatement find(_store->_db, "SELECT player FROM sessions WHERE token_hash = ?");
    find.Bind(1, tokenHash);
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

std::optional<std::string> Transaction::FindReply(int64_t player, std::string_view requestId) {
    SqlStatement find(_store->_db, "SELECT reply FROM replies WHERE player = ? AND request_id = ?");
    find.Bind(1, player).Bind(2, requestId);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

void Transaction::KeepReply(int64_t player, std::string_view requestId, std::string_view reply) {
    // REPLACE deletes an old row of the same request and inserts a new one, so a repeated id
    // counts as the latest.
    SqlStatement keep(_store->_db, "INSERT OR REPLACE INTO replies(player, request_id, reply) VALUES(?, ?, ?)");
    keep.Bind(1, player).Bind(2, requestId).Bind(3, reply);
    keep.Step();
    // The rowid grows with each insert, so the highest ones are the latest.
    SqlStatement prune(_store->_db,
                       "DELETE FROM replies WHERE player = ? AND rowid NOT IN "
                       "(SELECT rowid FROM replies WHERE player = ? ORDER BY rowid DESC LIMIT ?)");
    prune.Bind(1, player).Bind(2, player).Bind(3, keptReplies);
    prune.Step();
}

std::optional<Item> Transaction::Get(int64_t player, std::string_view bucket, std::string_view key) {
    SqlStatement find(_store->_db,
                      "SELECT key, type, fields, version, updated_at FROM items "
                      "WHERE player = ? AND bucket = ? AND key = ?");
    find.Bind(1, player).Bind(2, bucket).Bind(3, key);
    return ReadFirst(find, bucket);
}

std::vector<Item> Transaction::List(int64_t player, std::string_view bucket) {
    SqlStatement list(_store->_db,
                      "SELECT key, type, fields, version, updated_at FROM items "
                      "WHERE player = ? AND bucket = ? ORDER BY rowid");
    list.Bind(1, player).Bind(2, bucket);
    return ReadAll(list, bucket);
}

std::optional<Item> Transaction::FirstOfType(int64_t player, std::string_view bucket, std::string_view type) {
    SqlStatement find(_store->_db,
                      "SELECT key, type, fields, version, updated_at FROM items "
                      "WHERE player = ? AND bucket = ? AND type = ? ORDER BY rowid LIMIT 1");
    find.Bind(1, player).Bind(2, bucket).Bind(3, type);
    return ReadFirst(find, bucket);
}

std::vector<Item> Transaction::ListOthers(int64_t player, std::string_view bucket, std::string_view key,
                                          int64_t limit) {
    // Items written in one transaction share updated_at; the rowid settles their order.
    SqlStatement list(_store->_db,
                      "SELECT key, type, fields, version, updated_at FROM items "
                      "WHERE bucket = ? AND key = ? AND player <> ? ORDER BY updated_at DESC, rowid DESC LIMIT ?");
    list.Bind(1, bucket).Bind(2, key).Bind(3, player).Bind(4, limit);
    return ReadAll(list, bucket);
}

// The version and time inside the item are not used: a new row starts at version 1, an existing
// one counts up, even when nothing differs. The update leaves the key alone, so the first spelling
// stays.
void Transaction::Put(int64_t player, Item item) {
    // An update keeps the row, and so the item's place in the bucket's order.
    SqlStatement(
        _store->_db,
        "INSERT INTO items(player, bucket, key, type, fields, version, updated_at) VALUES(?, ?, ?, ?, ?, 1, ?) "
        "ON CONFLICT(player, bucket, key) DO UPDATE SET type = excluded.type, fields = excluded.fields, "
        "version = version + 1, updated_at = excluded.updated_at")
        .Bind(1, player)
        .Bind(2, item.bucket)
        .Bind(3, item.key)
        .Bind(4, item.type)
        .Bind(5, item.fields.dump())
        .Bind(6, _now)
        .Run();
    Note(player, item.bucket, item.key);
}

void Transaction::Delete(int64_t player, std::string_view bucket, std::string_view key) {
    Drop(player, bucket, key);
    // Noted even when there was no such row.
    Note(player, bucket, key);
}

void Transaction::Drop(int64_t player, std::string_view bucket, std::string_view key) {
    SqlStatement(_store->_db, "DELETE FROM items WHERE player = ? AND bucket = ? AND key = ?")
        .Bind(1, player)
        .Bind(2, bucket)
        .Bind(3, key)
        .Run();
}

void Transaction::Note(int64_t player, std::string_view bucket, std::string_view key) {
    // Put of "Wheel" and then Delete of "wheel" leave one entry, spelled "Wheel". It tells which
    // item was touched, not how, so the outcome has to be read from the table.
    for (const Change& change : _changes)
        if (change.player == player && change.bucket == bucket && SameKey(change.key, key)) return;
    _changes.push_back({player, std::string(bucket), std::string(key)});
}

}  // namespace mv8k::localserver
