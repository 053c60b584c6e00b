#pragma once

#include <functional>
#include <memory>

#include "app/components/app_component.h"
#include "engine/core/handle.h"
#include "foundation/jobs/async_job.h"
#include "race/core/race_params.h"

namespace mv8k::app {
class RoutineContainer;
}

namespace mv8k::race {

class IRaceWrapper;
class RaceUIManager;
class RaceFinishManager;

// The end of a run: the finish screen, the mode's report and the queued result screens; its result is the
// finish code read at the end.
class FinishJob final : public foundation::AsyncJob<RaceFinishCode> {
public:
    static constexpr float finishScreenDelay = 1.5f;  // s of real time

    std::weak_ptr<RaceFinishManager> finishManager;
    std::shared_ptr<RaceUIManager> uiManager;
    std::shared_ptr<IRaceWrapper> raceWrapper;
    std::shared_ptr<RaceLocalResult> localResult;
    std::shared_ptr<RaceResult> raceResult;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    void Report();
    void OnReported(bool success);
};

// Holds the finish code that decides what follows a run (screens shown meanwhile may change it) and makes
// the finish job.
class RaceFinishManager : public app::AppComponent, public std::enable_shared_from_this<RaceFinishManager> {
public:
    RaceFinishCode finishCode() const { return _finishCode; }
    void SetFinishCode(RaceFinishCode code) { _finishCode = code; }
    std::shared_ptr<FinishJob> CreateFinishJob(std::shared_ptr<IRaceWrapper> wrapper,
                                               std::shared_ptr<RaceLocalResult> localResult);
    // The callback in the frame update after `seconds` of real time.
    void Delay(float seconds, std::function<void()> callback);

    static void Describe(engine::TypeBuilder<RaceFinishManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    RaceFinishCode _finishCode = RaceFinishCode::Error;
    engine::Handle<app::RoutineContainer> _routineContainer;
    std::shared_ptr<RaceUIManager> _uiManager;
};

}  // namespace mv8k::race
