/*
 * Fills the storage from the actions bucket, and turns consumed actions into server commands. The
 * two directions are separate: consuming sends a request and leaves the storage's list as it is.
 */
#include "meta/actions/action_queue_api.h"

#include "meta/actions/action_storage.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/vehicles/request_jobs.h"
#include "server/actions/action_controller.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {

void ServerActionQueueApi::ReloadFromBucket(ActionStorage& storage) {
    std::vector<std::shared_ptr<server::IActionData>> actions;
    // Without a bucket the list stays empty and still replaces the stored one, so earlier actions
    // do not linger. Items that are not actions fail the cast and are passed over.
    if (auto bucket = AppDataBucketMap::actionsBucket())
        for (const auto& item : bucket->GetItems())
            if (auto action = std::dynamic_pointer_cast<server::IActionData>(item)) actions.push_back(action);
    storage.SetActions(actions);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerActionQueueApi::Consume(const std::string& actionId) {
    return RequestJobs::Command(actionId, server::DEFAULT_CONSUME_COMMAND, "ConsumeAction");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerActionQueueApi::ConsumeBatch(
    const std::vector<server::ActionConsumeData>& list) {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetRequestName("ConsumeActionBatch").AddDefaultInput();
    builder->AddBatchCommandList(list,
                                 [](const server::ActionConsumeData& entry, server::ModernRequestBuilder& request) {
                                     // A skipped entry adds no command: of three entries with the
                                     // second skipped, two commands are added.
                                     if (!entry.skipConsume)
                                         request.AddBatchCommand(entry.actionData->actionId(), entry.consumeMethod);
                                 });
    return builder->CreateRequestJobBool();
}

}  // namespace mv8k::meta
