#pragma once

#include "app/components/app_object.h"
#include "engine/scene/scene_behaviour.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// A component that is a scene behaviour: registered in AppComponentRegistry exactly while it is enabled,
// with no node and no construction. The engine owns it: keep it through a Handle, never through the
// shared_ptr that a lookup gives, which does not keep it alive.
class BaseAppComponent : public engine::SceneBehaviour, public AppObject, public foundation::IChangeable {
public:
    // Raises `changed`, then tells AppComponentChanges with the behaviour's class.
    void MarkAsChanged() override;

    // Register and unregister; a subclass that overrides them calls these.
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<BaseAppComponent>& type);
};

}  // namespace mv8k::app
