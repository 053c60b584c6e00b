#include "meta/inventory/simulator_inventory_api.h"

#include <algorithm>
#include <cstdlib>

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/jobs/callback_job.h"
#include "meta/core/rarity_info.h"
#include "meta/core/simulator_replies.h"
#include "meta/currencies/currency_records.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/prices/price_spend.h"
#include "meta/vehicles/vehicle_items.h"
#include "server/data/types/common_meta_utils.h"
#include "server/simulator/simulator_request_builder.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::meta {
namespace {

using Response = server::ResponseData<bool>;

std::shared_ptr<CurrencyMap> SimulatorCurrencies() {
    const auto& maps = app::DBList::GetItems<CurrencyMap>();
    return maps.empty() ? nullptr : maps.front();
}

std::shared_ptr<server::IPriceData> Price(const std::shared_ptr<CurrencyInfo>& currency, int32_t amount) {
    auto price = std::make_shared<server::CurrencyPriceData>();
    price->currencyInfo = currency;
    price->amount = amount;
    return price;
}

std::shared_ptr<server::IRewardData> Reward(const std::shared_ptr<CurrencyInfo>& currency, int32_t count) {
    auto reward = std::make_shared<server::CurrencyRewardData>();
    reward->currencyInfo = currency;
    reward->count = count;
    return reward;
}

bool IsDefaultPart(const vehicles::VehiclePartInfo& part) {
    for (const auto& constructor : app::DBList::GetItems<vehicles::VehicleConstructorInfo>())
        for (const auto& standard : constructor->defaultParts)
            if (standard.get() == &part) return true;
    return false;
}

}  // namespace

void SimulatorVehicleInventoryApi::OnConstruct() {
    _partInfoList.clear();
    for (const auto& part : app::DBList::GetItems<vehicles::VehiclePartInfo>())
        if (part && !part->vehicle() && !IsDefaultPart(*part)) _partInfoList.push_back(part);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehicleInventoryApi::Reload(const server::DataObserverInput&,
                                                                                  VehiclesInventoryManager& manager) {
    if (!isDirty()) {
        auto job = std::make_shared<foundation::CallbackJob<bool, bool>>();
        job->Set(true, [](const bool& result, auto done) { done(result); });
        return job;
    }
    _isDirty = false;
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage("Reload vehicle inventory")
        .AddResult("Error", [] { return Response::Succeed(false); })
        .AddResult("Success", [] { return Response::Succeed(true); })
        .AddAction("Clear inventory",
                   [this, &manager] {
                       ClearInventory();
                       UpdateInventoryManager(&manager);
                   })
        .AddAction("Fill with everything", [this, &manager] {
            FillWithEverything();
            UpdateInventoryManager(&manager);
        });
    return SimulatorReplies::BoolJob(request);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehicleInventoryApi::UpgradePart(const std::string& partId) {
    return SimulatorReplies::ErrorOrTrue(engine::text::Format("Recycle vehicle part \"{0}\"", partId),
                                         Guard([this, partId] {
                                             for (const auto& part : _currentParts)
                                                 if (part->id == partId) {
                                                     ++part->level;  // the upgrade data stays as it was
                                                     part->MarkAsChanged();
                                                 }
                                             UpdateInventoryManager();
                                         }));
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehicleInventoryApi::RecyclePart(
    const std::vector<std::string>& partIds) {
    // A copy: the caller's list goes back to its pool before the answer is chosen.
    return SimulatorReplies::ErrorOrTrue(
        engine::text::Format("Recycle vehicle parts ({0})", partIds.size()), Guard([this, ids = partIds] {
            for (const auto& id : ids) {
                auto found = std::find_if(_currentParts.begin(), _currentParts.end(),
                                          [&](const auto& part) { return part->id == id; });
                if (found != _currentParts.end()) _currentParts.erase(found);
            }
            UpdateInventoryManager();
        }));
}

namespace {

// Fusing and equipping are not simulated: the job yields false, and nothing changes.
std::shared_ptr<foundation::IAsyncJob<bool>> NotSimulated(const char* operation, std::size_t count) {
    return foundation::AsyncJobUtils::JobFromAction<bool>([operation, count] {
        engine::Log::Warning("{0} vehicle parts ({1}) is not simulated", operation, count);
        return false;
    });
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehicleInventoryApi::FuseParts(
    const std::vector<std::string>& partIds) {
    return NotSimulated("Fuse", partIds.size());
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorVehicleInventoryApi::EquipParts(
    const std::vector<std::string>& partIds) {
    return NotSimulated("Equip", partIds.size());
}

void SimulatorVehicleInventoryApi::ClearInventory() {
    _currentParts.clear();
    _rarities.clear();
}

void SimulatorVehicleInventoryApi::FillWithEverything() {
    const auto rarities = app::DBList::GetItems<RarityInfo>();
    _rarities.clear();
    for (std::size_t i = 0; i < rarities.size(); ++i) {
        auto data = std::make_shared<InventoryRarityData>();
        data->rarityInfo = rarities[i];
        data->index = rarities[i]->index;
        data->title = rarities[i]->name();
        data->hasFuse = i + 1 < rarities.size();
        data->fusePartCount = data->hasFuse ? 3 : 0;
        data->fusePrice = server::FreePriceData::instance();
        _rarities.push_back(std::move(data));
    }
    const auto logos = app::DBList::GetItems<VehicleLogoInfo>();
    _currentParts.clear();
    uint32_t value = 0;
    int32_t count = 0;
    for (const auto& info : _partInfoList)
        for (const auto& rarity : rarities) {
            auto part = std::make_shared<VehicleInventoryPartData>();
            part->id = engine::text::Format("{0}_{1}_item", info->name(), rarity->name());
            part->partIdHash = server::CommonMetaUtils::GetStringHashCode(part->id);
            part->level = static_cast<int32_t>(value % static_cast<uint32_t>(MAX_PART_LEVEL - 1));
            part->rarityInfo = rarity;
            part->partTypeInfo = info->type();
            part->partInfo = info;
            if (!logos.empty()) {
                const auto hash = static_cast<uint32_t>(server::CommonMetaUtils::GetStringHashCode(info->name()));
                part->logoInfo = logos[hash % logos.size()];
            }
            InitPartDataUpgrade(*part);
            InitPartDataRecycle(*part);
            _currentParts.push_back(std::move(part));
            ++count;
            // The absolute value of the merged hash, kept unsigned so that the most negative one wraps safely.
            const auto merged = static_cast<int32_t>(value * 31u + static_cast<uint32_t>(count) + 16337u);
            value = merged < 0 ? 0u - static_cast<uint32_t>(merged) : static_cast<uint32_t>(merged);
        }
}

void SimulatorVehicleInventoryApi::InitPartDataUpgrade(VehicleInventoryPartData& part) {
    part.upgradeMainStatValue = 0;
    part.hasUpgrade = part.level < MAX_PART_LEVEL - 1;
    if (!part.hasUpgrade) {
        part.upgradePrice = nullptr;
        return;
    }
    auto currencies = SimulatorCurrencies();
    part.upgradePrice = std::make_shared<MultiPriceData>();
    part.upgradePrice->mainPriceData = Price(currencies ? currencies->softCurrencyInfo() : nullptr, 1000);
    part.upgradePrice->secondaryPriceData = Price(currencies ? currencies->scrapCurrencyInfo() : nullptr, 10);
}

void SimulatorVehicleInventoryApi::InitPartDataRecycle(VehicleInventoryPartData& part) {
    auto currencies = SimulatorCurrencies();
    part.recycleRewards.clear();
    part.recycleRewards.push_back(Reward(currencies ? currencies->softCurrencyInfo() : nullptr, 500));
    part.recycleRewards.push_back(Reward(currencies ? currencies->scrapCurrencyInfo() : nullptr, 5));
}

void SimulatorVehicleInventoryApi::UpdateInventoryManager(VehiclesInventoryManager* given) {
    std::shared_ptr<VehiclesInventoryManager> found;
    if (!given) {
        auto owner = node();
        found = owner ? owner->GetComponent<VehiclesInventoryManager>() : nullptr;
        given = found.get();
    }
    if (!given) return;
    given->SetParts(_currentParts);
    given->SetRarities(_rarities);
    for (const auto& stat : given->stats()) {
        stat->maxValue = 750;
        stat->maxExtraValue = 1500;
    }
    given->Refresh();
    given->MarkSlotsAsChanged();
    given->MarkStatsAsChanged();
    given->MarkPartsAsChanged();
    given->MarkVehicleAsChanged();
}

}  // namespace mv8k::meta
