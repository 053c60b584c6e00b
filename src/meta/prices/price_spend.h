#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/requests/transaction_utils.h"

namespace mv8k::meta {

enum class PriceSpendResult : int32_t { Success = 0, Pending = 1, Canceled = 2, Failed = 3 };

using SpendCallback = std::function<void(PriceSpendResult)>;

// How one kind of price is judged and paid. Spend calls back exactly once, now or later, and never changes a
// balance itself: the feature's own server command does that.
template <class TPrice>
class IPriceSpendController {
public:
    virtual ~IPriceSpendController() = default;
    virtual bool IsFree(const TPrice& price) = 0;
    virtual bool IsCostly(const TPrice& price) = 0;
    virtual bool CanAfford(const TPrice& price) = 0;
    virtual void Spend(const TPrice& price, const server::TransactionContext& context, SpendCallback callback) = 0;
    // False when the kind has no title.
    virtual bool GetTitle(const TPrice& price, std::string& title) = 0;
};

// Helps the player when a price cannot be paid (a shop offer for a currency).
template <class TPrice>
class IPriceLackController {
public:
    virtual ~IPriceLackController() = default;
    virtual void ResolveLack(const TPrice& price, const server::TransactionContext& context) = 0;
};

// A command item that carries a price.
class IPriceDataCommandItem : public server::IDataCommandItem {
public:
    virtual std::shared_ptr<server::IPriceData> GetPrice() const = 0;
};

// A cost paid in two parts at once.
class MultiPriceData {
public:
    std::shared_ptr<server::IPriceData> mainPriceData;
    std::shared_ptr<server::IPriceData> secondaryPriceData;
};

namespace PricesTextMap {
inline constexpr const char* FREE_PRICE_TITLE = "FreePriceForm@Text";
}  // namespace PricesTextMap

class FreePriceController final : public IPriceSpendController<server::FreePriceData> {
public:
    bool IsFree(const server::FreePriceData&) override { return true; }
    bool IsCostly(const server::FreePriceData&) override { return false; }
    bool CanAfford(const server::FreePriceData&) override { return true; }
    void Spend(const server::FreePriceData&, const server::TransactionContext&, SpendCallback callback) override {
        if (callback) callback(PriceSpendResult::Success);
    }
    bool GetTitle(const server::FreePriceData&, std::string& title) override;
};

}  // namespace mv8k::meta
