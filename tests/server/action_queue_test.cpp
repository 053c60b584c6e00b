#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_job.h"
#include "server/actions/unknown_action_controller.h"
#include "server/data_fixture.h"

namespace mv8k::server {
namespace {

class QueuedShowAction : public ActionDataItemBase {};
class OtherAction : public ActionDataItemBase {};  // a registered class without a controller

std::vector<std::string>* journal = nullptr;
void Note(std::string line) {
    if (journal) journal->push_back(std::move(line));
}

// Shows an action until the test closes it; cancelling closes the screen without completing.
class ShowJob final : public ActionJobBase<QueuedShowAction> {
public:
    static inline std::vector<ShowJob*> open;
    void Cancel() override {
        Note("cancel " + actionData->id());
        std::erase(open, this);
    }

protected:
    bool StartJob() override {
        open.push_back(this);
        return true;
    }
};
class ShowController final : public ActionControllerBase<QueuedShowAction, ShowJob> {};

class Storage final : public IActionQueueSource {
public:
    std::vector<std::shared_ptr<IActionData>> actions;
    bool HasNext() override { return !actions.empty(); }
    void GetNextActionGroup(std::deque<std::shared_ptr<IActionData>>& queue) override {
        const auto& group = actions.front()->groupId();
        for (const auto& action : actions) {
            if (action->groupId() != group) break;
            queue.push_back(action);
        }
    }
    void Remove(const std::shared_ptr<IActionData>& action) override { std::erase(actions, action); }
};

// Answers each consume at once, or later when `deferred` is set.
class Consumer final : public IActionConsumer {
public:
    bool deferred = false;
    bool result = true;
    std::vector<std::function<void(bool)>> pending;
    std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::vector<ActionConsumeData>& list) override {
        std::string line = "consume";
        for (const auto& entry : list) line += " " + entry.actionData->actionId() + (entry.skipConsume ? "(skip)" : "");
        Note(line);
        return foundation::AsyncJobUtils::JobFromAction<bool>([this](std::function<void(bool)> done) {
            if (deferred)
                pending.push_back(std::move(done));
            else
                done(result);
        });
    }
};

class Events final : public app::IGameEventHandler<ActionStartedGameEventData>,
                     public app::IGameEventHandler<ActionCompletedGameEventData> {
public:
    void HandleEvent(const ActionStartedGameEventData& data) override {
        Note("started " + data.actionData->actionId());
    }
    void HandleEvent(const ActionCompletedGameEventData& data) override {
        Note("completed " + data.actionData->actionId());
    }
};

class ActionQueueTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        journal = &lines;
        ShowJob::open.clear();
        controllers.AddActionController<QueuedShowAction>(std::make_shared<ShowController>());
        controllers.AddActionController<ActionDataItemBase>(std::make_shared<UnknownActionController>());
        gameEvents += app::GameEventsRegistry::Subscribe<ActionStartedGameEventData>(events);
        gameEvents += app::GameEventsRegistry::Subscribe<ActionCompletedGameEventData>(events);
    }
    void TearDown() override {
        journal = nullptr;
        for (const auto& run : runs)  // the owner disposes each run; that also ends its action jobs
            if (!run->isDisposed()) run->Dispose();
        DataFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Add(std::string id, std::optional<std::string> group = std::string(), bool skip = false) {
        auto action = DataItemUtils::CreateItem<T>(std::move(id));
        action->group = std::move(group);
        action->nonConsumable = skip;
        storage.actions.push_back(action);
        return action;
    }
    std::shared_ptr<ActionQueueJob> Run(ActionQueueJob::PreProcessor check = nullptr) {
        auto run = foundation::AsyncJobPool::Get<ActionQueueJob>();
        run->queueSource = &storage;
        run->consumer = &consumer;
        run->controllerList = &controllers;
        run->jobPreProcessor = std::move(check);
        runs.push_back(run);
        run->Start();
        return run;
    }
    // Completes the screens open now; those that open meanwhile stay.
    static void CloseAll() {
        const auto shown = std::exchange(ShowJob::open, {});
        for (ShowJob* job : shown) job->Complete();
    }

    std::vector<std::string> lines;
    Storage storage;
    Consumer consumer;
    ActionControllerList controllers;
    Events events;
    std::vector<std::shared_ptr<ActionQueueJob>> runs;
    engine::Subscriptions gameEvents;
};

TEST_F(ActionQueueTest, EmptySourceIsDoneInsideStart) {
    auto run = Run();
    EXPECT_TRUE(run->done());
    EXPECT_EQ(run->result(), ActionQueueResultCode::Done);
}

TEST_F(ActionQueueTest, GroupsPlayInOrderAndConsumeOncePerGroup) {
    Add<QueuedShowAction>("a1", "g1");
    Add<QueuedShowAction>("a2", "g1");
    Add<QueuedShowAction>("b1", "g2", true);
    Add<QueuedShowAction>("b2", "g2");
    Add<QueuedShowAction>("s1", "g3", true);
    Add<QueuedShowAction>("n1");
    Add<ActionDataItemBase>("u1", std::nullopt);  // unregistered class: unset group, its own group
    Add<OtherAction>("o1");                       // registered class without controller: played as unknown
    auto run = Run();
    for (int i = 0; i < 10 && !run->done(); ++i) CloseAll();
    ASSERT_TRUE(run->done());
    EXPECT_EQ(run->result(), ActionQueueResultCode::Done);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "started a1", "completed a1", "started a2", "completed a2", "consume a1 a2",  //
                         "started b1", "completed b1", "started b2", "completed b2", "consume b1(skip) b2",
                         "started s1", "completed s1",                // all skipped: no consume
                         "started n1", "completed n1", "consume n1",  //
                         "started u1", "completed u1", "consume u1",  //
                         "started o1", "completed o1", "consume o1"}));
    EXPECT_TRUE(storage.actions.empty());
    EXPECT_EQ(errors.size(), 1u);  // the missing controller of OtherAction
}

TEST_F(ActionQueueTest, FailedConsumeStillRemovesTheGroup) {
    consumer.result = false;
    Add<QueuedShowAction>("a");
    Add<QueuedShowAction>("b", "other");
    auto run = Run();
    CloseAll();
    EXPECT_EQ(storage.actions.size(), 1u);
    CloseAll();
    EXPECT_TRUE(run->done());
    EXPECT_TRUE(storage.actions.empty());
}

TEST_F(ActionQueueTest, CancelKeepsTheGroupAndStaleCompletionsDoNothing) {
    consumer.deferred = true;
    Add<QueuedShowAction>("a1", "g");
    Add<QueuedShowAction>("a2", "g");
    auto run = Run();
    CloseAll();
    run->Cancel();  // a2 is shown: its screen closes, nothing is consumed
    EXPECT_EQ(run->result(), ActionQueueResultCode::Canceled);
    EXPECT_EQ(lines.back(), "cancel a2");
    EXPECT_EQ(storage.actions.size(), 2u);
    run->Dispose();

    lines.clear();
    auto again = Run();  // the same group from its first action
    EXPECT_EQ(lines.front(), "started a1");
    CloseAll();
    CloseAll();
    ASSERT_EQ(consumer.pending.size(), 1u);
    again->Cancel();
    consumer.pending[0](true);  // a consume that answers after the cancel changes nothing
    EXPECT_EQ(storage.actions.size(), 2u);
    again->Dispose();
}

// A pause check of a cancelled run answers after the pooled run was handed out again: the later run must
// not start the old run's action.
TEST_F(ActionQueueTest, PauseCheckOfCancelledRunCannotMoveALaterRun) {
    Add<QueuedShowAction>("a");
    std::vector<std::function<void(bool)>> checks;
    auto pause = [&](const std::shared_ptr<IActionData>&) {
        return foundation::AsyncJobUtils::JobFromAction<bool>(
            [&](std::function<void(bool)> done) { checks.push_back(std::move(done)); });
    };
    auto first = Run(pause);
    ASSERT_EQ(checks.size(), 1u);
    first->Cancel();
    first->Dispose();
    auto second = Run(pause);
    EXPECT_EQ(second.get(), first.get());  // the pool handed out the same job
    checks[0](true);
    EXPECT_TRUE(ShowJob::open.empty());
    checks[1](true);
    EXPECT_EQ(ShowJob::open.size(), 1u);

    lines.clear();
    checks.clear();
    second->Cancel();
    second->Dispose();
    // A false check leaves the run open for its owner to cancel.
    auto third = Run([&](const auto&) { return foundation::AsyncJobUtils::JobFromAction<bool>([] { return false; }); });
    EXPECT_FALSE(third->done());
    EXPECT_EQ(std::ranges::count(lines, std::string("started a")), 0);
    third->Cancel();
    third->Dispose();
}

TEST_F(ActionQueueTest, LongGroupOfInstantActionsDoesNotNest) {
    for (int i = 0; i < 2000; ++i) Add<ActionDataItemBase>("u" + std::to_string(i), std::nullopt);
    journal = nullptr;
    auto run = Run();
    EXPECT_TRUE(run->done());
    EXPECT_TRUE(storage.actions.empty());
    run->Dispose();
}

}  // namespace
}  // namespace mv8k::server
