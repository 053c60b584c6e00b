#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class IActionQueueApi;

// The queued actions of the bucket "actions", in bucket order.
class ActionStorage : public app::AppComponent, public server::IDataObserver, public server::IActionQueueSource {
public:
    const std::vector<std::shared_ptr<server::IActionData>>& actions() const { return _actions; }
    void SetActions(const std::vector<std::shared_ptr<server::IActionData>>& actions) { _actions = actions; }

    void Clear() override { _actions.clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    bool HasNext() override { return !_actions.empty(); }
    // The leading run of actions with the first one's group id; an unset id groups only with unset ones.
    void GetNextActionGroup(std::deque<std::shared_ptr<server::IActionData>>& queue) override;
    void Remove(const std::shared_ptr<server::IActionData>& action) override { std::erase(_actions, action); }

    static void Describe(engine::TypeBuilder<ActionStorage>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _actionQueueApi = nullptr; }

private:
    std::shared_ptr<IActionQueueApi> _actionQueueApi;
    std::vector<std::shared_ptr<server::IActionData>> _actions;
};

}  // namespace mv8k::meta
