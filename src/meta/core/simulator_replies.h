#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"

namespace mv8k::server {
class IPriceData;
template <class TResult>
class SimulatorRequestBuilder;
}  // namespace mv8k::server

// What the meta features' simulated APIs answer alike.
namespace mv8k::meta::SimulatorReplies {

// A price of `amount` in the soft currency of the first currency map.
std::shared_ptr<server::IPriceData> SoftPrice(int32_t amount);
// The request's job: true when it succeeded with true.
std::shared_ptr<foundation::IAsyncJob<bool>> BoolJob(
    const std::shared_ptr<server::SimulatorRequestBuilder<bool>>& request);
// "Error" answers false; "Success" runs `onSuccess` and answers true.
std::shared_ptr<foundation::IAsyncJob<bool>> FalseOrTrue(std::string message, std::function<void()> onSuccess = {});
// "Error" fails with the simulator's error; "Success" runs `onSuccess` and answers true.
std::shared_ptr<foundation::IAsyncJob<bool>> ErrorOrTrue(std::string message, std::function<void()> onSuccess = {});

}  // namespace mv8k::meta::SimulatorReplies
