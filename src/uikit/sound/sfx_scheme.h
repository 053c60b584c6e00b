#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace mv8k::engine {
class AudioClip;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::uikit {

// One named trigger of an effects scheme: the layer (audio source) it plays on, its volume and its clips.
struct SfxSchemeTrigger {
    std::string name;
    int layer = 0;
    float volume = 1;
    std::vector<engine::Handle<engine::AudioClip>> clips;

    static void Describe(engine::TypeBuilder<SfxSchemeTrigger>& type);
};

class ISfxScheme {
public:
    virtual ~ISfxScheme() = default;
    virtual int layerCount() const = 0;
    // False when the scheme has no trigger of that name.
    virtual bool GetClip(std::string_view triggerName, SfxSchemeTrigger& trigger) const = 0;
};

// The designer-made effects scheme: named triggers, each with a layer, a volume and clips.
struct SfxScheme : ISfxScheme {
    std::vector<std::shared_ptr<SfxSchemeTrigger>> triggers;

    int layerCount() const override;
    bool GetClip(std::string_view triggerName, SfxSchemeTrigger& trigger) const override;
    static void Describe(engine::TypeBuilder<SfxScheme>& type);
};

void RegisterSoundTypes();

}  // namespace mv8k::uikit
