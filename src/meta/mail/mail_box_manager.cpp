/*
 * Fetches the mail box by its own request and keeps the resulting list. A login event starts
 * ReloadMailBox, the API sends the request, ReadMailBox turns the reply into messages, and
 * SetMessages replaces the list. Collecting a message sends a second request and removes the
 * message locally once it succeeds, without fetching the box again. The _isUpdating flag lets one
 * fetch run at a time.
 */
#include "meta/mail/mail_box_manager.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {
namespace {

constexpr const char* REQUEST_NAME = "ConsumeMailBoxMessage";  // both requests carry it

// The mail entries of a reply's "result" "items", in reply order; items of other types are dropped.
MailBoxReloadResultData ReadMailBox(const server::ServerRequestOutput& output) {
    MailBoxReloadResultData result;
    std::vector<std::shared_ptr<server::IDataItem>> items;
    server::ServerRuntimeMetaUtils::DeserializeDataItemsFromServerResult(output.json, items);
    for (const auto& item : items) {
        // A reply with two mail entries and one item of another type gives two messages: the cast
        // yields null for the third.
        auto entry = std::dynamic_pointer_cast<MailMessageDataItem>(item);
        if (!entry) continue;
        auto message = std::make_shared<MailMessageData>();
        message->id = entry->id();
        message->text = entry->text;
        message->title = entry->title;
        message->createdAt = entry->createdAt;
        message->rewards = entry->rewards;
        result.messages.push_back(std::move(message));
    }
    return result;
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<MailBoxReloadResultData>>>
ServerMailMessageApi::ReloadMailBox() {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand("MessageBoxFeature", "all").SetRequestName(REQUEST_NAME).AddDefaultInput().SetBackground(true);
    // ReadMailBox is passed as the converter that makes the typed data out of the reply.
    return builder->CreateRequestJobWithDataResponse<MailBoxReloadResultData>(&ReadMailBox);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerMailMessageApi::MarkMessageAsRead(const std::string& messageId) {
    // The message's own id is the target of the command.
    return RequestJobs::Command(messageId, "consume", REQUEST_NAME);
}

void MailBoxManager::OnConstruct() {
    _api = node()->GetComponent<IMailBoxApi>();
    engine::Check(_api != nullptr, "The mail box needs its API");
    // Comes after the API check, because a login event leads straight to a call on _api.
    _loginSubscription = app::GameEventsRegistry::Subscribe<LoginGameEventData>(*this);
}

void MailBoxManager::OnDeconstruct() {
    // Ended before the API is dropped, so that no login event can reach ReloadMailBox with a null
    // _api.
    _loginSubscription.End();
    _api = nullptr;
}

void MailBoxManager::ReloadMailBox() {
    if (_isUpdating) return;
    // Set before the request is made, so a second login or a view's call in the meantime returns
    // at the line above.
    _isUpdating = true;
    auto job = _api->ReloadMailBox();
    // Announces that isUpdating has turned true; the list itself has not changed yet.
    MarkAsChanged();
    auto done = Guard([this](const server::ResponseData<MailBoxReloadResultData>& result) {
        if (result.success) SetMessages(result.data.messages);
        // Cleared on failure as well, or no later reload would get past the first check.
        _isUpdating = false;
        // SetMessages has already announced the list, but with the flag still set. This call
        // announces the end of the update, and after a failure it is the only one.
        MarkAsChanged();
    });
    foundation::AsyncJobUtils::Start(job, [job, done]() mutable {
        // The result is read before Dispose, and the captured job pointer keeps the job alive
        // until then.
        done(job->result());
        job->Dispose();
    });
}

void MailBoxManager::MarkAsRead(const std::string& messageId) {
    engine::Log::Info("MailBoxManager.MarkAsRead: messageId = {0}", messageId);
    // The id is captured by value, since the caller's string may be gone when the reply comes.
    RequestJobs::StartAndDispose(_api->MarkMessageAsRead(messageId), Guard([this, messageId](bool read) {
                                     if (!read) return;
                                     // Searched only now, because a reload may have replaced the
                                     // list while the request was under way.
                                     const auto found =
                                         std::find_if(_messages.begin(), _messages.end(),
                                                      [&](const auto& message) { return message->id == messageId; });
                                     // The message may no longer be listed, and erasing end() is
                                     // undefined.
                                     if (found != _messages.end()) _messages.erase(found);
                                     MarkAsChanged();
                                 }));
}

void MailBoxManager::SetMessages(std::vector<std::shared_ptr<MailMessageData>> messages) {
    // The parameter is already the function's own copy, so it can be moved from.
    _messages = std::move(messages);
    MarkAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<bool>> MailBoxManager::Reload(const server::DataObserverInput& input) {
    return _api->Reload(input, *this);
}

void MailBoxManager::Describe(engine::TypeBuilder<MailBoxManager>& type) {
    // MarkAsRead is not described here; views reach it through MailMessageDataModel.
    type.Base<app::AppComponent>()
        .Property("messages", &MailBoxManager::messages)
        .Property("isUpdating", &MailBoxManager::isUpdating)
        .Method("ReloadMailBox", &MailBoxManager::ReloadMailBox);
}

}  // namespace mv8k::meta
