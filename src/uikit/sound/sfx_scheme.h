#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::uikit {

using AudioClips = std::vector<engine::Handle<engine::AudioClip>>;

struct SfxSchemeTrigger {
    int layer = 0;
    float volume = 0;
    const AudioClips* clips = nullptr;  // none when the lookup failed
};

// Trigger names to a layer, a volume and clips.
class ISfxScheme {
public:
    virtual ~ISfxScheme() = default;
    virtual int layerCount() const = 0;
    // Names match ignoring case.
    virtual bool GetClip(const std::string& triggerName, SfxSchemeTrigger& schemeTrigger) const = 0;
};

class SfxScheme : public ISfxScheme {
public:
    struct SfxLayerTrigger {
        int layer = 0;
        std::string name;
        float volume = 0;
        AudioClips clips;
        static void Describe(engine::TypeBuilder<SfxLayerTrigger>& type);
    };

    int _layerCount = 0;
    std::vector<std::shared_ptr<SfxLayerTrigger>> triggers;

    int layerCount() const override { return _layerCount; }
    bool GetClip(const std::string& triggerName, SfxSchemeTrigger& schemeTrigger) const override;

    static void Describe(engine::TypeBuilder<SfxScheme>& type);
};

// A scheme that swaps only the clips of some triggers of a base scheme.
class SfxOverrideScheme : public ISfxScheme {
public:
    struct TriggerOverride {
        std::string name;
        AudioClips clips;
        static void Describe(engine::TypeBuilder<TriggerOverride>& type);
    };

    std::shared_ptr<SfxScheme> scheme;
    std::vector<std::shared_ptr<TriggerOverride>> overrides;

    int layerCount() const override { return scheme ? scheme->layerCount() : 0; }
    bool GetClip(const std::string& triggerName, SfxSchemeTrigger& schemeTrigger) const override;

    static void Describe(engine::TypeBuilder<SfxOverrideScheme>& type);
};

}  // namespace mv8k::uikit
