/*
 * Loads scenes and brackets each load with the teardown and set-up of the scene views. A
 * SceneLoadingJob deconstructs the present views, starts the engine's load, runs the optional
 * preConstruct job once the load has succeeded, and constructs the views before it reports its
 * result. The jobs come from a pool, so OnDispose has to bring each field back to its initial
 * state.
 */
#include "app/scenes/scene_loader_utils.h"

#include <vector>

#include "app/scenes/scene_info.h"
#include "app/scenes/scene_view_base.h"
#include "engine/assets/content_file.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::app {

void SceneInfo::Describe(engine::TypeBuilder<SceneInfo>& type) {
    type.Base<DBItem>();
}

void SceneViewBase::Describe(engine::TypeBuilder<SceneViewBase>& type) {
    type.Base<engine::SceneBehaviour>();
}

namespace SceneLoaderUtils {

namespace {

// The active, enabled views of the loaded scenes and of the objects kept across them.
std::vector<SceneViewBase*> FindViews() {
    std::vector<SceneViewBase*> views;
    auto collect = [&](const engine::Scene& scene) {
        for (engine::SceneObject* root : scene.roots()) root->GetComponentsInChildren(views);
    };
    auto& manager = engine::SceneManager::Instance();
    for (const auto& scene : manager.scenes()) collect(*scene);
    // Views on kept objects are found on each call, so they are taken down and set up again around
    // each successful load.
    collect(manager.keptScene());
    std::erase_if(views, [](SceneViewBase* view) { return !view->isActiveAndEnabled(); });
    return views;
}

}  // namespace

void ConstructScene() {
    for (SceneViewBase* view : FindViews()) view->Construct();
}

void DeconstructScene() {
    const auto views = FindViews();
    for (auto at = views.rbegin(); at != views.rend(); ++at) (*at)->Deconstruct();
}

bool CanLoadScene(std::string_view sceneName) {
    return !sceneName.empty() && engine::ContentFiles::Exists("scenes/" + std::string(sceneName) + ".yaml");
}

std::shared_ptr<SceneLoadingJob> CreateSceneLoadingJob(const SceneInfo* scene, bool isAdditive) {
    // A null scene becomes an empty name, which CanLoadScene rejects, so the job ends with false
    // once started.
    return CreateSceneLoadingJob(scene ? scene->name() : std::string(), isAdditive);
}

std::shared_ptr<SceneLoadingJob> CreateSceneLoadingJob(std::string sceneName, bool isAdditive) {
    auto job = foundation::AsyncJobPool::Get<SceneLoadingJob>();
    job->sceneName = std::move(sceneName);
    job->isAdditive = isAdditive;
    return job;
}

bool SceneLoadingJob::StartJob() {
    if (!CanLoadScene(sceneName)) {
        engine::Log::Error("Can't load scene with name \"{0}\"", sceneName);
        Complete(false);
        // The job did start; the failure reaches the caller as the result false, not as a refusal
        // to start.
        return true;
    }
    // This also happens for an additive load, where the open scenes stay; ConstructScene later
    // sets up their views again together with the new ones.
    DeconstructScene();
    _operation = engine::SceneManager::Instance().LoadSceneAsync(
        sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    // A load that ends after this job was disposed must not complete the job's next use.
    _loaded = _operation->completed.Subscribe(Guard([this](const engine::SceneLoad&) { OnLoaded(); }));
    return true;
}

void SceneLoadingJob::OnLoaded() {
    if (!_operation->succeeded()) {
        Complete(false);
        return;
    }
    if (!preConstruct) {
        Complete(true);
        return;
    }
    // Subscribing before Start ensures that a job finishing inside Start is still noticed.
    preConstruct->SubscribeCompleted(Guard([this] { Complete(true); }));
    preConstruct->Start();
}

void SceneLoadingJob::Complete(bool loaded) {
    // Views are set up before completion is announced, so whoever waits for the job finds them
    // ready.
    if (loaded) ConstructScene();
    OnCompleted(loaded);
}

float SceneLoadingJob::GetJobProgress() const {
    const float load = _operation ? _operation->progress() : 0.0f;
    if (!preConstruct) return load;
    // With the scene loaded and preConstruct at 0.4, this gives 0.25 * 0.4 + 0.75 * 1 = 0.85.
    return 0.25f * preConstruct->progress() + 0.75f * load;
}

void SceneLoadingJob::OnDispose() {
    sceneName.clear();
    _loaded = {};
    _operation.reset();
    isAdditive = false;
    // Moving the job out first leaves preConstruct null before Dispose runs.
    if (auto job = std::move(preConstruct)) job->Dispose();
}

}  // namespace SceneLoaderUtils

}  // namespace mv8k::app
