/*
 * Declares the mail feature and the two models views bind to, one for the whole box and one for a
 * single message. Both read through to shared objects and keep no copy, so what they show follows
 * the manager and the message.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/features/asset_feature.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/mail/mail_box_manager.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// "MessageBoxItem" entries, then the mail box's API and manager.
class MailBoxFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    static void Describe(engine::TypeBuilder<MailBoxFeature>& type);

protected:
    void OnConstruct() override;
};

class MailBoxManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MailBoxManager> mailBoxManager() const { return GetItem<MailBoxManager>(); }
    std::vector<std::shared_ptr<MailMessageData>> messages() const;
    // Goes through the count, so a model without a manager reports no messages.
    bool hasMessages() const { return messagesCount() > 0; }
    int32_t messagesCount() const;
    static void Describe(engine::TypeBuilder<MailBoxManagerModel>& type);
};

// Wraps one message; its getters return empty values when there is none.
class MailMessageDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<MailMessageData> data() const { return GetItem<MailMessageData>(); }
    std::string text() const;
    std::string title() const;
    RewardList rewards() const;
    // Builds the reward list on each call, as rewards() returns by value.
    bool hasReward() const { return !rewards().empty(); }
    // Collects the message through the mail box manager.
    void MarkAsRead();
    static void Describe(engine::TypeBuilder<MailMessageDataModel>& type);
};

}  // namespace mv8k::meta
