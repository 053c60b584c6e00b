/*
 * Opens AddComponent for the length of the construction hook by means of a scoped flag, then gives
 * the container its node and lets it construct what was collected.
 */
#include "app/features/feature_construction.h"

#include "engine/core/fault.h"

namespace mv8k::app {

namespace {
struct ConstructingFlag {
    bool& flag;
    explicit ConstructingFlag(bool& flag) : flag(flag) { flag = true; }
    // Cleared in the destructor, so the window also closes when the hook throws.
    ~ConstructingFlag() { flag = false; }
};
}  // namespace

void FeatureConstruction::Construct(const std::weak_ptr<AppNode>& node, const std::function<void()>& onConstruct) {
    {
        const ConstructingFlag constructing(_isConstructing);
        onConstruct();
    }
    _componentsContainer.node = node;
    _componentsContainer.ConstructComponents();
}

void FeatureConstruction::Deconstruct(const std::function<void()>& onDeconstruct) {
    // The hook comes first, while the components are still registered and constructed.
    onDeconstruct();
    _componentsContainer.DeconstructComponents();
}

void FeatureConstruction::AddComponent(std::shared_ptr<AppObject> component) {
    engine::Check(_isConstructing, "Component can be added only in construction");
    _componentsContainer.AddComponent(std::move(component));
}

}  // namespace mv8k::app
