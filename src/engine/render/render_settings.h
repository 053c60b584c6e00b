#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Material;
class Light;
class Texture;

enum class FogMode : uint8_t { Linear = 1, Exponential, ExponentialSquared };
enum class AmbientMode : uint8_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode : uint8_t { Skybox, Custom };

// The global look of the active scene: fog, ambient light, sky and sun. Fields that nothing draws with are
// kept so that a set of settings survives a round trip through the game's render-settings layers.
struct RenderSettings {
    bool fog = false;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    // Trilight ambient: from the sky above, the horizon and the ground below. The sky mode derives them from
    // the sky material's colours.
    Color ambientSkyColor{0.21f, 0.23f, 0.26f, 1};
    Color ambientEquatorColor{0.11f, 0.12f, 0.13f, 1};
    Color ambientGroundColor{0.05f, 0.04f, 0.03f, 1};
    float ambientIntensity = 1;
    Color ambientLight{0.21f, 0.23f, 0.26f, 1};  // flat ambient
    Color subtractiveShadowColor{0.42f, 0.48f, 0.63f, 1};
    Handle<Material> skybox;
    Handle<Light> sun;
    Handle<Texture> customReflection;
    float reflectionIntensity = 1;
    int reflectionBounces = 1;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
    float haloStrength = 0.5f;
    float flareStrength = 1;
    float flareFadeSpeed = 3;

    // The settings that drawing uses now.
    static RenderSettings& current();
    static void Reset();

    static void Describe(TypeBuilder<RenderSettings>& type);
};

}  // namespace mv8k::engine
