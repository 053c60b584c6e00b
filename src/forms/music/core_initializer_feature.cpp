/*
 * Adds the music manager and the picture download to the services of the base feature.
 */
#include "forms/music/core_initializer_feature.h"

#include <memory>

#include "engine/core/type_builder.h"
#include "forms/music/music_manager.h"
#include "forms/pictures/picture_download_app_component.h"

namespace mv8k::forms {

void CoreInitializerFeature::OnConstruct() {
    // MusicManager looks for EngineLoopManager just once, in its own OnConstruct; missing it there
    // would leave it without updates and its tracks at volume 0.
    CoreFeature::OnConstruct();
    AddComponent(std::make_shared<MusicManager>());
    AddComponent(std::make_shared<PictureDownloadAppComponent>());
}

void CoreInitializerFeature::Describe(engine::TypeBuilder<CoreInitializerFeature>& type) {
    type.Base<app::CoreFeature>();
}

}  // namespace mv8k::forms
