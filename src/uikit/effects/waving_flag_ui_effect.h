#pragma once

#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Bends the graphic's vertices on a cosine that travels with the unscaled clock; rebuilds every frame.
class WavingFlagUIEffect : public engine::BaseMeshEffect {
public:
    float speed = 1;      // units per second
    float frequency = 1;  // radians per unit
    float amplitude = 1;

    static float GetTimer();
    void ModifyMesh(engine::VertexHelper& mesh) override;
    static void Describe(engine::TypeBuilder<WavingFlagUIEffect>& type);

protected:
    void OnUpdate() override;
};

}  // namespace mv8k::uikit
