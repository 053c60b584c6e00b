#pragma once

#include <memory>
#include <string>

#include "meta/profile/profile_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// The profile without a server: a test user; the avatar change is answered from the panel.
class SimulatorProfileApi : public server::SimulatorApiBase, public IProfileApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        ProfileManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ChangeAvatar() override;
    // Neither has a simulated answer: both fail.
    std::shared_ptr<foundation::IAsyncJob<bool>> GetPlayerData() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ChangeName(const std::string& name) override;
};

}  // namespace mv8k::meta
