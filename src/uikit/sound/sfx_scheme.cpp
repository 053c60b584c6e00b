#include "uikit/sound/sfx_scheme.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/type_builder.h"

namespace mv8k::uikit {

void SfxSchemeTrigger::Describe(engine::TypeBuilder<SfxSchemeTrigger>& type) {
    type.Field("name", &SfxSchemeTrigger::name)
        .Field("layer", &SfxSchemeTrigger::layer)
        .Field("volume", &SfxSchemeTrigger::volume)
        .Field("clips", &SfxSchemeTrigger::clips);
}

int SfxScheme::layerCount() const {
    int count = 0;
    for (const auto& trigger : triggers)
        if (trigger) count = std::max(count, trigger->layer + 1);
    return count;
}

bool SfxScheme::GetClip(std::string_view triggerName, SfxSchemeTrigger& trigger) const {
    for (const auto& entry : triggers) {
        if (entry && entry->name == triggerName) {
            trigger = *entry;
            return true;
        }
    }
    return false;
}

void SfxScheme::Describe(engine::TypeBuilder<SfxScheme>& type) {
    type.Field("triggers", &SfxScheme::triggers);
}

void RegisterSoundTypes() {
    engine::Types().Add<SfxSchemeTrigger>("Velmora.UI.Sound.SfxSchemeTrigger", "Velmora.UI");
    engine::Types().Add<SfxScheme>("Velmora.UI.Sound.SfxScheme", "Velmora.UI");
}

}  // namespace mv8k::uikit
