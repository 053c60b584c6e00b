#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/internal/gl.h"

namespace mv8k::engine {
class Renderer;
}

namespace mv8k::engine::internal {

// What a surface program is compiled for, so that it runs nothing that its surface lacks (see the surface
// shaders); skinned and rigid meshes share each program.
struct SurfaceKind {
    bool lit = false, shadowed = false, textured = false;
    int pointLights = 0, fogMode = 0;
    auto operator<=>(const SurfaceKind&) const = default;
};

struct SurfaceProgram {
    GLuint program = 0;
    GLint model, viewProjection, normalMatrix, shadowMatrix, shadowExtent, uvTransform, baseColor, mainTexture;
    GLint emission, sunDirection, sunColor, shadowStrength, shadowMap, ambientSky, ambientEquator, ambientGround;
    GLint pointPositions, pointColors, cameraPosition, smoothness, fogColor, fogParams, skinned, bones;
    int skinning = -1;                // the `skinned` uniform as last set, -1 before
    int pass = -1;                    // the camera pass whose shared uniforms it holds
    const Renderer* drawn = nullptr;  // the renderer whose placement it holds
};

// Draws depth only, for the shadow map; skinned and rigid meshes alike.
struct DepthProgram {
    GLuint program = 0;
    GLint model, viewProjection, skinned, bones;
    int skinning = -1;  // the `skinned` uniform as last set, -1 before
};

// The sky's gradient behind everything, over the whole view.
struct SkyProgram {
    GLuint program = 0;
    GLint inverseViewProjection, topColor, horizonColor, bottomColor;
};

// Every program the pipeline draws with; surface programs are compiled on first use of their kind. Needs a
// current drawing context.
class Programs {
public:
    Programs();
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    SurfaceProgram& Surface(const SurfaceKind& kind);
    DepthProgram depth;
    SkyProgram sky;

private:
    std::map<SurfaceKind, SurfaceProgram> _surfaces;
};

// The first `maxBones` matrices into a `bones` uniform.
void SetBones(GLint location, const std::vector<glm::mat4>& bones);

// Sets a program's `skinned` uniform where it differs from what `last` holds; the program is in use.
void SetSkinned(GLint location, int& last, bool skinned);

}  // namespace mv8k::engine::internal
