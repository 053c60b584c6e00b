#pragma once

#include <memory>

#include "app/packages/app_modules_initialization_job.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::app {

class AppNode;
class AssetFeature;

// Package loading into a node: each module gives its feature asset, then its template's feature.
namespace AppModuleInitialization {

// Loads modules into the node; bound to a node by CreatePackageInitializationJob.
class AppModuleTemplateInitializer final : public IAppModuleInitializer {
public:
    explicit AppModuleTemplateInitializer(std::shared_ptr<AppNode> node) : node(std::move(node)) {}
    void Initialize(const AppModuleInfo& module, engine::Transform& root) override;

    std::shared_ptr<AppNode> node;
};

// Takes the node down with its root object: as the object's destruction disables it, while the features of
// the object's children still stand (children go before their parent's components).
class AppNodeDestroyHandler final : public engine::SceneBehaviour {
public:
    std::shared_ptr<AppNode> node;

protected:
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void TearDown();
};

// A pooled job bound to a new node that is constructed when the job completes; not started.
std::shared_ptr<AppModulesInitializationJob> CreatePackageInitializationJob(const AppPackageInfo& package,
                                                                            engine::Transform& root);
void InitializeModule(const AppModuleInfo& module, AppNode& node, engine::Transform& root);
// A copy of the module's "Feature" asset, added to the node; null when the module has none.
std::shared_ptr<AssetFeature> InitializeAsset(const AppModuleInfo& module, AppNode& node);
// A copy of the module's "Template" under the root, its feature added to the node; null when it has none.
engine::SceneObject* InitializeTemplate(const AppModuleInfo& module, AppNode& node, engine::Transform& root);

}  // namespace AppModuleInitialization

}  // namespace mv8k::app
