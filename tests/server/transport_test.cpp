/*
 * Sends real HTTP requests to a loopback server and checks what the request job makes of each
 * reply: a parsed object, a server error, an HTTP error or a network error. A handler set by the
 * test supplies the reply; Post then builds the job, starts it and pumps until it is done. The
 * last test reads the log, which must show the traffic without tokens or device ids.
 */
#include <gtest/gtest.h>

#include "server/requests/game_server_utils.h"
#include "server/requests/server_token_holder.h"
#include "server/transport/game_server_request_job.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

class TransportTest : public ServerFixture {
protected:
    GameServerResponse Post(const std::string& command = "game-flow", const std::string& body = R"({"a":1})") {
        auto input = ServerRequestInput{foundation::Hash::FromString(body)};
        auto job = std::make_shared<GameServerRequestJob>();
        job->requestParams = GameServerUtils::CreateRequestParams(command, input);
        // The settings are loaded again for each post, so a test can switch the logs between two
        // calls.
        job->debug = GameServerUtils::LoadSettings().logs;
        job->Start();
        // Checked before any pumping, so this is the progress of a request that has only just
        // begun.
        EXPECT_EQ(job->progress(), 0.0f);
        EXPECT_TRUE(Pump([&] { return job->done(); }));
        return job->result();
    }
};

TEST_F(TransportTest, EachReplyResolvesToItsErrorKind) {
    using Kind = GameServerExceptionType;
    // `errorText` is compared with the exception's text, `text` with the response's own; the
    // latter stays empty unless a JSON object came with an accepted status.
    struct Case {
        LoopbackServer::Reply reply;
        Kind kind;
        std::string errorText;
        std::string text;
        bool hasObject;
    };
    // The status is judged before the body: a 404 holding "error" is an HTTP error, while a 200
    // with that key, even a null one, is a server error. The body must be an object, so an array
    // counts as unreadable. 503 and 500 get fixed texts, other refusals quote the body with its
    // token masked, and 302 passes as a success.
    const std::vector<Case> cases = {
        {{200, R"({"ok":1})"}, Kind::None, "", R"({"ok":1})", true},
        {{200, R"({"error":"No coins"})"}, Kind::ServerError, "No coins", R"({"error":"No coins"})", false},
        {{200, R"({"error":null})"}, Kind::ServerError, "", R"({"error":null})", false},
        {{404, R"({"error":"gone"})"}, Kind::HttpError, "Error 404\n{\"error\":\"gone\"}", "", false},
        {{418, R"({"token":"secret"})"}, Kind::HttpError, "Error 418\n{\"token\":\"***\"}", "", false},
        {{503, "x"}, Kind::HttpError, "Busy (503)", "", false},
        {{500, R"({"error":"e"})"}, Kind::HttpError, "DefaultServerError", "", false},
        {{200, ""}, Kind::HttpError, "ServerReplyUnreadable", "", false},
        {{200, "plain words"}, Kind::HttpError, "ServerReplyUnreadable", "", false},
        {{200, "[1,2]"}, Kind::HttpError, "ServerReplyUnreadable", "", false},
        {{302, "{}"}, Kind::None, "", "{}", true},
    };
    for (const auto& c : cases) {
        // The handler refers to the current case, which works because Post returns only after the
        // reply has been dealt with.
        loopback.SetHandler([&](const std::string&, const std::string&) { return c.reply; });
        const GameServerResponse response = Post();
        EXPECT_EQ(response.exception.type, c.kind) << c.reply.status << " " << c.reply.body;
        EXPECT_EQ(response.exception.text, c.errorText) << c.reply.body;
        EXPECT_EQ(response.text, c.text) << c.reply.body;
        EXPECT_EQ(response.json != nullptr, c.hasObject) << c.reply.body;
    }
    EXPECT_EQ(loopback.contentTypes().front(), "application/json");
    // The request id is taken out before comparing, as the expected text is fixed. Only the first
    // recorded body is checked, since all cases post the same one.
    EXPECT_EQ(WithoutRequestId(loopback.bodies().front()), R"(/game-flow {"a":1})");
}

TEST_F(TransportTest, ARefusedConnectionACutBodyAndAnOverlongReplyAreNetworkErrors) {
    loopback.SetHandler([](const std::string&, const std::string&) {
        return LoopbackServer::Reply{200, R"({"padding":")" + std::string(4000, 'x') + "\"}", true};
    });
    const GameServerResponse cut = Post();
    // The status 200 does not help: a body that ends early is a failed transfer, not a server
    // reply.
    EXPECT_EQ(cut.exception.type, GameServerExceptionType::NetworkError);
    EXPECT_FALSE(cut.exception.text.empty());

    // A reply past the bound ends there, rather than growing in memory for as long as the server sends.
    loopback.SetHandler([](const std::string&, const std::string&) {
        // The JSON around the padding adds 14 characters, so the body passes the bound by just
        // that much.
        return LoopbackServer::Reply{200,
                                     R"({"padding":")" + std::string(GameServerRequestJob::maxReplyBytes, 'x') + "\"}"};
    });
    const GameServerResponse large = Post();
    EXPECT_EQ(large.exception.type, GameServerExceptionType::NetworkError);
    EXPECT_FALSE(large.exception.text.empty());
    // None of the part already received is handed on.
    EXPECT_TRUE(large.text.empty());

    settings->_host = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusingPort());
    const GameServerResponse refused = Post("login");
    EXPECT_EQ(refused.exception.type, GameServerExceptionType::NetworkError);
    EXPECT_TRUE(refused.text.empty());

    // An address that is not HTTP fails as a network error too, rather than in some way of its
    // own.
    settings->_host = "file://";
    EXPECT_EQ(Post().exception.type, GameServerExceptionType::NetworkError);
}

TEST_F(TransportTest, LogsOnlyWithServerLogsOnAndNeverACredential) {
    loopback.SetHandler([](const std::string&, const std::string& body) {
        // Both replies carry a token, so the logging of errors is tested for leaks as well as that
        // of successes.
        if (body.find("fail") != std::string::npos)
            return LoopbackServer::Reply{200, R"({"error":"bad","token":"R1"})"};
        return LoopbackServer::Reply{200, R"({"token":"R2","deviceId":"D2"})"};
    });
    Post();
    EXPECT_TRUE(log.empty());

    settings->_logsEnabled = true;
    Post("login", R"({"deviceId":"D1","x":1})");
    Post("game-flow", R"({"y":2})");
    Post("game-flow", R"({"fail":1})");
    // Three posts give three start lines, and the two that succeed add a reply line each; the
    // failed one is logged as a warning instead.
    ASSERT_EQ(LogLines(engine::LogLevel::Info).size(), 5u);
    // The parameters of a login are left out completely, so the line ends after "with params ",
    // whereas a game-flow post shows its own.
    EXPECT_EQ(LogLines(engine::LogLevel::Info)[0], "Start request " + loopback.host() + "/login with params ");
    EXPECT_EQ(WithoutRequestId(LogLines(engine::LogLevel::Info)[2]),
              "Start request " + loopback.host() + "/game-flow with params {\"y\":2}");
    EXPECT_EQ(LogLines(engine::LogLevel::Warning),
              std::vector<std::string>{"request: " + loopback.host() + "/game-flow\r\nresponse: bad"});
    // Searches the entries of all levels, for what was sent (D1) and for what came back (D2, R1,
    // R2).
    for (const auto& entry : log)
        for (const char* secret : {"D1", "D2", "R1", "R2"}) EXPECT_EQ(entry.line.find(secret), std::string::npos);
}

}  // namespace
}  // namespace mv8k::server
