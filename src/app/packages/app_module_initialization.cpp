/*
 * Turns a package into a constructed node. CreatePackageInitializationJob ties a modules job and a
 * new node to the same root; while the job runs, its initializer puts the features of each module
 * into the node, and the node is constructed only on completion, when the modules have been gone
 * through. A handler on the root object holds the node and takes it down with that object.
 */
#include "app/packages/app_module_initialization.h"

#include "app/db/db_utils.h"
#include "app/features/app_node.h"
#include "app/features/asset_feature.h"
#include "app/features/scene_behaviour_feature.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::app::AppModuleInitialization {

namespace Log = engine::Log;

void AppModuleTemplateInitializer::Initialize(const AppModuleInfo& module, engine::Transform& root) {
    InitializeModule(module, *node, root);
}

void AppNodeDestroyHandler::OnDisabled() {
    // Being disabled alone does not end the node; only a disable that is part of the object's
    // destruction does.
    if (sceneObject().isDestroying()) TearDown();
}

void AppNodeDestroyHandler::OnDestroyed() {
    TearDown();
}

void AppNodeDestroyHandler::TearDown() {
    if (!node || !node->isConstructed()) return;
    // Moved out first, so that OnDestroyed, coming after OnDisabled, finds null and returns; the
    // local pointer keeps the node alive through both calls.
    auto held = std::move(node);
    held->Deconstruct();
    held->Destroy();
}

std::shared_ptr<AppModulesInitializationJob> CreatePackageInitializationJob(const AppPackageInfo& package,
                                                                            engine::Transform& root) {
    auto job = AppModulesInitializationJob::FromPackage(package, &root);
    auto node = AppNode::CreateNode(package.name(), engine::Handle<engine::Transform>(&root));
    root.sceneObject().AddComponent<AppNodeDestroyHandler>().node = node;
    job->moduleInitializer = std::make_shared<AppModuleTemplateInitializer>(node);
    // The job is captured as a raw pointer, since a shared one in its own callback would make it
    // hold itself. The node is shared, so it lives as long as the callback.
    job->SubscribeCompleted([job = job.get(), node] {
        const double start = engine::Time::realtimeSinceStartup();
        try {
            node->Construct();
        } catch (const std::exception& fault) {
            // The job is done either way, so that whoever waits on it goes on.
            Log::Fault(engine::text::Format("the construction of package {0}", node->name()), fault);
        }
        if (job->logs)
            Log::Info("AppNode construct time: {0:0.00}ms", (engine::Time::realtimeSinceStartup() - start) * 1000.0);
    });
    return job;
}

void InitializeModule(const AppModuleInfo& module, AppNode& node, engine::Transform& root) {
    // Both loads run whatever the first one gives, and in this order, so the asset's feature
    // enters the node before the template's.
    const bool asset = InitializeAsset(module, node) != nullptr;
    const bool behaviour = InitializeTemplate(module, node, root) != nullptr;
    // A template without a feature component still counts as initialized, because its copy is
    // returned all the same.
    if (!asset && !behaviour) Log::Warning("{0} was not initialized", module.name());
}

std::shared_ptr<AssetFeature> InitializeAsset(const AppModuleInfo& module, AppNode& node) {
    const IDBRuntime* runtime = DBList::dbRuntime();
    if (!runtime) return nullptr;
    const std::string path = runtime->GetDBItemAssetPath(&module, "Feature");
    if (!DBResources::Exists(path)) return nullptr;
    auto feature = DBResources::LoadCopy(engine::TypeOf<AssetFeature>(), path).AsShared<AssetFeature>();
    if (feature) node.AddFeature(feature);
    return feature;
}

engine::SceneObject* InitializeTemplate(const AppModuleInfo& module, AppNode& node, engine::Transform& root) {
    const std::string path = DBUtils::TemplatePath(&module);
    if (path.empty()) return nullptr;
    engine::SceneObject* copy = engine::SceneContent::Instantiate(path, &root);
    if (!copy) return nullptr;
    copy->SetName(module.name());
    if (auto* feature = copy->GetComponent<SceneBehaviourFeature>()) node.AddFeature(*feature);
    return copy;
}

}  // namespace mv8k::app::AppModuleInitialization
