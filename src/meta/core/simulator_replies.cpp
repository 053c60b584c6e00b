/*
 * Builds simulated requests that are answered with a plain bool. FalseOrTrue and ErrorOrTrue
 * differ in the "Error" outcome they add; both then go through SuccessAfter, which adds "Success"
 * and turns the request into a job with BoolJob. SoftPrice stands apart and only makes a price.
 */
#include "meta/core/simulator_replies.h"

#include "app/db/db_list.h"
#include "meta/currencies/currency_records.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta::SimulatorReplies {
namespace {

using Response = server::ResponseData<bool>;

std::shared_ptr<foundation::IAsyncJob<bool>> SuccessAfter(
    const std::shared_ptr<server::SimulatorRequestBuilder<bool>>& request, std::function<void()> onSuccess) {
    // The callback moves into the outcome and runs when that outcome makes its response, not while
    // the request is being built. An empty callback is allowed.
    request->AddResult("Success", [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        return Response::Succeed(true);
    });
    return BoolJob(request);
}

}  // namespace

std::shared_ptr<server::IPriceData> SoftPrice(int32_t amount) {
    auto price = std::make_shared<server::CurrencyPriceData>();
    const auto& maps = app::DBList::GetItems<CurrencyMap>();
    // Without a currency map the price is still returned with its amount, and no currency is
    // assigned.
    if (!maps.empty()) price->currencyInfo = maps.front()->softCurrencyInfo();
    price->amount = amount;
    return price;
}

std::shared_ptr<foundation::IAsyncJob<bool>> BoolJob(
    const std::shared_ptr<server::SimulatorRequestBuilder<bool>>& request) {
    // A failed response and a successful one that carries false both end as false.
    return request->CreateConvertedResultJob<bool>(
        [](const Response& response) { return response.success && response.data; });
}

std::shared_ptr<foundation::IAsyncJob<bool>> FalseOrTrue(std::string message, std::function<void()> onSuccess) {
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage(std::move(message)).AddResult("Error", [] { return Response::Succeed(false); });
    return SuccessAfter(request, std::move(onSuccess));
}

std::shared_ptr<foundation::IAsyncJob<bool>> ErrorOrTrue(std::string message, std::function<void()> onSuccess) {
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage(std::move(message)).AddErrorResult("Error");
    return SuccessAfter(request, std::move(onSuccess));
}

}  // namespace mv8k::meta::SimulatorReplies
