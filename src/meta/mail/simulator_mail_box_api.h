#pragma once

#include <memory>
#include <string>

#include "meta/mail/mail_box_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// The mail box without a server, answered from the request-simulation panel: the box empty, with two test
// messages or failing, and the consume succeeding or failing.
class SimulatorMailBoxApi : public server::SimulatorApiBase, public IMailBoxApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        MailBoxManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<MailBoxReloadResultData>>> ReloadMailBox() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> MarkMessageAsRead(const std::string& messageId) override;
};

}  // namespace mv8k::meta
