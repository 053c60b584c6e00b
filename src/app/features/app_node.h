#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/features/app_feature.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"

namespace mv8k::app {

class AssetFeature;
class SceneBehaviourFeature;

// The node of one module package: its features in load order and the components they handed over. Made by
// the package loading as a shared_ptr; components and features link back to it weakly.
class AppNode : public std::enable_shared_from_this<AppNode> {
public:
    static constexpr int32_t MAIN_NODE_ID = 0;

    // No features, not constructed.
    static std::shared_ptr<AppNode> CreateNode(std::string name, int32_t id, engine::Handle<engine::Transform> root);
    // The hash of the lower-cased name as id; an empty name gives 0.
    static std::shared_ptr<AppNode> CreateNode(std::string name, engine::Handle<engine::Transform> root = {});
    static std::shared_ptr<AppNode> CreateMainNode(engine::Handle<engine::Transform> root);
    // The id a name gives: a 32-bit FNV-1a hash of its lower-cased text.
    static int32_t NameId(const std::string& name);

    const std::string& name() const { return _name; }
    int32_t id() const { return _id; }
    const engine::Handle<engine::Transform>& root() const { return _root; }
    bool isConstructed() const { return _isConstructed; }

    // Sets the feature's node to this one and appends it.
    void AddFeature(std::shared_ptr<AssetFeature> feature);
    void AddFeature(SceneBehaviourFeature& feature);
    // Used by the feature containers, each component just before its construction.
    void AddComponent(std::shared_ptr<IAppComponent> component);

    // The first component handed over so far that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& component : _components)
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        return nullptr;
    }

    // Constructs the features in load order; a failure goes on to the caller and leaves the node unconstructed.
    void Construct();
    // Deconstructs the features in load order, as they were constructed.
    void Deconstruct();
    // Destroys the scene-behaviour features that are alive and forgets all features and components.
    void Destroy();

    std::size_t featureCount() const { return _features.size(); }

private:
    struct FeatureEntry {
        std::shared_ptr<AssetFeature> asset;
        engine::Handle<SceneBehaviourFeature> behaviour;
    };

    AppNode(std::string name, int32_t id, engine::Handle<engine::Transform> root);
    static IAppFeature* Resolve(const FeatureEntry& entry);

    std::string _name;
    int32_t _id;
    engine::Handle<engine::Transform> _root;
    bool _isConstructed = false;
    std::vector<FeatureEntry> _features;
    std::vector<std::shared_ptr<IAppComponent>> _components;
};

}  // namespace mv8k::app
