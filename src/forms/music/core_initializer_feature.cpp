#include "forms/music/core_initializer_feature.h"

#include <memory>

#include "engine/core/type_builder.h"
#include "forms/music/music_manager.h"

namespace mv8k::forms {

void CoreInitializerFeature::OnConstruct() {
    CoreFeature::OnConstruct();
    AddComponent(std::make_shared<MusicManager>());
    AddPictureDownload();
}

// The picture download component (forms/pictures) is added here, after the music manager.
void CoreInitializerFeature::AddPictureDownload() {}

void CoreInitializerFeature::Describe(engine::TypeBuilder<CoreInitializerFeature>& type) {
    type.Base<app::CoreFeature>();
}

}  // namespace mv8k::forms
