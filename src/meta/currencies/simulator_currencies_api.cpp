/*
 * Builds a simulated answer to a currency reload: a request with three named outcomes, two of
 * which write fixed balances into the manager before they report success.
 */
#include "meta/currencies/simulator_currencies_api.h"

#include "app/db/db_list.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_records.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {
namespace {

// Writes the soft and energy balances only. Without a currency map it changes nothing, and the
// chosen outcome still succeeds.
void SetBalances(CurrenciesManager& manager, int32_t soft, float energy, float fillRate) {
    auto map = app::DBList::GetItems<CurrencyMap>();
    if (map.empty()) return;
    auto coins = std::make_shared<SimpleCurrencyData>();
    coins->currencyValue = soft;
    manager.SetCurrency(map.front()->softCurrencyInfo().get(), coins);
    auto fuel = std::make_shared<FillableCurrencyData>();
    fuel->baseFillValue = energy;
    fuel->maxValue = 10;
    // The fill is dated from the simulator's present time, so the given energy is the balance as
    // of this call.
    fuel->baseFillDate = server::SimulatorUtils::simulatorTime();
    fuel->fillRate = fillRate;
    manager.SetCurrency(map.front()->energyCurrencyInfo().get(), fuel);
    // Comes last, when both balances are in place.
    manager.SetupTimers();
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorCurrenciesApi::Reload(const server::DataObserverInput&,
                                                                            CurrenciesManager& manager) {
    using Response = server::ResponseData<bool>;
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage("Reload currencies")
        .AddResult("Error", [] { return Response::Failed(server::SimulatorUtils::SIMULATOR_ERROR); })
        .AddResult("Some money",
                   [&manager] {
                       SetBalances(manager, 1000, 5, 300);
                       return Response::Succeed(true);
                   })
        .AddResult("No money", [&manager] {
            SetBalances(manager, 0, 0, 100);
            return Response::Succeed(true);
        });
    return request->CreateConvertedResultJob<bool>([](const Response& response) { return response.success; });
}

}  // namespace mv8k::meta
