#pragma once

#include <functional>
#include <memory>

#include "app/components/app_object.h"
#include "app/features/feature_components_container.h"

namespace mv8k::app {

class AppNode;

// What asset features and scene-behaviour features share: the construction hook with its window for adding
// components, then the container's construction; at teardown the hook, then the container's.
class FeatureConstruction {
public:
    void Construct(const std::weak_ptr<AppNode>& node, const std::function<void()>& onConstruct);
    void Deconstruct(const std::function<void()>& onDeconstruct);
    // Only while the construction hook runs; otherwise a fault.
    void AddComponent(std::shared_ptr<AppObject> component);

private:
    FeatureComponentsContainer _componentsContainer;
    bool _isConstructing = false;
};

}  // namespace mv8k::app
