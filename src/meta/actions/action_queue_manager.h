#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/loop/updatable.h"
#include "foundation/jobs/async_job.h"
#include "server/actions/action_queue_interfaces.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class EngineLoopManager;
}  // namespace mv8k::app

namespace mv8k::server {
class ActionControllerList;
class ActionQueueJob;
}  // namespace mv8k::server

namespace mv8k::meta {

class IActionQueueApi;

// Runs one queue job at a time and reports consumed actions through the API, one batch per group.
class ActionQueueManager : public app::AppComponent, public server::IActionConsumer, public app::IUpdatable {
public:
    // Holds the actions back while the menu loads. A pause job started before each action waits while the
    // pause is set and the queue active, and completes with whether the queue is still active.
    class PauseController {
    public:
        class PauseJob : public foundation::AsyncJob<bool> {
        public:
            PauseController* pauseController = nullptr;

        protected:
            bool StartJob() override;
            void OnDispose() override { pauseController = nullptr; }

        private:
            friend class PauseController;
        };

        bool hasPause() const { return _hasPause; }
        bool isActive() const { return _isActive; }
        void SetPause(bool pause) { _hasPause = pause; }
        void SetActive(bool active) { _isActive = active; }
        std::shared_ptr<PauseJob> CreatePauseJob();
        // Completes the waiting jobs once the pause is gone or the queue stopped; called once a frame.
        void Poll();

    private:
        bool _hasPause = false;
        bool _isActive = false;
        std::vector<std::shared_ptr<PauseJob>> _waiting;
    };

    bool isActive() const { return _currentActionJob != nullptr; }
    std::shared_ptr<foundation::IAsyncJob<server::ActionQueueResultCode>> currentQueueJob() const;
    void StartQueue(server::IActionQueueSource& source);
    void StopQueue();
    void SetQueuePauseStatus(bool paused) { _pauseController.SetPause(paused); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Consume(const std::vector<server::ActionConsumeData>& list) override;
    void Update() override { _pauseController.Poll(); }

    static void Describe(engine::TypeBuilder<ActionQueueManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<server::ActionControllerList> _actionControllerList;
    std::shared_ptr<IActionQueueApi> _actionQueueApi;
    std::shared_ptr<app::EngineLoopManager> _loopManager;
    std::shared_ptr<server::ActionQueueJob> _currentActionJob;
    PauseController _pauseController;
};

}  // namespace mv8k::meta
