#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

using KillTest = LocalServerTest;

struct Child {
    pid_t pid = -1;
    int port = 0;
};

// Serves in a child process until killed; its port comes back through a pipe.
Child ForkServer(const ServerOptions& options) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Server server(options);
        AddTestHandlers(server.dispatcher());
        std::string error;
        const int port = server.Start(0, error) ? server.port() : 0;
        if (write(ends[1], &port, sizeof port) != sizeof port || port == 0) _exit(1);
        while (true) pause();
    }
    close(ends[1]);
    Child child{pid, 0};
    if (read(ends[0], &child.port, sizeof child.port) != sizeof child.port) child.port = 0;
    close(ends[0]);
    return child;
}

// Each round kills the server mid-stream at another moment; every change that was answered is there after.
TEST_F(KillTest, NothingAnsweredIsLostWhenTheServerIsKilledAtAnyMoment) {
    ServerOptions options = Options();
    options.clock = nullptr;
    std::map<std::string, std::string> players;  // device id to the player id answered
    std::map<std::string, int> notes;            // device id to the last note value answered
    int sent = 0;
    for (int round = 0; round < 4; ++round) {
        const Child child = ForkServer(options);
        ASSERT_GT(child.port, 0);
        std::atomic<int> answered = 0;
        std::thread killer([&child, &answered, round] {
            // A few answers first, however slow the machine, then a moment that differs from round to round.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (answered < 3 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(10 + 35 * round));
            kill(child.pid, SIGKILL);
        });
        for (bool alive = true; alive; ++sent) {
            const std::string device = "device-" + std::to_string(sent % 23);
            const Reply login = localserver::Post(child.port, "/login", nlohmann::json{{"deviceId", device}}.dump());
            if (login.status != 200) break;
            const std::string id = login.json.at("id");
            if (players.count(device)) {
                EXPECT_EQ(players[device], id);
            }
            players[device] = id;
            const nlohmann::json put = {{"token", login.json["token"]},
                                        {"item", "Test"},
                                        {"command", "put"},
                                        {"key", "note"},
                                        {"fields", {{"value", sent}}}};
            const Reply reply = localserver::Post(child.port, "/game-flow", put.dump());
            alive = reply.status == 200;
            if (alive) {
                notes[device] = sent;
                ++answered;
            }
        }
        killer.join();
        waitpid(child.pid, nullptr, 0);
    }
    EXPECT_GT(notes.size(), 5u);

    Server& server = StartServer();
    (void)server;
    for (const auto& [device, id] : players) {
        const Reply login = Login(device);
        EXPECT_EQ(login.json.at("id"), id) << device;
        const nlohmann::json note = FindItem(login.json["meta"], "note");
        // A note whose reply never came may have been kept, but never one older than the last answered.
        if (notes.count(device)) {
            EXPECT_GE(note.at("value").get<int>(), notes[device]) << device;
        }
    }
}

}  // namespace
}  // namespace mv8k::localserver
