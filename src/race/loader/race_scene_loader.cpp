/*
 * Loads a level and starts a race in it. LoadRace fills a job with the package and the params;
 * that job runs a scene loading job, whose pre-construct step builds the package under a new root
 * object. When the scene job completes, the managers are looked up in the component registry and
 * the race manager gets its params, then the start call. RaceSceneManager works apart from this
 * chain, adjusting the active scene when it is constructed.
 */
#include "race/loader/race_scene_loader.h"

#include "app/components/app_component_registry.h"
#include "app/packages/app_module_initialization.h"
#include "app/packages/app_package_info.h"
#include "app/scenes/scene_loader_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "foundation/jobs/async_job_pool.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/manager/race_manager.h"

namespace mv8k::race {

bool RaceSceneLoadJob::ScenePreConstructJob::StartJob() {
    // Without a package there is nothing to build, so the step completes at once and the check for
    // a race manager is left to OnSceneLoaded.
    if (!racePackage) {
        OnCompleted();
        return true;
    }
    auto& root = engine::SceneObject::Create("RacePackageSceneObject");
    auto job = app::AppModuleInitialization::CreatePackageInitializationJob(*racePackage, root.transform());
    job->asyncInit = true;
    job->logs = true;
    // The job stores this handler, so a strong capture would make the job hold itself.
    std::weak_ptr<app::AppModulesInitializationJob> weak = job;
    job->SubscribeCompleted(Guard([this, weak] {
        if (auto done = weak.lock()) done->Dispose();
        OnCompleted();
    }));
    return job->Start();
}

bool RaceSceneLoadJob::StartJob() {
    auto loading =
        app::SceneLoaderUtils::CreateSceneLoadingJob(raceParams ? raceParams->sceneInfo.get() : nullptr, false);
    auto preConstruct = foundation::AsyncJobPool::Get<ScenePreConstructJob>();
    preConstruct->racePackage = racePackage;
    // Set before Start, since the load runs this step on its way.
    loading->preConstruct = preConstruct;
    _sceneJob = loading;
    loading->SubscribeCompleted(Guard([this, loading] { OnSceneLoaded(loading->result()); }));
    loading->Start();
    return true;
}

void RaceSceneLoadJob::OnSceneLoaded(bool loaded) {
    if (!loaded) {
        OnCompleted(false);
        return;
    }
    // Looked up only after the load, because the package that brings both managers is built during
    // it.
    auto checkpoints = app::AppComponentRegistry::Get<RaceCheckpointManager>();
    auto manager = app::AppComponentRegistry::Get<RaceManager>();
    // A level without its track points cannot be raced: its load reports false instead of a broken run.
    if (!manager || !checkpoints || !checkpoints->isInitialized()) {
        // The text tells two cases apart: no race manager at all, or a checkpoint manager that is
        // absent or not initialized.
        engine::Log::Error("The race could not start: {0}", manager ? "the level has no track" : "no race manager");
        OnCompleted(false);
        return;
    }
    // The params go first: StartRace checks them and reads them straight away.
    manager->SetParams(raceParams);
    manager->StartRace();
    OnCompleted(true);
}

// Disposes the scene job along with its owner and lets go of the package and params, so that a
// disposed job keeps neither alive.
void RaceSceneLoadJob::OnDispose() {
    if (_sceneJob) _sceneJob->Dispose();
    _sceneJob = nullptr;
    racePackage = nullptr;
    raceParams = nullptr;
}

// The job comes back filled but not started; starting it is up to the caller.
std::shared_ptr<foundation::IAsyncJob<bool>> RaceSceneLoader::LoadRace(std::shared_ptr<RaceParams> raceParams) {
    auto job = foundation::AsyncJobPool::Get<RaceSceneLoadJob>();
    job->racePackage = racePackage;
    job->raceParams = std::move(raceParams);
    return job;
}

void RaceSceneLoader::Describe(engine::TypeBuilder<RaceSceneLoader>& type) {
    type.Base<app::AppComponent>();
}

void RaceSceneManager::OnConstruct() {
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots()) {
        if (!root) continue;
        // Looks at the root object itself, so a light deeper in the tree keeps its mask, while
        // bodies are gathered from the children too.
        if (auto* light = root->GetComponent<engine::Light>(); light && light->type == engine::LightType::Directional)
            light->cullingMask = forms::SceneObjectLayers::ExcludeUI(light->cullingMask);
        std::vector<engine::Rigidbody*> bodies;
        root->GetComponentsInChildren(bodies);
        for (engine::Rigidbody* body : bodies) body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
}

void RaceSceneManager::Describe(engine::TypeBuilder<RaceSceneManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
