/*
 * Owns the shared clock that countdowns read. Its holders all point to one object, so a later sync
 * reaches them without being handed out again.
 */
#include "meta/timer/meta_timer.h"

#include "app/timing/system_local_timer.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"

namespace mv8k::meta {

MetaTimer::MetaTimer() {
    auto local = std::make_shared<app::SystemLocalTimer>([] { return engine::Clock::Current().utcNow(); });
    _timer = std::make_shared<app::SyncDateTimer>(std::move(local));
    // Syncing to the device's time at once gives the clock a usable time before any login.
    _timer->Sync(engine::Clock::Current().utcNow());
}

void MetaTimer::Describe(engine::TypeBuilder<MetaTimer>& type) {
    type.Base<app::AppComponent>();
}

void TimerFeature::Describe(engine::TypeBuilder<TimerFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
