/*
 * Turns a reference to a scene entry into the job that loads that scene. The reference is resolved
 * each time a job is requested, not when the provider is set up.
 */
#include "app/startup/providers/scene_loading_app_init_provider.h"

#include "app/db/db_reference_fields.h"
#include "app/scenes/scene_info.h"
#include "app/scenes/scene_loader_utils.h"

namespace mv8k::app {
std::shared_ptr<foundation::IAsyncJob<>> SceneLoadingAppInitProvider::CreateInitJob() {
    auto scene = DBItemReferenceUtils::Get<SceneInfo>(_sceneReference);
    return SceneLoaderUtils::CreateSceneLoadingJob(scene.get(), false);
}

void SceneLoadingAppInitProvider::Describe(engine::TypeBuilder<SceneLoadingAppInitProvider>& type) {
    type.Base<IAppInitProvider>();
    ReferenceField(type, "scene", &SceneLoadingAppInitProvider::_sceneReference);
}

}  // namespace mv8k::app
