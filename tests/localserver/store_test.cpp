/*
 * Tests what the server does with its database file: which files it refuses, upgrades or shares,
 * and how its time outlives a restart. The tests prepare the file behind the server's back, by raw
 * bytes or through SQLite itself, while no server has it open, and then start one on it. Refusals
 * are checked through the error text of Start and a comparison of the file's bytes. The fixture's
 * clock stands still unless a test moves it, so the time tests see what the server adds itself.
 */
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "server_fixture.h"
#include "support/full_disk.h"

namespace mv8k::localserver {
namespace {

class StoreTest : public LocalServerTest {
protected:
    // Binary mode keeps the bytes as they are; a file that does not exist reads as an empty
    // string.
    std::string ReadDatabase() const {
        std::ifstream file(database(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void WriteDatabase(const std::string& bytes) const { std::ofstream(database(), std::ios::binary) << bytes; }
    // Adds to the file that is there or creates one, so a test that wants a fresh database removes
    // the old one first.
    void MakeSqlite(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Starting fails, naming the reason, and the file keeps every byte.
    void ExpectRefusedAndKept(const std::string& reason) {
        // Taken before the server is even constructed, so that any write during the failed start
        // would show.
        const std::string before = ReadDatabase();
        Server server(Options());
        std::string error;
        EXPECT_FALSE(server.Start(0, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(server.port(), 0);
        EXPECT_EQ(ReadDatabase(), before);
    }
};

TEST_F(StoreTest, ADamagedDatabaseIsReportedAndKept) {
    WriteDatabase(std::string(4096, 'x'));
    ExpectRefusedAndKept("damaged");

    // A real database whose pages were overwritten after the file header.
    std::filesystem::remove(database());
    StartServer();
    Login("device-1");
    StopServer();
    std::string bytes = ReadDatabase();
    // Makes sure there are pages after the header to overwrite.
    ASSERT_GT(bytes.size(), 200u);
    // SQLite's file header is the first 100 bytes. It stays intact, so the file still looks like a
    // SQLite database and the damage is found only in what follows.
    std::fill(bytes.begin() + 100, bytes.end(), '\x5a');
    WriteDatabase(bytes);
    ExpectRefusedAndKept("damaged");
}

// The database is not called damaged: the disk is called full, and where it is.
TEST_F(StoreTest, AFullDiskIsSaidToBeFullAndWhere) {
    // A new database must already fail in Start. An existing one may start, as long as its first
    // write then answers 500.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing database" : "a new one");
        std::filesystem::remove(database());
        if (existing) {
            StartServer();
            Login("device-1");
            StopServer();
        }
        std::string error;
        bool started = false;
        {
            // Declared before the server and therefore destroyed after it; both are gone before
            // the checks and the next start.
            testing_support::FullDisk full;
            Server server(Options());
            started = server.Start(0, error);
            if (started) {
                // The first write is where an existing database meets the full disk: it fails and changes nothing.
                const Reply reply = localserver::Post(server.port(), "/login", R"({"deviceId": "device-2"})");
                // Reuses `error` to carry the status out of the block, where the server no longer
                // exists.
                error = "answered " + std::to_string(reply.status);
            }
        }
        if (started) {
            EXPECT_EQ(error, "answered 500");
        } else {
            EXPECT_NE(error.find("is full"), std::string::npos) << error;
            EXPECT_NE(error.find(database().parent_path().string()), std::string::npos) << error;
            EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
        }
        // Only the existing database is allowed to have started.
        EXPECT_TRUE(existing || !started);
    }
    // The last round left the existing database behind, so it must still work after the failed
    // write.
    StartServer();
    EXPECT_EQ(Login("device-1").status, 200);
}

TEST_F(StoreTest, ANewerOrForeignDatabaseIsReportedAndKept) {
    MakeSqlite("CREATE TABLE later(x); PRAGMA user_version = 3;");
    ExpectRefusedAndKept("schema version 3");
    // Without this the next table would join the first file, which would still say version 3.
    std::filesystem::remove(database());
    // user_version stays at SQLite's default of 0, so it is the unknown table that gives the file
    // away.
    MakeSqlite("CREATE TABLE notes(text);");
    ExpectRefusedAndKept("another program");
}

// A database of the first version, from before requests carried an id, keeps its players and takes the ids.
TEST_F(StoreTest, AnEarlierVersionIsUpgradedInPlace) {
    StartServer();
    const std::string id = Login("device-1").json.at("id").dump();
    StopServer();
    // Turns the current database into one of version 1 by taking away the table that keeps the
    // replies.
    MakeSqlite("DROP TABLE replies; PRAGMA user_version = 1;");
    StartServer();
    const Reply login = Login("device-1");
    EXPECT_EQ(login.json.at("id").dump(), id);
    const nlohmann::json requestId = {{"requestId", "r1"}, {"key", "note"}};
    const Reply first = Command(login.json.at("token"), "Test", "put", requestId);
    ASSERT_EQ(first.status, 200) << first.json;
    // The same request id returns the same "meta", which shows that the upgrade brought the
    // replies back.
    EXPECT_EQ(Command(login.json.at("token"), "Test", "put", requestId).json.at("meta"), first.json.at("meta"));
}

// The lock beside the database that cannot be made says why.
TEST_F(StoreTest, ALockThatCannotBeMadeIsReportedWithItsReason) {
    std::filesystem::path lock = database();
    // += extends the file name to "players.db.lock", where /= would name an entry below the
    // database.
    lock += ".lock";
    // A directory stands where the lock file belongs, and its content keeps a plain remove from
    // clearing it away.
    std::filesystem::create_directories(lock / "inside");
    Server server(Options());
    std::string error;
    EXPECT_FALSE(server.Start(0, error));
    EXPECT_NE(error.find(lock.string() + ": Is a directory"), std::string::npos) << error;
}

TEST_F(StoreTest, TwoServersNeverShareAFile) {
    StartServer();
    Server second(Options());
    std::string error;
    EXPECT_FALSE(second.Start(0, error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(Login("device-1").status, 200);
    StopServer();
    // The same object that was refused can start once the file is free, so a failed Start must
    // leave nothing behind that blocks the next.
    EXPECT_TRUE(second.Start(0, error)) << error;
}

TEST_F(StoreTest, ServerTimeNeverDecreasesAlsoAcrossARestartWithTheClockSetBack) {
    StartServer();
    const std::string first = Login("device-1").json.at("serverTime");
    const std::string token = Login("device-1").json.at("token");
    const std::string second = Command(token, "Test", "put", {{"key", "a"}}).json.at("serverTime");
    // Text order is time order here, because the format has a fixed width and leading zeros. The
    // clock has not moved between the replies, so the server itself makes the later one greater.
    EXPECT_LT(first, second);
    EXPECT_EQ(second.size(), std::string("2026-12-28T20:39:58.1234567Z").size());
    EXPECT_EQ(second.back(), 'Z');

    StopServer();
    // The new server sees a clock an hour behind the last reply, so `third` can be greater only if
    // the last time was kept with the database.
    clockTicks -= 3600 * ticksPerSecond;
    StartServer();
    const Reply again = Login("device-1");
    const std::string third = again.json.at("serverTime");
    EXPECT_LT(second, third);
    EXPECT_LT(third, Command(again.json["token"], "Test", "put", {{"key", "a"}}).json.at("serverTime"));
    // Once the clock is ahead again, replies follow it.
    clockTicks += 7200 * ticksPerSecond;
    // An hour back and two hours forward leave the clock an hour ahead of the earlier replies, so
    // the reply shows exactly the clock's time.
    EXPECT_EQ(Login("device-1").json.at("serverTime"), FormatRoundTrip(clockTicks));
}

TEST(ServerTimeTest, RoundTripTextOfKnownTimes) {
    // Ticks count from the start of year 1 and are a ten-millionth of a second, so the single tick
    // added below lands in the seventh decimal.
    EXPECT_EQ(FormatRoundTrip(0), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(FormatRoundTrip(621'355'968'000'000'000 + 1), "1970-01-01T00:00:00.0000001Z");
    // 2024-02-29T23:59:59.5 UTC: a leap day, and the last second of it.
    EXPECT_EQ(FormatRoundTrip(638'448'479'995'000'000), "2024-02-29T23:59:59.5000000Z");
}

}  // namespace
}  // namespace mv8k::localserver
