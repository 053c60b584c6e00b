/*
 * Sends a completion or an abandonment by the local result's finished flag, then turns the
 * request's yes or no into the job's response.
 */
#include "modes/road/race_complete_job_base.h"

#include "engine/core/fault.h"

namespace mv8k::modes {

bool RaceCompleteJobBase::StartJob() {
    engine::Check(localResult != nullptr, "A race completion needs the local result");
    auto done = Guard([this](bool result) { HandleApiRequest(result); });
    if (localResult->finished)
        CompleteRace(done);
    else
        AbandonRace(done);
    return true;
}

void RaceCompleteJobBase::OnDispose() {
    localResult = nullptr;
    _jobCollection.Dispose();
}

void RaceCompleteJobBase::HandleApiRequest(bool requestResult) {
    using Response = server::ResponseData<std::shared_ptr<race::RaceResult>>;
    if (!requestResult) {
        OnCompleted(Response::Failed(FAILED_ERROR));
        return;
    }
    auto result = std::make_shared<race::RaceResult>();
    // Only the player's own run is set here; every other field of the result keeps its default.
    result->localResult = localResult;
    OnCompleted(Response::Succeed(std::move(result)));
}

}  // namespace mv8k::modes
