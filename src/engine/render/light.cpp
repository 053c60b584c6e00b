/*
 * Enters a light in the render pipeline when it is attached, takes it out when its object is
 * destroyed, and describes its fields by name.
 */
#include "engine/render/light.h"

#include "engine/core/type_builder.h"
#include "engine/render/render_pipeline.h"

namespace mv8k::engine {

void Light::OnAttached() {
    RenderPipeline::Instance().Add(*this);
}

void Light::OnDestroyObject() {
    // Undoes the Add of OnAttached before the base class does its own part.
    RenderPipeline::Instance().Remove(*this);
    SceneBehaviour::OnDestroyObject();
}

void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<SceneBehaviour>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
}

}  // namespace mv8k::engine
