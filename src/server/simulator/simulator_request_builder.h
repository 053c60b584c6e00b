/*
 * Collects the outcomes, options and message of a simulated request, then turns them into jobs.
 * The calls that add something return the builder, so a request is written as one chain that ends
 * in CreateJob or CreateConvertedResultJob. CreateJob takes its job from the pool and gives it the
 * shared request, a new id and the registered middlewares; the converting variant wraps such a
 * job.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/jobs/converted_async_job.h"
#include "engine/core/time/date_time.h"
#include "foundation/jobs/async_job_pool.h"
#include "server/requests/game_server_utils.h"
#include "server/simulator/app_simulator_middleware_registry.h"
#include "server/simulator/simulator_server_request_job.h"

namespace mv8k::server {

namespace SimulatorUtils {
inline constexpr const char* SIMULATOR_ERROR = "Error from simulator";
}  // namespace SimulatorUtils

// Builds one simulated request; every job it makes shares the builder's request.
template <class TResult>
class SimulatorRequestBuilder {
public:
    using Response = ResponseData<TResult>;

    // Jobs hold this same object, not a copy, so they may outlive the builder, and a later Add,
    // SetMessage or Clear changes what the jobs already made point to.
    std::shared_ptr<SimulatorRequest<Response>> simulatorRequest = std::make_shared<SimulatorRequest<Response>>();

    SimulatorRequestBuilder& AddResult(std::string name, std::function<Response()> resultFactory) {
        simulatorRequest->AddResult(std::move(name), std::move(resultFactory));
        return *this;
    }
    SimulatorRequestBuilder& AddErrorResult(std::string name) {
        // Captures nothing, so one factory per TResult serves all error outcomes, whatever their
        // names.
        static const std::function<Response()> failed = [] {
            return Response::Failed(SimulatorUtils::SIMULATOR_ERROR);
        };
        return AddResult(std::move(name), failed);
    }
    SimulatorRequestBuilder& AddAction(std::string name, std::function<void()> action) {
        // An empty action stays empty through the wrapping, and picking it then does nothing.
        simulatorRequest->AddAction(std::move(name), std::move(action));
        return *this;
    }
    SimulatorRequestBuilder& SetMessage(std::string message) {
        simulatorRequest->message = std::move(message);
        return *this;
    }
    // A pooled, unstarted job with the next request id and the registered simulator middlewares.
    std::shared_ptr<foundation::IAsyncJob<Response>> CreateJob() {
        auto job = foundation::AsyncJobPool::Get<SimulatorServerRequestJob<TResult>>();
        job->simulatorRequest = simulatorRequest;
        // Drawn when the job is made, so ids follow the order of creation and not that of
        // starting.
        job->requestId = GameServerUtils::GenerateNextRequestId();
        AppSimulatorMiddlewareRegistry::container().GetMiddlewares(job->middlewares);
        return job;
    }
    // A pooled job over CreateJob whose result is the converter's value; disposing it disposes both.
    template <class TCustom>
    std::shared_ptr<foundation::IAsyncJob<TCustom>> CreateConvertedResultJob(
        std::function<TCustom(const Response&)> converter) {
        auto job = foundation::AsyncJobPool::Get<app::ConvertedAsyncJob<TCustom, Response>>();
        // Calls CreateJob anew, so the inner job has its own request id even if the builder made
        // other jobs before.
        job->SetJob(CreateJob());
        job->SetConvert(std::move(converter));
        return job;
    }
    void Clear() { simulatorRequest->Clear(); }
};

namespace SimulatorUtils {
// The simulated clock's now, in UTC.
engine::DateTime simulatorTime();
template <class TResult>
std::shared_ptr<SimulatorRequestBuilder<TResult>> CreateRequest() {
    return std::make_shared<SimulatorRequestBuilder<TResult>>();
}
// The builder wraps its parameter itself, so for int its Response is
// ResponseData<ResponseData<int>>.
template <class TResult>
std::shared_ptr<SimulatorRequestBuilder<ResponseData<TResult>>> CreateRequestWithResponse() {
    return std::make_shared<SimulatorRequestBuilder<ResponseData<TResult>>>();
}
}  // namespace SimulatorUtils

}  // namespace mv8k::server
