/*
 * Plays simulated requests by hand: digit keys go into the engine's input, one engine step forms a
 * frame, and the key picks a variant of the oldest waiting request. Each test builds a request
 * with numbered results, starts a job whose callback appends to a vector, and compares that vector
 * with the job and the queue. The queue is reached through static calls, so jobs started one after
 * another share it and are answered in that order.
 */
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/engine_loop.h"
#include "engine/ui/debug_panel.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/data_fixture.h"
#include "server/simulator/simulator_request_job.h"

namespace mv8k::server {
namespace {

using Request = SimulatorRequest<int>;

class SimulatorRequestTest : public DataFixture {
protected:
    // One frame in which the given digit keys were pressed and let go.
    void Release(std::vector<engine::Key> keys) {
        auto& input = engine::Input::Instance();
        input.BeginFrame();
        for (auto key : keys) {
            input.PressKey(key);
            input.ReleaseKey(key);
        }
        clock->AdvanceSeconds(0.02);
        engine::EngineLoop::Instance().Step();
    }
    std::shared_ptr<Request> Make(std::vector<int> results) {
        auto request = std::make_shared<Request>();
        request->message = "question";
        // The factory runs only when a key picks it, long after this loop, so it holds its own
        // copy of the value.
        for (int value : results) request->AddResult("R" + std::to_string(value), [value] { return value; });
        return request;
    }
    // The callback keeps a reference to the vector, which must therefore outlive every frame that
    // can still answer the request.
    std::shared_ptr<foundation::IAsyncJob<int>> Start(std::shared_ptr<Request> request, std::vector<int>& answers) {
        auto job = SimulatorRequestQueueJobs::CreateJob<int>(std::move(request));
        foundation::AsyncJobUtils::Start(job, [&answers](int value) { answers.push_back(value); });
        return job;
    }
};

TEST_F(SimulatorRequestTest, KeysAnswerTheOldestRequestOncePerFrame) {
    std::vector<int> answers;
    auto first = Start(Make({10, 20, 30}), answers);
    auto second = Start(Make({40, 50}), answers);
    auto head = SimulatorRequestQueue::Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->resultVariants[1].header, "[2] R20");
    EXPECT_EQ(head->resultVariants[1].keyCode, engine::Key::Digit2);

    // Two keys in one frame answer once, in list order, and leave the next request alone.
    Release({engine::Key::Digit2, engine::Key::Digit1});
    EXPECT_EQ(answers, (std::vector<int>{10}));
    EXPECT_TRUE(first->done());
    EXPECT_FALSE(second->done());
    // The second request is now the head, so the digit that gave 10 a frame ago picks its first
    // variant, 40.
    Release({engine::Key::Digit1});
    EXPECT_EQ(answers, (std::vector<int>{10, 40}));
    EXPECT_FALSE(SimulatorRequestQueue::HasRequests());
}

TEST_F(SimulatorRequestTest, OptionRunsBeforeTheOutcomeOfTheSameKey) {
    std::vector<std::string> lines;
    auto request = Make({1});
    request->AddAction("fill", [&] { lines.push_back("option"); });
    // Calling an empty std::function throws std::bad_function_call, so the queue has to pass over
    // this one when its key comes.
    request->AddAction("nothing", std::function<void()>());
    std::vector<int> answers;
    auto job = Start(request, answers);
    EXPECT_EQ(SimulatorRequestQueue::Head()->requestActions[0].header, "[1] fill");
    Release({engine::Key::Digit2});  // an option without action does nothing
    // Digit1 belongs to both the first option, "fill", and the first result, R1, so this one key
    // fills both vectors.
    Release({engine::Key::Digit1});
    EXPECT_EQ(lines, (std::vector<std::string>{"option"}));
    EXPECT_EQ(answers, (std::vector<int>{1}));
}

TEST_F(SimulatorRequestTest, LateAnswerOfADisposedJobReachesNobody) {
    std::vector<int> answers;
    auto job = Start(Make({7}), answers);
    job->Dispose();
    Release({engine::Key::Digit1});
    EXPECT_TRUE(answers.empty());
    // The queue must be empty here, or a leftover entry would take the key meant for the next
    // request.
    EXPECT_FALSE(SimulatorRequestQueue::HasRequests());

    auto unnamed = std::make_shared<Request>();
    unnamed->resultVariants.push_back({"none", nullptr});  // no factory: the default result
    job = Start(unnamed, answers);
    Release({engine::Key::Digit1});
    EXPECT_EQ(answers, (std::vector<int>{0}));
}

TEST_F(SimulatorRequestTest, HeadersFollowTheEngineKeyOrderAndThePanelDraws) {
    // The index counts from zero and the label from one: index 0 shows [1], index 8 is Digit9, and
    // index 9 runs past the digits to Space.
    EXPECT_EQ(SimulatorRequestQueue::CreateVariant("Success", 0).header, "[1] Success");
    EXPECT_EQ(SimulatorRequestQueue::CreateVariant("Last", 8).keyCode, engine::Key::Digit9);
    EXPECT_EQ(SimulatorRequestQueue::CreateVariant("Tenth", 9).header, "[Space] Tenth");

    std::vector<int> answers;
    auto job = Start(Make({1, 2, 3}), answers);
    engine::DebugPanel::Instance().Frame({1000, 1500}, 0.02f);
    EXPECT_TRUE(errors.empty());
    // Drawing the panel without a key must leave the request waiting.
    EXPECT_FALSE(job->done());
}

}  // namespace
}  // namespace mv8k::server
