#pragma once

#include <memory>

#include "meta/currencies/currencies_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the currencies' reload from the request-simulation panel: "Error", "Some money" or "No money".
class SimulatorCurrenciesApi : public server::SimulatorApiBase, public ICurrenciesApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        CurrenciesManager& manager) override;
};

}  // namespace mv8k::meta
