/*
 * Walks a counter through callbacks: RunStep and OnStepCompleted call each other until the index
 * reaches the count.
 */
#include "app/jobs/counter_job_helper.h"

namespace mv8k::app {

void CounterJobHelper::Start() {
    _index = 0;
    RunStep();
}

void CounterJobHelper::RunStep() {
    if (_index >= count) {
        _isFinished = true;
        if (finishAction) finishAction();
        return;
    }
    if (!startStepAction) {
        OnStepCompleted();
        return;
    }
    // The completion captures this, so the helper must outlive a step still pending.
    startStepAction(_index, [this] { OnStepCompleted(); });
}

void CounterJobHelper::OnStepCompleted() {
    if (stepFinishAction) stepFinishAction(_index);
    ++_index;
    RunStep();
}

}  // namespace mv8k::app
