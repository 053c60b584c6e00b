#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/components/app_component.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "meta/restrictions/restriction_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The condition controllers by the exact class of a condition.
class RestrictionControllerList : public app::AppComponent, public IAnyRestrictionController {
public:
    template <class T>
    class ProxyRestrictionController final : public IAnyRestrictionController {
    public:
        explicit ProxyRestrictionController(std::shared_ptr<IRestrictionController<T>> original)
            : original(std::move(original)) {}
        std::string GetTitle(const std::shared_ptr<IRestrictionData>& restriction) override {
            return original->GetTitle(std::dynamic_pointer_cast<T>(restriction));
        }
        bool IsCompleted(const std::shared_ptr<IRestrictionData>& restriction) override {
            return original->IsCompleted(std::dynamic_pointer_cast<T>(restriction));
        }
        std::shared_ptr<IRestrictionController<T>> original;
    };

    // Replaces an earlier controller of T.
    template <class T>
    void AddController(std::shared_ptr<IRestrictionController<T>> controller) {
        _controllerMap.Set<T>(std::make_shared<ProxyRestrictionController<T>>(std::move(controller)));
    }
    // Logs an error and gives null for a class without a controller.
    std::shared_ptr<IAnyRestrictionController> FindController(const IRestrictionData& restriction) const {
        return _controllerMap.GetFor(restriction);
    }

    // Empty without a controller (nothing to show).
    std::string GetTitle(const std::shared_ptr<IRestrictionData>& restriction) override;
    // False without a controller.
    bool IsCompleted(const std::shared_ptr<IRestrictionData>& restriction) override;

    static void Describe(engine::TypeBuilder<RestrictionControllerList>& type);

protected:
    void OnDeconstruct() override { _controllerMap.Clear(); }

private:
    std::shared_ptr<IAnyRestrictionController> Find(const std::shared_ptr<IRestrictionData>& restriction) const;

    app::ProxyControllerMap<IAnyRestrictionController, IRestrictionData> _controllerMap;
};

}  // namespace mv8k::meta
