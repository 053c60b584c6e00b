/*
 * Splits a race wrapper into four independent handlers and forwards each operation to the one
 * assigned for it. A handler is checked when its operation is called, not when the wrapper is
 * built, so a missing one goes unnoticed until then. The job a handler makes is returned as it is,
 * neither started nor subscribed to here.
 */
#include "race/core/race_wrapper.h"

#include "engine/core/fault.h"

namespace mv8k::race {

namespace {
template <class T>
T& Required(const std::shared_ptr<T>& handler, const char* name) {
    // The check stands before the dereference, and the name in its message tells which of the four
    // fields was null.
    engine::Check(handler != nullptr, "SimpleRaceWrapper has no {}", name);
    return *handler;
}
}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> SimpleRaceWrapper::LoadRace(std::shared_ptr<RaceParams> raceParams,
                                                                         server::TransactionContext transactionContext,
                                                                         std::function<void()> beforeRaceLoad) {
    return Required(raceLoader, "raceLoader")
        .LoadRace(std::move(raceParams), std::move(transactionContext), std::move(beforeRaceLoad));
}

std::shared_ptr<RaceCompleteJob> SimpleRaceWrapper::Complete(std::shared_ptr<RaceLocalResult> localResult) {
    return Required(raceComplete, "raceComplete").Complete(std::move(localResult));
}

std::shared_ptr<foundation::IAsyncJob<>> SimpleRaceWrapper::Crash(std::function<void()> onAutoRestart,
                                                                  std::function<void()> onShowGui) {
    return Required(raceCrash, "raceCrash").Crash(std::move(onAutoRestart), std::move(onShowGui));
}

std::shared_ptr<foundation::IAsyncJob<>> SimpleRaceWrapper::Exit(RaceExitParams exitParams) {
    return Required(raceExit, "raceExit").Exit(exitParams);
}

}  // namespace mv8k::race
