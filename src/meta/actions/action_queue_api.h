#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/core/game_api.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::meta {

class ActionStorage;

class IActionQueueApi : public IGameApi, public server::IDataObserverTranslator<ActionStorage> {
public:
    // "ConsumeAction": one action. The queue itself consumes in batches.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::string& actionId) = 0;
    // "ConsumeActionBatch": one entry per action that is not skipped, in list order.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ConsumeBatch(
        const std::vector<server::ActionConsumeData>& list) = 0;
};

// The bucket "actions" as the storage's list, replaced on every reload.
class ServerActionQueueApi : public server::ObserverServerApiBase<ActionStorage>, public IActionQueueApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        ActionStorage& storage) override {
        return ObserverServerApiBase::Reload(input, storage);
    }
    void ReloadFromBucket(ActionStorage& storage) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::string& actionId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ConsumeBatch(
        const std::vector<server::ActionConsumeData>& list) override;
};

}  // namespace mv8k::meta
