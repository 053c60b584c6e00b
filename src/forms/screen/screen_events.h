#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// Watches the screen's resolution and safe area; each change is announced at the end of the frame in which
// it was seen, to the subscribers of that moment. The events are shared by all instances.
class ScreenEvents : public engine::SceneBehaviour {
public:
    struct Resolution {
        int32_t width = 0;
        int32_t height = 0;
        int32_t refreshRate = 0;  // not reported by the platform here; never compared
    };
    struct ResolutionChangeData {
        Resolution oldResolution;
        Resolution newResolution;
    };
    struct SafeAreaChangeData {
        engine::Rect oldRect;
        engine::Rect newRect;
    };

    static engine::Event<const ResolutionChangeData&>& resolutionChanged();
    static engine::Event<const SafeAreaChangeData&>& safeAreaChanged();
    static void Reset();

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<ScreenEvents>& type);

private:
    static Resolution CurrentResolution();
    static engine::Rect CurrentSafeArea();

    Resolution _oldResolution;
    engine::Rect _oldSafeArea;
};

}  // namespace mv8k::forms
