#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace mv8k::engine {

// Runs the routines of all behaviours at their points of the frame. Stopping marks a routine; the frames of
// ended routines are freed by Sweep, which the frame loop calls when no routine is on the stack.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();
    // Frees every routine frame: for a new boot, before the objects go.
    static void Reset();

    // Runs the first step now. Refused (logged, an empty handle) when the behaviour's object is inactive.
    RoutineHandle Start(SceneBehaviour& owner, std::string name, Routine routine,
                        std::weak_ptr<detail::RoutineState> parent = {});
    void Stop(const RoutineHandle& routine, const SceneBehaviour* owner = nullptr);
    void StopNamed(const SceneBehaviour& owner, std::string_view name);
    void StopAll(const SceneBehaviour& owner);

    // The points of the frame: after each fixed step, after late update, at the end of the frame.
    void RunFixedStep();
    void RunUpdate();
    void RunEndOfFrame();
    void Sweep();

    // Routines that have not ended.
    std::size_t runningCount() const;

private:
    friend struct detail::WaitAwaiter;
    friend struct detail::NestedAwaiter;

    void Suspend(detail::RoutineState& state, detail::Wait wait);
    void Resume(detail::RoutineState& state);
    void End(detail::RoutineState& state);
    bool Due(detail::RoutineState& state);
    template <class F>
    void Pass(F&& due);

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    std::vector<std::shared_ptr<detail::RoutineState>> _ended;
    int64_t _endOfFramePass = -1;  // the frame whose end-of-frame pass has begun
    int _depth = 0;                // passes on the stack
};

}  // namespace mv8k::engine
