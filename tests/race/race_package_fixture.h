#pragma once

#include <memory>

#include "app/features/app_node.h"
#include "app/features/asset_feature.h"
#include "app/loop/engine_loop_manager.h"
#include "race_fixture.h"

namespace mv8k::race::testing_race {

// A package node of its own with a frame loop and the given components, in that order.
template <class... Components>
class ComponentsFeature : public app::AssetFeature {
protected:
    void OnConstruct() override {
        AddComponent(std::make_shared<app::EngineLoopManager>());
        (AddComponent(std::make_shared<Components>()), ...);
    }
};

template <class... Components>
std::shared_ptr<app::AppNode> BuildPackage() {
    auto node = app::AppNode::CreateNode("Race", &engine::SceneObject::Create("Race").transform());
    node->AddFeature(std::make_shared<ComponentsFeature<Components...>>());
    node->Construct();
    return node;
}

}  // namespace mv8k::race::testing_race
