/*
 * Sends the login to the game server and applies its reply. Login builds the body and returns a
 * request job whose response is converted to a LoginResponse. HandleLoginResult is a separate step
 * that takes that response, loads its buckets and hands over to LoginUtils for the token, clocks
 * and observers.
 */
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "entry/login/login_api.h"
#include "entry/login/login_utils.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/data/buckets/server_runtime_meta_utils.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/game_server_utils.h"

namespace mv8k::entry {
namespace {

constexpr const char* noLoginData = "The server sent no login data. Please try again.";

// A good status alone is no login: the reply must hold an object.
LoginResponse ToLoginResponse(const server::GameServerResponse& response) {
    // The status is tested first, so a failed request reports its own error text and not the
    // missing-data message.
    if (!response.isOk()) return LoginResponse::Failed(response.exception.text);
    if (!response.json) return LoginResponse::Failed(noLoginData);
    return LoginResponse::Succeed(LoginUtils::ReadLoginResult(response.ToRequestOutput()));
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<LoginResponse>> ServerLoginApi::Login(const meta::LoginInputData& input) {
    auto body = server::ServerRequestInput::Create();
    // CreateJson writes into the hash that the body already holds, so this must come before the
    // request parameters are made from it.
    LoginUtils::CreateJson(input, body.json);
    auto request = server::GameServerUtils::CreateRequestJobWithMiddlewares(
        server::GameServerUtils::CreateRequestParams("login", body));
    request->options.isCustomRequest = true;
    request->options.requestName = "Login";
    // Nothing queues the login, so the request is disposed once its reply has been read.
    request->SetAutoDispose(true);
    // The job is returned without being started here, and ToLoginResponse makes the login result
    // from the server's response.
    return server::GameServerUtils::ConvertResult<LoginResponse>(request, ToLoginResponse);
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerLoginApi::HandleLoginResult(const LoginResponse& response) {
    const auto& json = response.data.requestOutput.json;
    if (debug && json) engine::Log::Info("Login reply: {0}", LoginUtils::PrintWithoutToken(*json));
    // The buckets are loaded before the observers' reload job is created, so that the reload works
    // on the new data.
    if (json) server::ServerRuntimeMetaUtils::LoadBuckets(json);
    return LoginUtils::HandleLoginResult(response.data);
}

void ServerLoginApi::Describe(engine::TypeBuilder<ServerLoginApi>& type) {
    type.Base<app::AppComponent>().Field("debug", &ServerLoginApi::debug);
}

}  // namespace mv8k::entry
