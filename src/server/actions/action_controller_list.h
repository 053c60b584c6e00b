#pragma once

#include <memory>
#include <typeindex>

#include "app/components/app_component.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "engine/core/fault.h"
#include "server/actions/action_controller.h"

namespace mv8k::server {

// The controllers of the action classes, by exact class.
class ActionControllerList : public app::AppComponent {
public:
    // Adapts a typed controller to IActionData.
    template <class T>
    class ProxyActionController final : public IActionController<IActionData> {
    public:
        explicit ProxyActionController(std::shared_ptr<IActionController<T>> original)
            : original(std::move(original)) {}
        std::shared_ptr<ActionJob> Start(const std::shared_ptr<IActionData>& action) override {
            auto typed = std::dynamic_pointer_cast<T>(action);
            engine::Check(typed != nullptr, "Specified cast is not valid");
            return original->Start(typed);
        }
        std::shared_ptr<IActionController<T>> original;
    };

    // Registers the controller for exactly T, replacing an earlier one.
    template <class T>
    void AddActionController(std::shared_ptr<IActionController<T>> controller) {
        _actionControllerMap.Set<T>(std::make_shared<ProxyActionController<T>>(std::move(controller)));
    }
    // Logs an error and gives null when the action's class has none.
    std::shared_ptr<IActionController<IActionData>> FindController(const IActionData& action) const {
        return _actionControllerMap.GetFor(action);
    }
    // The unstarted job of the action. An action whose class has no controller is played as an unknown
    // action: it completes at once and is consumed with "consume".
    std::shared_ptr<ActionJob> StartAction(const std::shared_ptr<IActionData>& action);

protected:
    void OnDeconstruct() override { _actionControllerMap.Clear(); }

private:
    app::ProxyControllerMap<IActionController<IActionData>, IActionData> _actionControllerMap;
};

}  // namespace mv8k::server
