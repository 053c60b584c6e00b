#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "app/timing/sync_date_timer.h"
#include "engine/core/time/date_time.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A clock that the login sets to the server time.
class ITimerSyncHandler {
public:
    virtual ~ITimerSyncHandler() = default;
    virtual void SyncTimer(engine::DateTime time) = 0;
};

// The clock of every meta countdown: the device's UTC clock until the first login, then the server time of
// the last login moved on by the device clock.
class MetaTimer : public app::AppComponent, public ITimerSyncHandler {
public:
    MetaTimer();

    std::shared_ptr<const app::ISyncTimer> timer() const { return _timer; }
    void SyncTimer(engine::DateTime time) override { _timer->Sync(time); }

    static void Describe(engine::TypeBuilder<MetaTimer>& type);

private:
    std::shared_ptr<app::SyncDateTimer> _timer;
};

class TimerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<TimerFeature>& type);

protected:
    void OnConstruct() override { AddComponent(std::make_shared<MetaTimer>()); }
};

}  // namespace mv8k::meta
