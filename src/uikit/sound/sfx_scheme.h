#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::uikit {

using AudioClips = std::vector<engine::Handle<engine::AudioClip>>;

// What a lookup finds: the layer, the volume and a view of the scheme's clips (empty when it failed).
struct SfxSchemeTrigger {
    int layer = 0;
    float volume = 0;
    std::span<const engine::Handle<engine::AudioClip>> clips;
};

// Trigger names to a layer, a volume and clips.
class ISfxScheme {
public:
    virtual ~ISfxScheme() = default;
    virtual int layerCount() const = 0;
    // Names match ignoring case.
    virtual bool GetClip(std::string_view triggerName, SfxSchemeTrigger& schemeTrigger) const = 0;
};

struct SfxScheme : ISfxScheme {
    struct SfxLayerTrigger {
        int layer = 0;
        std::string name;
        float volume = 0;
        AudioClips clips;
        static void Describe(engine::TypeBuilder<SfxLayerTrigger>& type);
    };

    int _layerCount = 0;  // 0: as many as the triggers use
    std::vector<std::shared_ptr<SfxLayerTrigger>> triggers;

    int layerCount() const override;
    bool GetClip(std::string_view triggerName, SfxSchemeTrigger& schemeTrigger) const override;

    static void Describe(engine::TypeBuilder<SfxScheme>& type);
};

// A scheme that swaps only the clips of some triggers of a base scheme.
struct SfxOverrideScheme : ISfxScheme {
    struct TriggerOverride {
        std::string name;
        AudioClips clips;
        static void Describe(engine::TypeBuilder<TriggerOverride>& type);
    };

    std::shared_ptr<SfxScheme> scheme;
    std::vector<std::shared_ptr<TriggerOverride>> overrides;

    int layerCount() const override { return scheme ? scheme->layerCount() : 0; }
    bool GetClip(std::string_view triggerName, SfxSchemeTrigger& schemeTrigger) const override;

    static void Describe(engine::TypeBuilder<SfxOverrideScheme>& type);
};

// The schemes, their records and the players with the sound manager.
void RegisterSoundTypes();

}  // namespace mv8k::uikit
