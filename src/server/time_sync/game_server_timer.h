#pragma once

#include <functional>
#include <memory>

#include "app/components/base_app_component.h"
#include "app/timing/sync_date_timer.h"
#include "server/time_sync/sync_time_job.h"

namespace mv8k::server {

using SyncTimerJob = std::shared_ptr<foundation::IAsyncJob<SyncTimeJobResult>>;

class IGameServerTimerApi {
public:
    virtual ~IGameServerTimerApi() = default;
    virtual SyncTimerJob SyncTimer() = 0;
};

// The server form. Its time request is not part of the protocol yet: asking for one is a fault.
class GameServerTimerApi : public app::BaseAppComponent, public IGameServerTimerApi {
public:
    SyncTimerJob SyncTimer() override;

private:
    int32_t _attempts = 5;
    float _attemptTimeout = 1;      // seconds
    float _attemptCooldown = 0.2f;  // seconds
};

// Answers with the device's own UTC time.
class GameServerTimerSimulator : public app::BaseAppComponent, public IGameServerTimerApi {
public:
    SyncTimerJob SyncTimer() override;
};

// Sets its own server clock from a measured synchronisation through the registered timer API.
class GameServerTimerController : public app::BaseAppComponent {
public:
    GameServerTimerController();

    const app::SyncDateTimer& serverTimer() const { return *_serverTimer; }
    bool synced() const { return _synced; }
    void Sync(std::function<void()> callback = nullptr);

private:
    std::shared_ptr<app::SyncDateTimer> _serverTimer;
    SyncTimerJob _job;  // the last synchronisation, held while it runs
    bool _synced = false;
};

}  // namespace mv8k::server
