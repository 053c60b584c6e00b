/*
 * Builds server requests from an item, a command and a request name, either left open for more
 * input or turned at once into a job with a bool result.
 */
#include "meta/vehicles/request_jobs.h"

#include "server/requests/modern_request_builder.h"

namespace mv8k::meta::RequestJobs {

std::shared_ptr<server::ModernRequestBuilder> CreateRequest(std::string item, std::string command,
                                                            std::string requestName) {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand(std::move(item), std::move(command)).SetRequestName(std::move(requestName)).AddDefaultInput();
    return builder;
}

std::shared_ptr<foundation::IAsyncJob<bool>> Command(std::string item, std::string command, std::string requestName) {
    // The caller gets only the job, so a request that needs more input starts from CreateRequest
    // instead.
    return CreateRequest(std::move(item), std::move(command), std::move(requestName))->CreateRequestJobBool();
}

}  // namespace mv8k::meta::RequestJobs
