#pragma once

#include <cstdint>
#include <functional>

namespace mv8k::app {

// A counted loop driven by callbacks: step 0 to count - 1, one after another, each signalling its own end.
// Steps that end inside their start run one inside the other. A step that never signals halts the loop; one
// that signals twice advances it twice.
class CounterJobHelper {
public:
    using StepDone = std::function<void()>;

    int32_t count = 0;
    // Starts step i; calls the completion once the step is over. Without it each step ends at once.
    std::function<void(int32_t index, StepDone done)> startStepAction;
    std::function<void(int32_t index)> stepFinishAction;
    std::function<void()> finishAction;

    // Runs from step 0; isFinished is not cleared.
    void Start();

    int32_t index() const { return _index; }
    bool isFinished() const { return _isFinished; }

private:
    void RunStep();
    void OnStepCompleted();

    int32_t _index = 0;
    bool _isFinished = false;
};

}  // namespace mv8k::app
