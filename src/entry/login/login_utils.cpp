/*
 * Holds the login steps that do not depend on where the answer comes from. On the way out, the
 * supplements fill an input record and CreateJson turns it into the request body. On the way back,
 * ReadLoginResult turns the reply into a result record, and HandleLoginResult applies that record
 * to the token, the clocks and the data observers.
 */
#include "entry/login/login_utils.h"

#include "app/components/app_component_registry.h"
#include "engine/core/time/clock.h"
#include "entry/device/device_identifier.h"
#include "foundation/json/json_values_utils.h"
#include "meta/timer/meta_timer.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/server_token_holder.h"

namespace mv8k::entry::LoginUtils {

meta::LoginInputData CreateLoginInput() {
    meta::LoginInputData input;
    // The supplements share one record, so a later one can overwrite what an earlier one wrote.
    for (const auto& supplement : app::AppComponentRegistry::GetAll<meta::ILoginInputSupplement>())
        supplement->Supply(input);
    return input;
}

void CreateJson(const meta::LoginInputData& input, const std::shared_ptr<foundation::Hash>& json) {
    json->Set("deviceId", input.deviceId ? foundation::JsonValue(*input.deviceId) : foundation::JsonValue(nullptr));
    json->Set("platform", input.platform);
    json->Set("version", input.appVersion);
    json->Set("deviceModel", input.deviceModel);
    json->Set("language", input.language);
    json->Set("systemLanguage", input.systemLanguage);
    json->Set("localTime", input.localTime.ToRoundTripString());
    // Unlike deviceId, which is sent as null when missing, an empty link leaves its key out.
    if (!input.deepLink.empty()) json->Set("deepLink", input.deepLink);
    // The custom keys are set last, so a custom "language" replaces the base value.
    if (input.customInput.json)
        for (const auto& [key, value] : *input.customInput.json) json->Set(key, value);
}

meta::LoginResultData ReadLoginResult(const server::ServerRequestOutput& output) {
    meta::LoginResultData data;
    data.requestOutput = output;
    data.userId = foundation::JsonValuesUtils::GetString(output.json, "id");
    data.token = foundation::JsonValuesUtils::GetString(output.json, "token");
    // The session id is made here for each reading of a reply and is not taken from the server.
    data.sessionId = NewGuid();
    data.serverTime = engine::DateTime::MinValue();
    // The margin is 36,500 days, and a time must lie more than that from both ends of the calendar
    // to be kept.
    constexpr engine::TimeSpan margin{100 * 365 * engine::TimeSpan::ticksPerDay};  // a century
    const std::string time = foundation::JsonValuesUtils::GetString(output.json, "serverTime");
    if (std::optional<engine::DateTime> parsed = engine::DateTime::Parse(time)) {
        // A text without a zone is device-local time.
        if (parsed->kind == engine::DateTimeKind::Unspecified) parsed->kind = engine::DateTimeKind::Local;
        const engine::DateTime universal = parsed->ToUniversalTime();
        // The game's clocks run on from this time and add periods to it: at the edge of the calendar every reading
        // of them would fault, so such a time is taken as none.
        if (universal.ticks > margin.ticks && universal.ticks < engine::DateTime::MaxValue().ticks - margin.ticks)
            data.serverTime = universal;
    }
    // Taken in UTC next to the server time, so that SyncTimer can later add the time that has
    // passed since.
    data.finishedAt = engine::Clock::Current().utcNow();
    return data;
}

std::shared_ptr<foundation::IAsyncJob<bool>> HandleLoginResult(const meta::LoginResultData& data) {
    // The token is stored before the reload job is even created, so work started from that job
    // finds the new one.
    server::ServerTokenHolder::token() = data.token;
    // Without a usable time from the server the game's clocks keep the device's.
    if (data.serverTime != engine::DateTime::MinValue()) SyncTimer(data.serverTime, data.finishedAt);
    return server::DataObserverUtils::CreateReloadObserversJob(data.requestOutput.json, true);
}

void SyncTimer(engine::DateTime serverTime, engine::DateTime finishedAt) {
    // With a server time of 12:00:00, a finishedAt of 08:00:05 and a device clock now at 08:00:07,
    // the handler gets 12:00:02. A wrong device clock cancels out, as both device readings come
    // from it.
    for (const auto& handler : app::AppComponentRegistry::GetAll<meta::ITimerSyncHandler>())
        handler->SyncTimer(serverTime + (engine::Clock::Current().utcNow() - finishedAt));
}

std::string PrintWithoutToken(const foundation::Hash& reply) {
    // The token is removed from a copy, because the caller still needs it in the reply.
    foundation::Hash copy = reply;
    copy.Remove("token");
    return copy.ToString();
}

}  // namespace mv8k::entry::LoginUtils
