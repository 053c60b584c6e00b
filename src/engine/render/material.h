#pragma once

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

enum class ShaderKind : uint8_t {
    Lit,    // sun, point lights, sky-tinted ambient, shadows, fog
    Unlit,  // colour and texture only, still fogged
    Sky,    // a vertical gradient from bottomColor through color (horizon) to topColor
};

enum class BlendMode : uint8_t { Opaque, Transparent, Additive };

// How a surface looks. Renderers share a material unless they ask for a copy of their own.
class Material : public EngineObject {
public:
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color{1, 1, 1, 1};
    Handle<Texture> mainTexture;
    glm::vec2 textureOffset{0};
    glm::vec2 textureScale{1};
    Color emission{0, 0, 0, 1};  // added light, not shaded
    float smoothness = 0.2f;     // 0 matt to 1 glossy: the size and strength of the sun's highlight
    bool doubleSided = false;
    bool fog = true;
    int renderQueue = 0;  // within its blend mode, lower first
    // Sky only.
    Color topColor{0.25f, 0.45f, 0.85f, 1};
    Color bottomColor{0.6f, 0.6f, 0.6f, 1};

    bool isTransparent() const { return blend != BlendMode::Opaque; }
    // A copy of every setting, as a new engine object.
    Material& Clone() const;

    static void Describe(TypeBuilder<Material>& type);
};

}  // namespace mv8k::engine
