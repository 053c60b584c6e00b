#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "meta/core/login_records.h"
#include "server/requests/response_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

using LoginResponse = server::ResponseData<meta::LoginResultData>;

// Sends the login and applies a good reply.
class ILoginApi : public meta::IGameApi {
public:
    virtual std::shared_ptr<foundation::IAsyncJob<LoginResponse>> Login(const meta::LoginInputData& input) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> HandleLoginResult(const LoginResponse& response) = 0;
};

// The login over the server link: a custom request that bypasses the queue.
class ServerLoginApi final : public app::AppComponent, public ILoginApi {
public:
    std::shared_ptr<foundation::IAsyncJob<LoginResponse>> Login(const meta::LoginInputData& input) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> HandleLoginResult(const LoginResponse& response) override;

    bool debug = false;  // writes good replies to the log, token left out

    static void Describe(engine::TypeBuilder<ServerLoginApi>& type);
};

}  // namespace mv8k::entry
