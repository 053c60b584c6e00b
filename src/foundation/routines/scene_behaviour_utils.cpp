/*
 * Runs the delay as a routine of the given script and returns its handle, through which it can be
 * stopped before `onEnd`.
 */
#include "foundation/routines/scene_behaviour_utils.h"

namespace mv8k::foundation::SceneBehaviourUtils {

engine::RoutineHandle WaitTime(engine::SceneBehaviour& script, float time, std::function<void()> onEnd) {
    return script.StartRoutine(C_WaitTime(time, std::move(onEnd)));
}

engine::Routine C_WaitTime(float time, std::function<void()> onEnd) {
    // Zero, negative and NaN times all fail this test and skip the wait.
    if (time > 0) co_await engine::WaitSeconds{time};
    if (onEnd) onEnd();
}

}  // namespace mv8k::foundation::SceneBehaviourUtils
