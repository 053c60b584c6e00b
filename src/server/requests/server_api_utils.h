#pragma once

#include <memory>

#include "foundation/jobs/async_job_utils.h"

namespace mv8k::server::ServerApiUtils {

// A job that rebuilds the observer from the data already received (the API's ReloadFromBucket) and completes
// with true inside its start. Nothing is sent.
template <class TApi, class TObserver>
std::shared_ptr<foundation::IAsyncJob<bool>> ReloadJob(std::shared_ptr<TApi> api, std::shared_ptr<TObserver> observer) {
    return foundation::AsyncJobUtils::JobFromAction<bool>([api = std::move(api), observer = std::move(observer)] {
        api->ReloadFromBucket(observer);
        return true;
    });
}

}  // namespace mv8k::server::ServerApiUtils
