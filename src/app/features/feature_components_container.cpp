/*
 * Takes a feature's components from adding through registration and construction to teardown.
 * Adding closes when construction starts and opens again once teardown has cleared the list. The
 * node must be set and alive before ConstructComponents.
 */
#include "app/features/feature_components_container.h"

#include "app/components/app_component.h"
#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "engine/core/fault.h"
#include "engine/core/value.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::app {

void FeatureComponentsContainer::AddComponent(std::shared_ptr<AppObject> component) {
    engine::Check(!_isConstructed, "Can't add component after construction");
    engine::Check(component != nullptr, "A feature added a null component");
    // Looks up the most derived class, not AppObject; when it is null, the component's changes are
    // not forwarded.
    const engine::Type* type = engine::FindTypeOf(typeid(*component));
    _components.push_back({type, std::move(component), {}});
}

void FeatureComponentsContainer::ConstructComponents() {
    const std::shared_ptr<AppNode> owner = node.lock();
    engine::Check(owner != nullptr, "No app node");
    _isConstructed = true;
    {
        // The whole batch is registered before the first Construct runs, so later siblings are
        // already in the registry by then.
        auto batch = foundation::ListPoolUtils::Get<std::shared_ptr<AppObject>>();
        for (const auto& entry : _components) batch.list().push_back(entry.component);
        AppComponentRegistry::AddComponents(batch.list());
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        const std::shared_ptr<AppObject> component = _components[i].component;
        if (auto* appComponent = dynamic_cast<IAppComponent*>(component.get())) {
            // The node comes before Construct, so a component can already reach it, and the
            // components handed over earlier, while constructing.
            appComponent->SetNode(owner);
            owner->AddComponent(std::dynamic_pointer_cast<IAppComponent>(component));
        }
        if (auto* constructable = dynamic_cast<IConstructable*>(component.get())) constructable->Construct();
        // Subscribed only after Construct, so changes a component raises during its own
        // construction are not forwarded.
        auto* changeable = dynamic_cast<foundation::IChangeable*>(component.get());
        if (changeable && _components[i].type) {
            _components[i].changeForwarding = changeable->changed.Subscribe(
                [type = _components[i].type] { AppComponentChanges::MarkAsChanged(type); });
        }
    }
}

void FeatureComponentsContainer::DeconstructComponents() {
    {
        auto batch = foundation::ListPoolUtils::Get<std::shared_ptr<AppObject>>();
        for (const auto& entry : _components) batch.list().push_back(entry.component);
        AppComponentRegistry::RemoveComponents(batch.list());
    }
    // With three components the body sees i as 2, 1, 0. Forwarding ends before Deconstruct, so
    // changes raised by a component's own teardown are not marked.
    for (std::size_t i = _components.size(); i-- > 0;) {
        _components[i].changeForwarding.End();
        if (auto* constructable = dynamic_cast<IConstructable*>(_components[i].component.get()))
            constructable->Deconstruct();
    }
    _components.clear();
    _isConstructed = false;
}

}  // namespace mv8k::app
