/*
 * Runs two actions of the action queue: one shows a text and waits for its screen to call back,
 * the other closes the popups and completes within its start. Each controller turns a deserialized
 * item into a pooled job and returns it unstarted. The feature applies its runtime meta and queue
 * settings on construction, and both settings methods draw on one table of items.
 */
#include "meta/actions/meta_ui_feature.h"

#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/json/json_values_utils.h"
#include "meta/actions/common_screens.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void MessageActionDataItemSerializer::Deserialize(MessageActionDataItem& item,
                                                  const server::DataItemSerializationContext& context) {
    // The base reads its own part of the item first; only "text" is added here.
    ActionDataItemBaseSerializer::Deserialize(item, context);
    item.text = foundation::JsonValuesUtils::GetString(context.json, "text");
}

bool MessageActionJob::StartJob() {
    CommonScreens::ShowMessageScreen(
        text, Guard([this] {
            // A callback that comes after the job is done is dropped, so the action is not
            // reported as consumed twice.
            if (!done())
                OnCompleted(server::ActionConsumeData{actionData, server::DEFAULT_CONSUME_COMMAND, skipConsume});
        }));
    return true;
}

void MessageActionJob::Cancel() {
    CommonScreens::HideMessageScreen();
}

// The job comes from a pool, so its fields go back to their defaults here; otherwise the next
// message could start with this one's text, action or skipConsume.
void MessageActionJob::OnDispose() {
    text.clear();
    actionData = nullptr;
    skipConsume = false;
}

std::shared_ptr<server::ActionJob> MessageActionController::Start(
    const std::shared_ptr<MessageActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<MessageActionJob>();
    job->actionData = action;
    // The job keeps its own copy of the text, since StartJob reads only the job's fields.
    job->text = action->text;
    job->skipConsume = action->skipConsume();
    return job;
}

bool ClosePopupsActionController::CloseJob::StartJob() {
    CommonScreens::ClosePopups();
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
}

std::shared_ptr<server::ActionJob> ClosePopupsActionController::Start(
    const std::shared_ptr<ClosePopupsActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<CloseJob>();
    job->actionData = action;
    return job;
}

void MetaUIFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
}

namespace {

// One table serves both setups, so an action's name, serializer and controller stay in step; add a
// new action here.
server::FeatureItems MetaUiItems() {
    using ClosePopupsSerializer = server::ActionDataItemBaseSerializer<ClosePopupsActionDataItem>;
    return server::FeatureItems()
        .Action<MessageActionDataItemSerializer, MessageActionController>("MessageAction")
        .Action<ClosePopupsSerializer, ClosePopupsActionController>("CloseAllPopupsAction");
}

}  // namespace

void MetaUIFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    MetaUiItems().SetupRuntimeMeta(settings);
}

void MetaUIFeature::SetupActionQueue(server::ActionControllerList& list) {
    MetaUiItems().SetupActionQueue(list);
}

void MetaUIFeature::Describe(engine::TypeBuilder<MetaUIFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
