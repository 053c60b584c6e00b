/*
 * Keeps a package's features and components and drives the features through construction and
 * teardown. A feature entry holds either an owned asset feature or a handle to a scene behaviour,
 * which may have been destroyed meanwhile and is then skipped. Components arrive from the
 * features' containers while Construct runs and stay until Destroy.
 */
#include "app/features/app_node.h"

#include "app/features/asset_feature.h"
#include "app/features/scene_behaviour_feature.h"
#include "engine/core/object_store.h"
#include "engine/core/text/text_hash.h"

namespace mv8k::app {

AppNode::AppNode(std::string name, int32_t id, engine::Handle<engine::Transform> root)
    : _name(std::move(name)), _id(id), _root(std::move(root)) {}

std::shared_ptr<AppNode> AppNode::CreateNode(std::string name, int32_t id, engine::Handle<engine::Transform> root) {
    return std::shared_ptr<AppNode>(new AppNode(std::move(name), id, std::move(root)));
}

std::shared_ptr<AppNode> AppNode::CreateNode(std::string name, engine::Handle<engine::Transform> root) {
    const int32_t id = NameId(name);
    return CreateNode(std::move(name), id, std::move(root));
}

std::shared_ptr<AppNode> AppNode::CreateMainNode(engine::Handle<engine::Transform> root) {
    return CreateNode({}, MAIN_NODE_ID, std::move(root));
}

int32_t AppNode::NameId(const std::string& name) {
    // This equals MAIN_NODE_ID, so an unnamed node and the main node cannot both be added to
    // AppNodes.
    if (name.empty()) return 0;
    return static_cast<int32_t>(engine::HashText(name, engine::HashCase::Lower));
}

void AppNode::AddFeature(std::shared_ptr<AssetFeature> feature) {
    feature->SetNode(weak_from_this());
    _features.push_back({std::move(feature), {}});
}

void AppNode::AddFeature(SceneBehaviourFeature& feature) {
    feature.SetNode(weak_from_this());
    _features.push_back({nullptr, engine::Handle<SceneBehaviourFeature>(feature)});
}

void AppNode::AddComponent(std::shared_ptr<IAppComponent> component) {
    _components.push_back(std::move(component));
}

IAppFeature* AppNode::Resolve(const FeatureEntry& entry) {
    if (entry.asset) return entry.asset.get();
    return entry.behaviour.TryGet();
}

void AppNode::Construct() {
    // A feature may release the last outside reference to this node, or add another feature, while
    // it runs. The kept pointer and the copied list keep the loop valid; a feature added meanwhile
    // is not constructed by this call.
    const auto keep = shared_from_this();
    const auto features = _features;
    for (const auto& entry : features)
        if (IAppFeature* feature = Resolve(entry)) feature->Construct();
    _isConstructed = true;
}

void AppNode::Deconstruct() {
    const auto keep = shared_from_this();
    const auto features = _features;
    for (const auto& entry : features)
        if (IAppFeature* feature = Resolve(entry)) feature->Deconstruct();
    _isConstructed = false;
}

void AppNode::Destroy() {
    // A behaviour already being destroyed is passed over, so its destruction is not requested
    // twice.
    for (const auto& entry : _features)
        if (auto* behaviour = entry.behaviour.TryGet(); behaviour && !behaviour->isDestroying())
            engine::ObjectStore::Instance().Destroy(*behaviour);
    _components.clear();
    _features.clear();
}

}  // namespace mv8k::app
