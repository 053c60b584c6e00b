/*
 * Stands in for the profile server. Reload hands the manager a test user, ChangeAvatar is answered
 * by a simulator request with two possible results, and the remaining two calls log an error and
 * give a job that yields false.
 */
#include "meta/profile/simulator_profile_api.h"

#include "app/db/country_info.h"
#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {
namespace {

// The error is logged at the call itself; the caller still gets a job to wait for, not null.
std::shared_ptr<foundation::IAsyncJob<bool>> Unsupported(const char* what) {
    engine::Log::Error("{0} is not simulated", what);
    return foundation::AsyncJobUtils::JobFromAction<bool>([] { return false; });
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorProfileApi::Reload(const server::DataObserverInput&,
                                                                         ProfileManager& manager) {
    // The manager is captured by reference, so it must live until the action has run. Level and
    // rank are left at their defaults: 0 and an empty rank.
    return foundation::AsyncJobUtils::JobFromAction<bool>([&manager] {
        UserData user;
        user.userId = "TEST_USER_ID";
        user.userName = "TEST_USER_NAME";
        user.avatar = "TEST_USER_AVATAR";
        const auto& countries = app::DBList::GetItems<app::CountryInfo>();
        // The empty check comes first because there would be no valid index. Range has to leave
        // out its upper bound: three records allow 0, 1 and 2.
        user.country = countries.empty() ? std::string(app::CountryInfo::DEFAULT_COUNTRY_CODE)
                                         : countries[static_cast<std::size_t>(engine::Random::Shared().Range(
                                                         0, static_cast<int32_t>(countries.size())))]
                                               ->name();
        manager.SetUserData(user);
        return true;
    });
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorProfileApi::ChangeAvatar() {
    using Response = server::ResponseData<bool>;
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage("Avatar changed")
        .AddResult("Error", [] { return Response::Failed(server::SimulatorUtils::SIMULATOR_ERROR); })
        .AddResult("Success", [] { return Response::Succeed(true); });
    // Both outcomes are reduced to the success flag, so the error code does not reach the caller.
    return request->CreateConvertedResultJob<bool>([](const Response& response) { return response.success; });
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorProfileApi::GetPlayerData() {
    return Unsupported("Other players' data");
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorProfileApi::ChangeName(const std::string&) {
    return Unsupported("A name change");
}

}  // namespace mv8k::meta
