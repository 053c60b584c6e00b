/*
 * Ties a scene behaviour's enabled state to its registry entry and sends its change marks to both
 * the object's own listeners and those of its class.
 */
#include "app/components/base_app_component.h"

#include <memory>

#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

void BaseAppComponent::OnEnabled() {
    // Shares the anchor's control block, so the registry's entry never owns the engine's object.
    auto anchor = std::const_pointer_cast<engine::detail::Anchor>(weakAnchor().lock());
    AppComponentRegistry::AddComponent(std::shared_ptr<AppObject>(anchor, static_cast<AppObject*>(this)));
}

void BaseAppComponent::OnDisabled() {
    AppComponentRegistry::RemoveComponent(this);
}

void BaseAppComponent::MarkAsChanged() {
    changed();
    // Uses the most derived class, which must be registered for reflection: a null type is a fault
    // in AppComponentChanges, raised after `changed` has already run.
    AppComponentChanges::MarkAsChanged(engine::FindTypeOf(typeid(*this)));
}

void BaseAppComponent::Describe(engine::TypeBuilder<BaseAppComponent>& type) {
    type.Base<engine::SceneBehaviour>().Base<foundation::IChangeable>();
}

}  // namespace mv8k::app
