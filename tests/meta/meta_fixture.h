#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/components/app_component_registry.h"
#include "app/db/db_text.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "app/register_types.h"
#include "binding/register_types.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/net/http_client.h"
#include "engine/os/data_folder.h"
#include "engine/os/preferences.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "forms/register_types.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/hash.h"
#include "foundation/register_types.h"
#include "localserver/server.h"
#include "localserver/server_fixture.h"
#include "meta/actions/action_queue_launch.h"
#include "meta/actions/action_queue_manager.h"
#include "meta/actions/common_screens.h"
#include "meta/actions/meta_action_queue_feature.h"
#include "meta/actions/meta_ui_feature.h"
#include "meta/core/meta_events.h"
#include "meta/core/meta_features.h"
#include "meta/currencies/currency_kinds.h"
#include "meta/currencies/currency_records.h"
#include "meta/level/player_level.h"
#include "meta/prices/price_managers.h"
#include "meta/profile/profile_manager.h"
#include "meta/ranks/rank_data.h"
#include "meta/ranks/ranks_feature.h"
#include "meta/register_types.h"
#include "meta/rewards/reward_feature.h"
#include "meta/timer/meta_timer.h"
#include "server/actions/action_queue_feature.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/meta_server_middleware.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/data/register_data_types.h"
#include "server/errors/game_error_resolver_queue.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/register_types.h"
#include "server/requests/game_server_settings.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_token_holder.h"
#include "server/test_database.h"
#include "uikit/register_types.h"
#include "vehicles/register_types.h"

namespace mv8k::meta {

template <class T>
std::shared_ptr<T> Record(const std::string& name) {
    auto record = std::make_shared<T>();
    record->SetAssetName(name);
    return record;
}

// The meta package of the game, on a simulated clock, against the stand-in server on loopback with the
// server data of content/server. Common screens answer through `onMessage` and `onGameError`.
class MetaFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // On `port`, or on a free one when 0.
    void StartServer(int port = 0);
    // Down, as with no network; StartServer(port) brings it back where the game looks for it.
    int StopServer();

    // The records every meta feature of the fixture needs, then the test's own.
    void UseRecords(std::vector<std::shared_ptr<app::IDBItem>> records = {});

    // With the priority of its content record: after hooks run from the highest down.
    template <class T>
    static std::shared_ptr<T> Middleware(int32_t priority) {
        auto record = std::make_shared<T>();
        record->_priority = priority;
        return record;
    }

    // The server link and the meta package's first features, then `more`, in the order the game loads them.
    void BootFeatures(const std::vector<std::shared_ptr<app::AssetFeature>>& more);

    // With the rank, level and profile.
    void Boot();

    // Logs the device in as the game does: token, clock, buckets, then every observer cleared and reloaded.
    nlohmann::json Login(const std::string& deviceId = "device-1");

    // Frames until `done` holds, real time passing for the transfers; false when it never did.
    bool Pump(const std::function<bool()>& done, int maxFrames = 1500);
    void Frame(double seconds = 0.02);
    // Runs the job to its end and gives its result.
    bool Run(const std::shared_ptr<foundation::IAsyncJob<bool>>& job);
    // A command sent by the game itself, so that its reply is applied as the game applies replies.
    bool GameCommand(const std::string& item, const std::string& command, const nlohmann::json& input);
    template <class T>
    std::shared_ptr<T> Get() const {
        return app::AppComponentRegistry::Get<T>();
    }
    localserver::Reply Command(const std::string& token, const std::string& item, const std::string& command,
                               nlohmann::json input = nlohmann::json::object());

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    std::shared_ptr<server::GameServerSettings> settings = std::make_shared<server::GameServerSettings>();
    std::shared_ptr<app::AppNode> node;
    std::vector<std::string> logs;
    std::vector<std::string> messages;
    std::vector<std::string> gameErrors;
    std::function<void(std::function<void()>)> onMessage;
    std::function<void(std::function<void(bool)>)> onGameError;
    bool dbReady = false;

private:
    std::filesystem::path _folder;
    std::unique_ptr<localserver::Server> _server;
};

}  // namespace mv8k::meta
