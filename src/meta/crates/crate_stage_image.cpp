/*
 * Draws a camera's view into a texture and shows it in a screen image. Each late update renders
 * into an offscreen target, copies the pixels to a texture and hands that to the image. The target
 * and texture are made on the first draw and destroyed with this behaviour.
 */
#include "meta/crates/crate_stage_image.h"

#include <algorithm>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/raw_image.h"

namespace mv8k::meta {

void CrateStageImage::OnLateUpdate() {
    engine::Camera* camera = _camera.TryGet();
    engine::RawImage* image = _image.TryGet();
    // Without a drawing context (a test that only builds the screen) there is nothing to draw.
    if (!camera || !image || !engine::Window::current()) return;
    auto& store = engine::ObjectStore::Instance();
    if (!_target.TryGet()) {
        // Keeps the side between 64 and 2048: 768 stays, 4000 becomes 2048. A later change of
        // _size has no effect while the target lives.
        const int size = std::clamp(_size, 64, 2048);
        _target = &store.New<engine::RenderTexture>(size, size);
        _texture = &store.New<engine::Texture>();
        _texture->SetName("CrateStage");
    }
    camera->targetTexture = _target;
    camera->Render();
    // Detaches the target, so the camera keeps it no longer than this draw.
    camera->targetTexture = nullptr;
    _target->ReadPixels(*_texture);
    _texture->Apply();
    if (image->texture() != _texture) image->SetTexture(_texture);
}

// The camera and image belong to the scene and are left alone.
void CrateStageImage::OnDestroyed() {
    auto& store = engine::ObjectStore::Instance();
    if (auto* target = _target.TryGet()) store.Destroy(*target);
    if (auto* texture = _texture.TryGet()) store.Destroy(*texture);
}

void CrateStageImage::Describe(engine::TypeBuilder<CrateStageImage>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_camera", &CrateStageImage::_camera)
        .Field("_image", &CrateStageImage::_image)
        .Field("_size", &CrateStageImage::_size);
}

}  // namespace mv8k::meta
