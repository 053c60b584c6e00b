/*
 * Offers three simulated answers to a build reload and writes the chosen one straight into the
 * manager, with no bucket or data item between.
 */
#include "meta/build/simulator_build_api.h"

#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorBuildApi::Reload(const server::DataObserverInput&,
                                                                       BuildManager& manager) {
    using Response = server::ResponseData<bool>;
    // Builds one handler per flag value. The manager is captured by reference, so it must outlive
    // the request.
    auto answer = [this, &manager](bool forceUpdate) {
        return [this, &manager, forceUpdate] {
            manager.storeUrl = STORE_URL;
            manager.needForceUpdate = forceUpdate;
            return Response::Succeed(true);
        };
    };
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    // "Empty" succeeds without touching the manager, which keeps its previous values.
    request->SetMessage("Reload build")
        .AddResult("Empty", [] { return Response::Succeed(true); })
        .AddResult("Clear force update", answer(false))
        .AddResult("Need force update", answer(true));
    return request->CreateConvertedResultJob<bool>([](const Response& response) { return response.success; });
}

}  // namespace mv8k::meta
