/*
 * Sets up the mail box and gives views access to it. The feature registers the serializer for mail
 * entries, then adds the API and the manager. MailBoxManagerModel reads the list from the manager
 * it wraps, while MailMessageDataModel wraps a single message and finds the manager through the
 * component registry when the message is to be collected.
 */
#include "meta/mail/mail_box_feature.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void MailBoxFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // The API precedes the manager, whose OnConstruct looks it up on the node and checks that it
    // is there.
    AddComponent(std::make_shared<ServerMailMessageApi>());
    AddComponent(std::make_shared<MailBoxManager>());
}

void MailBoxFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    // Without this binding a reply's entries would not become MailMessageDataItem objects, the
    // type the manager's reader picks out.
    server::FeatureItems().Item<MailMessageDataItemSerializer>("MessageBoxItem").SetupRuntimeMeta(settings);
}

void MailBoxFeature::Describe(engine::TypeBuilder<MailBoxFeature>& type) {
    type.Base<app::AssetFeature>();
}

std::vector<std::shared_ptr<MailMessageData>> MailBoxManagerModel::messages() const {
    auto manager = mailBoxManager();
    // Returns a copy of the list, but the messages in it are shared with the manager. The copy
    // stays valid when a reload replaces the manager's list.
    return manager ? manager->messages() : std::vector<std::shared_ptr<MailMessageData>>();
}

int32_t MailBoxManagerModel::messagesCount() const {
    auto manager = mailBoxManager();
    // Asks the manager directly, as going through messages() would copy the whole list just to
    // count it.
    return manager ? static_cast<int32_t>(manager->messages().size()) : 0;
}

std::string MailMessageDataModel::text() const {
    auto message = data();
    return message ? message->text : std::string();
}

std::string MailMessageDataModel::title() const {
    auto message = data();
    return message ? message->title : std::string();
}

// An empty list stands both for a message without rewards and for a model without a message.
RewardList MailMessageDataModel::rewards() const {
    auto message = data();
    return message ? message->rewards : RewardList();
}

void MailMessageDataModel::MarkAsRead() {
    auto message = data();
    // The model holds only its message, so the manager comes from the registry; if either is
    // missing, the call does nothing.
    auto manager = app::AppComponentRegistry::Get<MailBoxManager>();
    if (message && manager) manager->MarkAsRead(message->id);
}

void MailBoxManagerModel::Describe(engine::TypeBuilder<MailBoxManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("mailBoxManager", &MailBoxManagerModel::mailBoxManager)
        .Property("messages", &MailBoxManagerModel::messages)
        .Property("hasMessages", &MailBoxManagerModel::hasMessages)
        .Property("messagesCount", &MailBoxManagerModel::messagesCount);
}

void MailMessageDataModel::Describe(engine::TypeBuilder<MailMessageDataModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("data", &MailMessageDataModel::data)
        .Property("text", &MailMessageDataModel::text)
        .Property("title", &MailMessageDataModel::title)
        .Property("rewards", &MailMessageDataModel::rewards)
        .Property("hasReward", &MailMessageDataModel::hasReward)
        .Method("MarkAsRead", &MailMessageDataModel::MarkAsRead);
}

}  // namespace mv8k::meta
