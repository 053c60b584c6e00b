/*
 * Resolves trigger names to a layer, a volume and clips, either from a scheme's own list or from a
 * base scheme with some clips replaced. Lookups walk the lists in order, skip null entries and
 * take the first matching name.
 */
#include "uikit/sound/sfx_scheme.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "foundation/utils/string_utils.h"

namespace mv8k::uikit {

using foundation::StringUtils::Equal;

// A positive fixed count wins even if triggers use higher layers. Otherwise the highest layer
// decides: triggers on 0 and 2 give 3.
int SfxScheme::layerCount() const {
    if (_layerCount > 0) return _layerCount;
    int count = 0;
    for (const auto& trigger : triggers)
        if (trigger) count = std::max(count, trigger->layer + 1);
    return count;
}

bool SfxScheme::GetClip(std::string_view triggerName, SfxSchemeTrigger& schemeTrigger) const {
    for (const auto& trigger : triggers)
        if (trigger && Equal(trigger->name, triggerName, true)) {
            // The clips are a view into the trigger's own list, so the result must not outlive
            // that list or a change to it.
            schemeTrigger = {trigger->layer, trigger->volume, trigger->clips};
            return true;
        }
    schemeTrigger = {};
    return false;
}

// The base scheme must know the name; an override alone adds no trigger. Layer and volume stay
// those of the base, and an override with no clips leaves the trigger found but empty.
bool SfxOverrideScheme::GetClip(std::string_view triggerName, SfxSchemeTrigger& schemeTrigger) const {
    schemeTrigger = {};
    if (!scheme || !scheme->GetClip(triggerName, schemeTrigger)) return false;
    for (const auto& replacement : overrides)
        if (replacement && Equal(replacement->name, triggerName, true)) {
            schemeTrigger.clips = replacement->clips;
            break;
        }
    return true;
}

void SfxScheme::SfxLayerTrigger::Describe(engine::TypeBuilder<SfxLayerTrigger>& type) {
    type.Field("layer", &SfxLayerTrigger::layer)
        .Field("name", &SfxLayerTrigger::name)
        .Field("volume", &SfxLayerTrigger::volume)
        .Field("clips", &SfxLayerTrigger::clips);
}

void SfxScheme::Describe(engine::TypeBuilder<SfxScheme>& type) {
    type.Base<ISfxScheme>().Field("layerCount", &SfxScheme::_layerCount).Field("triggers", &SfxScheme::triggers);
}

void SfxOverrideScheme::TriggerOverride::Describe(engine::TypeBuilder<TriggerOverride>& type) {
    type.Field("name", &TriggerOverride::name).Field("clips", &TriggerOverride::clips);
}

void SfxOverrideScheme::Describe(engine::TypeBuilder<SfxOverrideScheme>& type) {
    type.Base<ISfxScheme>()
        .Field("scheme", &SfxOverrideScheme::scheme)
        .Field("overrides", &SfxOverrideScheme::overrides);
}

}  // namespace mv8k::uikit
