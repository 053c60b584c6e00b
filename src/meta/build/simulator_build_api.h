#pragma once

#include <memory>
#include <string>

#include "meta/build/build_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the build reload from the request-simulation panel: "Empty", "Clear force update" or "Need force
// update".
class SimulatorBuildApi : public server::SimulatorApiBase, public IBuildApi {
public:
    std::string STORE_URL;  // the store page the answers set

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        BuildManager& manager) override;
};

}  // namespace mv8k::meta
