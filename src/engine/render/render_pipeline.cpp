#include "engine/render/render_pipeline.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/internal/camera_pass.h"
#include "engine/render/internal/gl.h"
#include "engine/render/render_texture.h"

namespace mv8k::engine {

RenderPipeline::RenderPipeline() = default;
RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}
void RenderPipeline::Remove(Light& light) {
    std::erase(_lights, &light);
}
void RenderPipeline::Remove(Renderer& renderer) {
    std::erase(_renderers, &renderer);
}

void RenderPipeline::Render(bool windowHidden) {
    _stats = {};
    std::vector<Camera*> cameras = Camera::allCameras();
    // A camera that clears nothing draws over the depth that the window's cameras left in the frame before.
    if (windowHidden && std::none_of(cameras.begin(), cameras.end(), [](Camera* c) {
            return c->targetTexture.TryGet() == nullptr && c->clearFlags == CameraClear::Nothing;
        })) {
        std::erase_if(cameras, [](Camera* c) { return c->targetTexture.TryGet() == nullptr; });
        for (Camera* camera : cameras) RenderCamera(*camera);
        return;
    }
    // Without a camera that draws to the window, the window would keep showing its last frame.
    const bool toWindow =
        std::any_of(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.TryGet() == nullptr; });
    if (!toWindow && internal::HasContext()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) RenderCamera(*camera);
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!internal::HasContext()) return;
    if (!_gpu) _gpu = std::make_unique<internal::PipelineGpu>();
    internal::DrawCamera(*_gpu, _stats, camera, _lights, _renderers);
}

}  // namespace mv8k::engine
