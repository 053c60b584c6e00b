#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

enum class LightType : uint8_t { Directional, Point };
enum class LightShadows : uint8_t { None, Hard, Soft };

// A directional light shines along its transform's +z; a point light falls off to nothing at its range.
class Light : public SceneBehaviour {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    float range = 10;  // metres, point lights
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    uint32_t cullingMask = ~0u;

    static void Describe(TypeBuilder<Light>& type);

protected:
    void OnAttached() override;
    void OnDestroyObject() override;
};

}  // namespace mv8k::engine
