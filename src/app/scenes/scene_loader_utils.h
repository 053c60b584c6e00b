#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::engine {
class SceneLoad;
}

namespace mv8k::app {

class SceneInfo;

namespace SceneLoaderUtils {

// Loads a scene: the open scenes' views take themselves down, the scene loads, the optional pre-construct
// job runs in it, then the new views set themselves up. The result tells whether the scene loaded.
class SceneLoadingJob final : public foundation::AsyncJob<bool> {
public:
    std::string sceneName;
    bool isAdditive = false;
    // Run after the load, before the views are constructed; started and disposed by this job.
    std::shared_ptr<foundation::IAsyncJob<>> preConstruct;

protected:
    bool StartJob() override;
    float GetJobProgress() const override;
    void OnDispose() override;

private:
    void OnLoaded();
    void Complete(bool loaded);

    std::shared_ptr<engine::SceneLoad> _operation;
    engine::Subscription _loaded;
};

std::shared_ptr<SceneLoadingJob> CreateSceneLoadingJob(const SceneInfo* scene, bool isAdditive);
std::shared_ptr<SceneLoadingJob> CreateSceneLoadingJob(std::string sceneName, bool isAdditive);
// Sets up every active scene view, in find order.
void ConstructScene();
// Takes down every active scene view, from the last found to the first.
void DeconstructScene();
bool CanLoadScene(std::string_view sceneName);

}  // namespace SceneLoaderUtils

}  // namespace mv8k::app
