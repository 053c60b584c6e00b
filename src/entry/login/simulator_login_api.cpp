/*
 * Answers a login without a server, through a simulated request with one error and one success
 * result. A success carries a made-up user and then takes the same LoginUtils path as a real
 * reply.
 */
#include "entry/login/simulator_login_api.h"

#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "entry/device/device_identifier.h"
#include "entry/login/login_utils.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::entry {
namespace {

constexpr const char* placeholderToken = "SIMULATOR_TOKEN";

meta::LoginResultData TestUser() {
    meta::LoginResultData data;
    // An empty object stands in for the reply body, so the reload job gets a hash and not a null
    // pointer.
    data.requestOutput.json = std::make_shared<foundation::Hash>();
    data.userId = "TEST_USER_ID";
    data.token = placeholderToken;
    data.sessionId = NewGuid();
    data.serverTime = engine::Clock::Current().utcNow();
    // With both times equal, SyncTimer works out to the device's current UTC time.
    data.finishedAt = data.serverTime;
    return data;
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<LoginResponse>> SimulatorLoginApi::Login(const meta::LoginInputData&) {
    auto request = server::SimulatorUtils::CreateRequest<meta::LoginResultData>();
    // The test user is built inside the lambda, so its session id and times date from the call
    // that produces the result.
    request->SetMessage("Login").AddErrorResult("Error").AddResult("Success",
                                                                   [] { return LoginResponse::Succeed(TestUser()); });
    return request->CreateJob();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorLoginApi::HandleLoginResult(const LoginResponse& response) {
    return LoginUtils::HandleLoginResult(response.data);
}

void SimulatorLoginApi::Describe(engine::TypeBuilder<SimulatorLoginApi>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::entry
