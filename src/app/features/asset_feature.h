#pragma once

#include <memory>

#include "app/features/app_feature.h"
#include "app/features/feature_construction.h"

namespace mv8k::app {

// A feature written in content as a data asset. OnConstruct adds the feature's components (and may set up
// what else the feature brings); they are registered and constructed when it returns.
class AssetFeature : public IAppFeature {
public:
    std::shared_ptr<AppNode> node() const final { return _node.lock(); }
    void SetNode(std::weak_ptr<AppNode> node) final { _node = std::move(node); }

    void Construct() final;
    void Deconstruct() final;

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
