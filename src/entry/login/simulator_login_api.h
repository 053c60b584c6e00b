#pragma once

#include <memory>

#include "entry/login/login_api.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

// The login answered from the request-simulation panel: "Error" fails, "Success" logs in a test user.
class SimulatorLoginApi final : public server::SimulatorApiBase, public ILoginApi {
public:
    std::shared_ptr<foundation::IAsyncJob<LoginResponse>> Login(const meta::LoginInputData& input) override;
    // Applies the token and the clock and reloads the observers; no buckets are loaded.
    std::shared_ptr<foundation::IAsyncJob<bool>> HandleLoginResult(const LoginResponse& response) override;

    static void Describe(engine::TypeBuilder<SimulatorLoginApi>& type);
};

}  // namespace mv8k::entry
