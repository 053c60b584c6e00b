#pragma once

#include <memory>

#include "app/features/app_feature.h"
#include "app/features/feature_construction.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// A feature carried by a module's template object; it behaves as an asset feature does.
class SceneBehaviourFeature : public engine::SceneBehaviour, public IAppFeature {
public:
    std::shared_ptr<AppNode> node() const final { return _node.lock(); }
    void SetNode(std::weak_ptr<AppNode> node) final { _node = std::move(node); }

    void Construct() final;
    void Deconstruct() final;

    static void Describe(engine::TypeBuilder<SceneBehaviourFeature>& type);

protected:
    virtual void OnConstruct() {}
    virtual void OnDeconstruct() {}
    // Only inside OnConstruct; otherwise a fault.
    void AddComponent(std::shared_ptr<AppObject> component) { _construction.AddComponent(std::move(component)); }

private:
    std::weak_ptr<AppNode> _node;
    FeatureConstruction _construction;
};

}  // namespace mv8k::app
