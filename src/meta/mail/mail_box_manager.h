#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "meta/core/game_api.h"
#include "meta/core/meta_events.h"
#include "meta/mail/mail_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/response_data.h"

namespace mv8k::meta {

class MailBoxManager;

class IMailBoxApi : public IGameApi, public server::IDataObserverTranslator<MailBoxManager> {
public:
    // "MessageBoxFeature" "all", in the background.
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<MailBoxReloadResultData>>> ReloadMailBox() = 0;
    // "consume" of the message: the server pays its rewards.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> MarkMessageAsRead(const std::string& messageId) = 0;
};

// The box is no item of a bucket: its own request fetches it, so a bucket reload leaves it as it is.
class ServerMailMessageApi : public server::ObserverServerApiBase<MailBoxManager>, public IMailBoxApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        MailBoxManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(MailBoxManager&) override {}
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<MailBoxReloadResultData>>> ReloadMailBox() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> MarkMessageAsRead(const std::string& messageId) override;
};

// The messages of the mail box, fetched anew after every login.
class MailBoxManager : public app::AppComponent,
                       public server::IDataObserver,
                       public app::IGameEventHandler<LoginGameEventData> {
public:
    const std::vector<std::shared_ptr<MailMessageData>>& messages() const { return _messages; }
    bool isUpdating() const { return _isUpdating; }

    // One reload at a time; a failed one keeps the list.
    void ReloadMailBox();
    // Sends the consume; once the server took it, the first message of that id leaves the list.
    void MarkAsRead(const std::string& messageId);
    void SetMessages(std::vector<std::shared_ptr<MailMessageData>> messages);

    void HandleEvent(const LoginGameEventData&) override { ReloadMailBox(); }
    void Clear() override { _messages.clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<MailBoxManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<IMailBoxApi> _api;
    engine::Subscription _loginSubscription;
    std::vector<std::shared_ptr<MailMessageData>> _messages;
    bool _isUpdating = false;
};

}  // namespace mv8k::meta
