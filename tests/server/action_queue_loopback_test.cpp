/*
 * Runs the action queue against a loopback server, from the reply that brings the actions to the
 * requests that consume them. A reply passes through the middleware into the "actions" bucket, the
 * storage rebuilds its pending list from the bucket, and the queue job takes groups from the
 * storage, shows them through a controller and hands them back to be consumed. The consume reply
 * deletes entries from the bucket and so reloads the storage while the queue is still running. A
 * second test sends malformed and failed replies through the same path.
 */
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "foundation/jobs/async_job_utils.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_feature.h"
#include "server/actions/action_queue_job.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/meta_server_middleware.h"
#include "server/data/register_data_types.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_middleware_container.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

class ShowAction : public ActionDataItemBase {};

// Finishes inside StartJob, so showing an action takes no time and the test is left with the
// queue's own behaviour. Because nothing is ever left running, Cancel has nothing to do.
class InstantJob final : public ActionJobBase<ShowAction> {
public:
    void Cancel() override {}

protected:
    bool StartJob() override {
        Complete();
        return true;
    }
};
class InstantController final : public ActionControllerBase<ShowAction, InstantJob> {};

// The pending actions as the "actions" bucket holds them, reloaded after every applied reply; consumed ids
// go to the server in one "ConsumeActionBatch" request per group.
class ActionStorage final : public app::AppComponent,
                            public IActionQueueSource,
                            public IActionConsumer,
                            public IDataObserver {
public:
    // Pending actions in bucket order. Groups are runs of neighbours in this list, so the order
    // matters.
    std::vector<std::shared_ptr<IActionData>> actions;
    int reloads = 0;

    bool HasNext() override { return !actions.empty(); }
    // Copies the first run of actions that share a group id and leaves them in the list, from
    // which Remove takes them later. It needs a non-empty list, so HasNext must be asked first.
    // From a1, a2 (g1), b1, b2 (no group), c1 (g3) it takes a1 and a2 and stops at b1.
    void GetNextActionGroup(std::deque<std::shared_ptr<IActionData>>& queue) override {
        const auto group = actions.front()->groupId();
        for (const auto& action : actions) {
            if (action->groupId() != group) break;
            queue.push_back(action);
        }
    }
    // Compares pointers and not ids, so it has to be given the very object that the list holds.
    void Remove(const std::shared_ptr<IActionData>& action) override { std::erase(actions, action); }
    // Builds one request for the whole group, with a command for each action that is to be
    // consumed. An entry marked skipConsume adds no command, so the server never hears of it.
    std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::vector<ActionConsumeData>& list) override {
        auto builder = ModernRequestBuilder::Create();
        builder->SetRequestName("ConsumeActionBatch").AddDefaultInput();
        builder->AddBatchCommandList(list, [](const ActionConsumeData& entry, ModernRequestBuilder& request) {
            if (!entry.skipConsume) request.AddBatchCommand(entry.actionData->actionId(), entry.consumeMethod);
        });
        return builder->CreateRequestJobBool();
    }
    void Clear() override { actions.clear(); }
    // Rebuilds the list from the whole bucket and doesn't look at what changed. Items that aren't
    // actions are passed over by the cast. The null return means that there is no job to wait for.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const DataObserverInput&) override {
        ++reloads;
        actions.clear();
        for (const auto& item : AppDataBucketRegistry::GetBucket("actions")->GetItems())
            if (auto action = std::dynamic_pointer_cast<IActionData>(item)) actions.push_back(action);
        return nullptr;
    }
};

class StorageFeature final : public app::AssetFeature {
public:
    // Made together with the feature, so a test can hold on to the storage before and after the
    // node constructs it.
    std::shared_ptr<ActionStorage> storage = std::make_shared<ActionStorage>();

protected:
    void OnConstruct() override { AddComponent(storage); }
};

class ActionQueueLoopbackTest : public ServerFixture {
protected:
    // The order matters: the bucket and the type that its "show" entries turn into must be known
    // before a reply is read. The controller is added after Boot because its list is a component
    // of the booted node.
    void SetUp() override {
        ServerFixture::SetUp();
        actions = AppDataBucketRegistry::RegisterBucket("actions");
        auto& meta = AppRuntimeMetaSettings::settings();
        meta.SetBucketBaseType<ActionDataItemBase>("actions");
        meta.SetupItem<ShowAction>("show", std::make_shared<ActionDataItemBaseSerializer<ShowAction>>());
        AppServerMiddlewareRegistry::container().RegisterMiddleware(std::make_shared<MetaServerMiddleware>());
        Boot(std::make_shared<ServerInitializerFeature>(), std::make_shared<ActionQueueFeature>(), feature);
        node->GetComponent<ActionControllerList>()->AddActionController<ShowAction>(
            std::make_shared<InstantController>());
    }
    // The node and server go down first, while the buckets they use are still registered.
    void TearDown() override {
        ServerFixture::TearDown();
        ResetDataState();
    }
    // Sends one command and waits for its reply. The result says whether the job ended in time and
    // not whether it succeeded, so a reply with status 500 still gives true.
    bool Send(std::string item, std::string command) {
        auto job = ModernRequestBuilder::Create()->SetCommand(item, command).AddDefaultInput().CreateRequestJobBool();
        foundation::AsyncJobUtils::Start(job, nullptr);
        const bool finished = Pump([&] { return job->done(); });
        // Whether the job is done has been read before this, since a disposed job must not be
        // asked any more.
        job->Dispose();
        return finished;
    }

    std::shared_ptr<StorageFeature> feature = std::make_shared<StorageFeature>();
    std::shared_ptr<DataBucket> actions;
};

TEST_F(ActionQueueLoopbackTest, GroupsAreShownAndConsumedThroughTheServer) {
    // Plays the server for both kinds of request. A batch is answered with the ids found in it as
    // deleted, so a1 and a2 in the body give "deleted":["a1","a2"]. Another request gets the full
    // list of five actions.
    loopback.SetHandler([](const std::string&, const std::string& body) -> LoopbackServer::Reply {
        if (body.find("ConsumeActionBatch") != std::string::npos || body.find("\"batch\"") != std::string::npos) {
            std::string deleted;
            // Ids are searched for with their quotes, so that a longer word containing the same
            // letters doesn't match.
            for (const char* id : {"a1", "a2", "b1", "b2"})
                if (body.find(std::string("\"") + id + "\"") != std::string::npos)
                    deleted += std::string(deleted.empty() ? "" : ",") + "\"" + id + "\"";
            return {200, R"({"serverTime":"2026-01-02T00:00:00Z","actions":{"deleted":[)" + deleted + "]}}"};
        }
        // b1 and b2 have no group and so form one together under the empty id. b2 and c1 are
        // marked as not consumable, one inside a mixed group and one alone in its group.
        return {200, R"({"serverTime":"2026-01-01T00:00:00Z","actions":{"all":true,"data":[
            {"key":"a1","type":"show","group":"g1"},{"key":"a2","type":"show","group":"g1"},
            {"key":"b1","type":"show"},{"key":"b2","type":"show","nonConsumable":true},
            {"key":"c1","type":"show","group":"g3","nonConsumable":true}]}})"};
    });
    ASSERT_TRUE(Send("Menu", "open"));
    ActionStorage& storage = *feature->storage;
    ASSERT_EQ(storage.actions.size(), 5u);

    // The storage serves as both source and consumer, so what the queue consumes changes the list
    // it reads its next group from.
    auto run = foundation::AsyncJobPool::Get<ActionQueueJob>();
    run->queueSource = &storage;
    run->consumer = &storage;
    run->controllerList = node->GetComponent<ActionControllerList>().get();
    run->Start();
    ASSERT_TRUE(Pump([&] { return run->done(); }));
    EXPECT_EQ(run->result(), ActionQueueResultCode::Done);
    run->Dispose();

    std::vector<std::string> batches;
    // Keeps just the consume requests, as the loopback has also recorded the opening command.
    for (const auto& body : loopback.bodies())
        if (body.find("\"batch\"") != std::string::npos) batches.push_back(body);
    ASSERT_EQ(batches.size(), 2u);  // g1, then "" (b2 is left out of its batch); g3 sends nothing
    // The two commands stand side by side in one body, which shows that the group was sent as a
    // single request and in its own order.
    EXPECT_NE(batches[0].find(R"({"item":"a1","command":"consume"},{"item":"a2","command":"consume"})"),
              std::string::npos);
    EXPECT_NE(batches[1].find(R"("item":"b1")"), std::string::npos);
    EXPECT_EQ(batches[1].find(R"("item":"b2")"), std::string::npos);
    // The pending list is empty while the bucket still holds two actions. An action that has been
    // shown leaves the queue even if the server keeps it, or the run would never end.
    EXPECT_TRUE(storage.actions.empty());
    EXPECT_EQ(actions->Count(), 2u);  // b2 and c1 were never consumed, so the server keeps them
}

// Bad data must not stop the client: requests go on finishing, and the parts of a reply that can
// be read are still applied.
TEST_F(ActionQueueLoopbackTest, FailedOrMalformedRepliesLeaveBucketsAndStillGoOn) {
    int step = 0;
    // The counter picks the reply by the number of the request, so the order of the Send calls
    // below decides what each one gets.
    loopback.SetHandler([&step](const std::string&, const std::string&) -> LoopbackServer::Reply {
        switch (step++) {
            case 0: return {200, R"({"actions":5})"};
            // The number 1 is no action and 3 is no list of ids, so both are passed over. The
            // entry x between them is still stored, which gives the count of 1.
            case 1: return {200, R"({"actions":{"data":[1,{"key":"x","type":"show"}],"deleted":3}})"};
            default: return {500, "{}"};
        }
    });
    ASSERT_TRUE(Send("Menu", "open"));
    EXPECT_EQ(feature->storage->reloads, 1);  // no bucket applied, observers still reloaded
    ASSERT_TRUE(Send("Menu", "open"));
    EXPECT_EQ(actions->Count(), 1u);
    EXPECT_EQ(feature->storage->reloads, 2);
    ASSERT_TRUE(Send("Menu", "open"));  // a failed reply: nothing applied, nothing reloaded
    EXPECT_EQ(feature->storage->reloads, 2);
}

}  // namespace
}  // namespace mv8k::server
