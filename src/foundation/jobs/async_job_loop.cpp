/*
 * Drives a step loop to its end and then completes the job, either in one blocking pass inside the
 * start or spread over frames by a coroutine. Both paths advance the same enumerator and stop when
 * it ends or yields a value. The coroutine's JobLife pins the job between frames and ends the loop
 * after a dispose.
 */
#include "foundation/jobs/async_job_loop.h"

#include "engine/core/log.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/time.h"

namespace mv8k::foundation {

AsyncJobLoop::AsyncJobLoop(engine::SceneBehaviour& context, LoopEnumerator loop, bool immediate)
    : context(&context), immediate(immediate), _loop(std::move(loop)) {}

const engine::Value& AsyncJobLoop::result() const {
    static const engine::Value none;
    return none;
}

bool AsyncJobLoop::StartJob() {
    if (immediate)
        Sync();
    else
        context->StartRoutine(C_Async(Life()));
    return true;
}

void AsyncJobLoop::Sync() {
    while (_loop.MoveNext() && CheckValue(_loop.current())) {
    }
    OnCompleted();
}

bool AsyncJobLoop::CheckValue(const engine::Value& item) {
    if (item.isNone()) return true;
    engine::Log::Error("Loop should work only with NULL");
    return false;
}

engine::Routine AsyncJobLoop::C_Async(JobLife life) {
    auto& job = static_cast<AsyncJobLoop&>(*life.job());
    double stamp = engine::Time::realtimeSinceStartup();
    double currentDelay = 0;  // seconds spent in this frame's slice
    double totalDelay = 0;    // seconds spent in all steps so far
    int64_t count = 0;
    while (life.isCurrent()) {
        if (!job._loop.MoveNext() || !CheckValue(job._loop.current())) {
            job.OnCompleted();
            co_return;
        }
        ++count;
        const double spent = engine::Time::realtimeSinceStartup() - stamp;
        totalDelay += spent;
        currentDelay += spent;
        // At 30 FPS with 10 ms steps, the third step gives 30 + 10 > 33.3 ms, so three steps run
        // per frame.
        if (currentDelay + totalDelay / static_cast<double>(count) > 1.0 / job.targetFPS) {
            currentDelay = 0;
            co_await engine::NextFrame();
        }
        // Taken again after the wait, so that time between frames isn't charged to the next step.
        stamp = engine::Time::realtimeSinceStartup();
    }
}

}  // namespace mv8k::foundation
