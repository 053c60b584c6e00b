/*
 * Shifts each vertex up or down on a travelling cosine wave. OnUpdate marks the vertices dirty so
 * that ModifyMesh runs again with a later time; without it the wave would stand still between
 * other rebuilds.
 */
#include "uikit/effects/waving_flag_ui_effect.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/time.h"

namespace mv8k::uikit {

float WavingFlagUIEffect::GetTimer() {
    return engine::Time::unscaledTime();
}

void WavingFlagUIEffect::OnUpdate() {
    if (engine::Graphic* target = graphic()) target->SetVerticesDirty();
}

void WavingFlagUIEffect::ModifyMesh(engine::VertexHelper& mesh) {
    if (!isActiveAndEnabled()) return;
    // Read once, so all vertices share one phase.
    const float t = GetTimer();
    engine::UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        mesh.PopulateUIVertex(vertex, i);
        // A positive speed moves the wave towards negative x. Only existing vertices move, so a
        // plain quad tilts or shifts rather than bending.
        vertex.position.y += amplitude * std::cos(frequency * (vertex.position.x + t * speed));
        mesh.SetUIVertex(vertex, i);
    }
}

void WavingFlagUIEffect::Describe(engine::TypeBuilder<WavingFlagUIEffect>& type) {
    type.Base<engine::BaseMeshEffect>()
        .Field("_speed", &WavingFlagUIEffect::speed)
        .Field("_frequency", &WavingFlagUIEffect::frequency)
        .Field("_amplitude", &WavingFlagUIEffect::amplitude);
}

}  // namespace mv8k::uikit
