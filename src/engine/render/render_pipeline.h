#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/process_wide.h"

namespace mv8k::engine {

namespace internal {
struct PipelineGpu;
}
class Camera;
class Light;
class Renderer;

// Counts of the last frame drawn.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
};

// Draws the cameras: a shadow map for the sun, then for each camera by depth its opaque renderers front to
// back, the sky where nothing stands, and the transparent ones back to front, all lit and fogged per the render
// settings. Needs a current drawing context (a Window).
class RenderPipeline : public ProcessWide<RenderPipeline> {
public:
    RenderPipeline();
    ~RenderPipeline();

    // Every enabled camera into its target, lowest depth first. When what is drawn after them hides the
    // window whole (`windowHidden`), the cameras that draw to the window are left out, unless one of them
    // keeps the depth of the frame before.
    void Render(bool windowHidden = false);
    void RenderCamera(Camera& camera);

    const RenderStats& stats() const { return _stats; }
    std::span<Camera* const> cameras() const { return _cameras; }

    // Components join while they exist.
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Add(Light& light) { _lights.push_back(&light); }
    void Add(Renderer& renderer) { _renderers.push_back(&renderer); }
    void Remove(Camera& camera);
    void Remove(Light& light);
    void Remove(Renderer& renderer);

    static constexpr int shadowMapSize = 2048;

private:
    std::unique_ptr<internal::PipelineGpu> _gpu;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Renderer*> _renderers;
    RenderStats _stats;
};

}  // namespace mv8k::engine
