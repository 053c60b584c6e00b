#pragma once

#include <memory>
#include <vector>

#include "app/components/app_object.h"
#include "engine/core/event.h"

namespace mv8k::engine {
class Type;
}  // namespace mv8k::engine

namespace mv8k::app {

class AppNode;

// The components of one feature, in add order. Construction registers them all in one batch, then hands
// each to the node and constructs it, first to last; deconstruction unregisters them in one batch and
// deconstructs them last to first. A component's `changed` is forwarded to AppComponentChanges with its class
// while it is constructed.
class FeatureComponentsContainer {
public:
    // Refused (a fault) once the components are constructed.
    void AddComponent(std::shared_ptr<AppObject> component);
    void ConstructComponents();
    void DeconstructComponents();

    std::weak_ptr<AppNode> node;

private:
    struct InternalComponentData {
        const engine::Type* type;  // the class when added; null when it is not a registered type
        std::shared_ptr<AppObject> component;
        engine::Subscription changeForwarding;
    };

    std::vector<InternalComponentData> _components;
    bool _isConstructed = false;
};

}  // namespace mv8k::app
