#pragma once

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "foundation/jobs/async_job.h"
#include "foundation/jobs/loop_enumerator.h"

namespace mv8k::engine {
class SceneBehaviour;
class Routine;
}  // namespace mv8k::engine

namespace mv8k::foundation {

// Runs a loop of steps, either all at once inside Start or as a routine on `context` that yields a frame
// whenever this frame's share plus the mean time of one step would pass the budget of 1/targetFPS. At least
// one step runs in every frame. Stopping the routines of `context` abandons the loop: it never completes.
// A step that yields anything but nothing ends the loop with an error log; the job still completes.
class AsyncJobLoop : public AsyncJob<engine::Value> {
public:
    AsyncJobLoop(engine::SceneBehaviour& context, LoopEnumerator loop, bool immediate);

    engine::Handle<engine::SceneBehaviour> context;
    bool immediate = false;
    // Frames per second whose frame time is the budget of one frame's steps.
    float targetFPS = 30;

    // Always nothing.
    const engine::Value& result() const override;

protected:
    bool StartJob() override;

private:
    void Sync();
    static bool CheckValue(const engine::Value& item);
    static engine::Routine C_Async(JobLife life);

    LoopEnumerator _loop;
};

}  // namespace mv8k::foundation
