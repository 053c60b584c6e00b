/*
 * Delays a request by postponing the call to next: both hooks go through Wait, which either
 * continues in the same call or hands the continuation to the timer queue. The provider builds the
 * middleware from its record's two delays.
 */
#include "server/middlewares/delay_server_middleware.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/timer_queue.h"

namespace mv8k::server {
namespace {

// Whole milliseconds of a delay in seconds; 0 for none, NaN or less. Capped at a day so the cast holds.
int64_t Milliseconds(float seconds) {
    // The negated test also catches NaN, for which each ordered comparison is false.
    if (!(seconds > 0)) return 0;
    // Rounds down: 0.5 s gives 500, while 0.0004 s gives 0 and so no wait.
    const double ms = std::floor(static_cast<double>(seconds) * 1000.0);
    // Infinity gets past the first test and ends up as the cap.
    return static_cast<int64_t>(std::fmin(ms, 86400000.0));
}

void Wait(float seconds, MiddlewareNext next) {
    const int64_t ms = Milliseconds(seconds);
    // No timer is used here, so next runs before Wait returns.
    if (ms <= 0) {
        next();
        return;
    }
    engine::TimerQueue::Instance().Delay(static_cast<double>(ms) / 1000.0, std::move(next));
}

}  // namespace

void DelayServerMiddleware::Before(IServerRequest&, bool, MiddlewareNext next) {
    Wait(delayBefore, std::move(next));
}

void DelayServerMiddleware::After(IServerRequest&, const GameServerResponse&, MiddlewareNext next) {
    Wait(delayAfter, std::move(next));
}

std::shared_ptr<IServerRequestMiddleware> DelayServerMiddlewareProviderInfo::CreateMiddleware(
    const std::shared_ptr<app::AppNode>&) {
    // One positive delay is enough to create the middleware; the other side then passes straight
    // through Wait.
    if (_delayBefore <= 0 && _delayAfter <= 0) return nullptr;
    auto middleware = std::make_shared<DelayServerMiddleware>();
    middleware->delayBefore = _delayBefore;
    middleware->delayAfter = _delayAfter;
    return middleware;
}

void DelayServerMiddlewareProviderInfo::Describe(engine::TypeBuilder<DelayServerMiddlewareProviderInfo>& type) {
    type.Base<ServerMiddlewareProviderInfo>()
        .Field("_delayBefore", &DelayServerMiddlewareProviderInfo::_delayBefore)
        .Field("_delayAfter", &DelayServerMiddlewareProviderInfo::_delayAfter);
}

// GetDBMiddlewareProviders filters by the first of these fields and sorts by the second.
void ServerMiddlewareProviderInfo::Describe(engine::TypeBuilder<ServerMiddlewareProviderInfo>& type) {
    type.Base<app::DBItem>()
        .Field("_enabled", &ServerMiddlewareProviderInfo::_enabled)
        .Field("_priority", &ServerMiddlewareProviderInfo::_priority);
}

}  // namespace mv8k::server
