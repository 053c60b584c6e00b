#pragma once

#include <span>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/programs.h"

namespace mv8k::engine {
class Camera;
class Light;
class Renderer;
struct RenderStats;
}  // namespace mv8k::engine

namespace mv8k::engine::internal {

// What the pipeline keeps on the drawing side across frames: its programs, the sun's shadow map and an empty
// vertex array for the sky. Needs a current drawing context.
struct PipelineGpu {
    Programs programs;
    GLuint emptyArray = 0;
    GLuint shadowFramebuffer = 0;
    GLuint shadowTexture = 0;
    int pass = 0;  // numbers the camera passes, so that a program's shared uniforms are set once in each

    PipelineGpu();
    ~PipelineGpu();
    PipelineGpu(const PipelineGpu&) = delete;
    PipelineGpu& operator=(const PipelineGpu&) = delete;
};

// Draws one camera into its target: the sun's shadow map, then its surfaces and sky, counting into `stats`.
void DrawCamera(PipelineGpu& gpu, RenderStats& stats, Camera& camera, std::span<Light* const> lights,
                std::span<Renderer* const> renderers);

}  // namespace mv8k::engine::internal
