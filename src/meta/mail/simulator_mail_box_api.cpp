/*
 * Answers the mail box calls from canned outcomes instead of a server. Reloading the box and
 * marking a message as read each build a simulator request with a list of named results, and the
 * chosen result becomes the job's response. The test messages are made up on the spot, with random
 * ids and the simulator's time.
 */
#include "meta/mail/simulator_mail_box_api.h"

#include <fmt/format.h>

#include "app/db/db_list.h"
#include "engine/core/random.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/currencies/currency_records.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {
namespace {

// Lays out 128 random bits as a version 4 UUID, dropping six of them for the fixed version and
// variant digits. With b = 0x1234abcd the second and third groups are "1234" and "4bcd". c >> 18
// leaves 14 bits, so the fourth group stays within 8000 to bfff.
std::string NewMessageId() {
    auto& random = engine::Random::Shared();
    const uint32_t a = random.NextUInt32(), b = random.NextUInt32(), c = random.NextUInt32(), d = random.NextUInt32();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, 0x8000 | (c >> 18),
                       c & 0xffff, d);
}

std::shared_ptr<MailMessageData> TestMessage(const std::string& title, RewardList rewards) {
    auto message = std::make_shared<MailMessageData>();
    message->id = NewMessageId();
    message->title = title;
    message->text = "Message from the simulator";
    message->createdAt = server::SimulatorUtils::simulatorTime();
    message->rewards = std::move(rewards);
    return message;
}

// 10 of every currency record.
RewardList TenOfEachCurrency() {
    // With no currency records the list stays empty, and the message carries no rewards.
    RewardList rewards;
    for (const auto& currency : app::DBList::GetItems<CurrencyInfo>()) {
        auto reward = std::make_shared<server::CurrencyRewardData>();
        reward->currencyInfo = currency;
        reward->count = 10;
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorMailBoxApi::Reload(const server::DataObserverInput&,
                                                                         MailBoxManager&) {
    // Neither argument is used: the job just yields true and leaves the manager alone. Simulated
    // messages come from ReloadMailBox.
    return foundation::AsyncJobUtils::JobFromAction<bool>([] { return true; });
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<MailBoxReloadResultData>>>
SimulatorMailBoxApi::ReloadMailBox() {
    using Response = server::ResponseData<MailBoxReloadResultData>;
    auto request = server::SimulatorUtils::CreateRequest<MailBoxReloadResultData>();
    // The results are lambdas, so messages, ids and times are created when a result is run, not
    // when the request is set up.
    request->SetMessage("Reload mailbox")
        .AddResult("Error", [] { return Response::Failed(server::SimulatorUtils::SIMULATOR_ERROR); })
        .AddResult("Empty", [] { return Response::Succeed({}); })
        .AddResult("Few messages", [] {
            // The outer braces build the result data, the inner ones its message vector.
            return Response::Succeed(
                {{TestMessage("Important information", {}), TestMessage("Reward for the hero!", TenOfEachCurrency())}});
        });
    return request->CreateJob();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorMailBoxApi::MarkMessageAsRead(const std::string&) {
    using Response = server::ResponseData<bool>;
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    request->SetMessage("Mark message as read")
        .AddResult("Error", [] { return Response::Failed(server::SimulatorUtils::SIMULATOR_ERROR); })
        .AddResult("Success", [] { return Response::Succeed(true); });
    // Reduces the response to its success flag, so the "Error" result reaches the caller as false.
    // The message id plays no part.
    return request->CreateConvertedResultJob<bool>([](const Response& response) { return response.success; });
}

}  // namespace mv8k::meta
