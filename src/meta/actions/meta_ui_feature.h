/*
 * Declares the data, serializer, jobs and controllers of two queue actions, and the feature that
 * registers them. A message job stays open until its screen calls back, while a close job finishes
 * inside StartJob. Controllers only prepare jobs, so whoever receives one from Start has to start
 * it.
 */
#pragma once

#include <memory>
#include <string>

#include "app/features/asset_feature.h"
#include "server/actions/action_controller.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// "MessageAction": a text shown in the message screen.
class MessageActionDataItem : public server::ActionDataItemBase {
public:
    std::string text;
};

// "CloseAllPopupsAction": closes every popup.
class ClosePopupsActionDataItem : public server::ActionDataItemBase {};

// Needed only for the extra text; the close action has no fields of its own and uses the base
// serializer as it is.
class MessageActionDataItemSerializer final : public server::ActionDataItemBaseSerializer<MessageActionDataItem> {
public:
    void Deserialize(MessageActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

class MessageActionJob : public foundation::AsyncJob<server::ActionConsumeData>, public foundation::ICancelableJob {
public:
    std::string text;
    // Set by the controller before the start and handed back in the job's result, so the receiver
    // knows which action was consumed.
    std::shared_ptr<server::IActionData> actionData;
    // Copied from the action and passed on in the result; this job does not act on it itself.
    bool skipConsume = false;

    // Hides the message screen without completing the job.
    void Cancel() override;

protected:
    bool StartJob() override;
    void OnDispose() override;
};

class MessageActionController final : public server::IActionController<MessageActionDataItem> {
public:
    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<MessageActionDataItem>& action) override;
};

class ClosePopupsActionController final : public server::IActionController<ClosePopupsActionDataItem> {
public:
    class CloseJob : public server::ActionJobBase<ClosePopupsActionDataItem> {
    public:
        // Empty because StartJob closes the popups and completes in one go, which leaves no screen
        // of its own to take down.
        void Cancel() override {}

    protected:
        bool StartJob() override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<ClosePopupsActionDataItem>& action) override;
};

// The two generic screen actions of the meta game.
class MetaUIFeature : public app::AssetFeature,
                      public server::IRuntimeMetaSettingsProvider,
                      public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<MetaUIFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
