/*
 * Keeps one process-wide set of render settings, which current() hands out by reference for
 * reading and changing in place. Reset puts the defaults back into that same object, and Describe
 * lists its fields by name for the type system.
 */
#include "engine/render/render_settings.h"

#include "engine/core/type_builder.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace mv8k::engine {

namespace {
// Built on the first call, so it does not depend on the order in which other static objects are
// set up.
RenderSettings& CurrentSettings() {
    static RenderSettings settings;
    return settings;
}
}  // namespace

RenderSettings& RenderSettings::current() {
    return CurrentSettings();
}

void RenderSettings::Reset() {
    // Assigns over the existing object, so references taken from current() stay valid but see the
    // defaults, with the sky, sun and reflection handles back to their initial state.
    CurrentSettings() = RenderSettings();
}

// A new field must be added here by hand, while Reset covers it without a change.
void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    type.Field("fog", &RenderSettings::fog)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("ambientMode", &RenderSettings::ambientMode)
        .Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
        .Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor)
        .Field("ambientGroundColor", &RenderSettings::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("subtractiveShadowColor", &RenderSettings::subtractiveShadowColor)
        .Field("skybox", &RenderSettings::skybox)
        .Field("sun", &RenderSettings::sun)
        .Field("customReflection", &RenderSettings::customReflection)
        .Field("reflectionIntensity", &RenderSettings::reflectionIntensity)
        .Field("reflectionBounces", &RenderSettings::reflectionBounces)
        .Field("defaultReflectionMode", &RenderSettings::defaultReflectionMode)
        .Field("defaultReflectionResolution", &RenderSettings::defaultReflectionResolution)
        .Field("haloStrength", &RenderSettings::haloStrength)
        .Field("flareStrength", &RenderSettings::flareStrength)
        .Field("flareFadeSpeed", &RenderSettings::flareFadeSpeed);
}

}  // namespace mv8k::engine
