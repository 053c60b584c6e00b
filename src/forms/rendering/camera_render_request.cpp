/*
 * Renders a camera into a texture made for that one purpose, and owns that texture and the
 * temporary pictures until they are disposed. A request creates its texture in the object store,
 * points the camera at it and renders; the target stays set until Dispose, which detaches the
 * texture before destroying it. Both classes hold handles and can be moved but not copied, so one
 * owner destroys each texture.
 */
#include "forms/rendering/camera_render_request.h"

#include "engine/core/object_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace mv8k::forms {

CameraRenderRequest::CameraRenderRequest(CameraRenderRequest&& other) noexcept
    : _camera(std::move(other._camera)), _renderTexture(std::move(other._renderTexture)) {
    // The source must end up empty, or its destructor would destroy the texture that now belongs
    // to this request.
    other._camera = {};
    other._renderTexture = {};
}

CameraRenderRequest& CameraRenderRequest::operator=(CameraRenderRequest&& other) noexcept {
    if (this != &other) {
        // Frees the texture held so far, which nothing would destroy once its handle is
        // overwritten.
        Dispose();
        _camera = std::move(other._camera);
        _renderTexture = std::move(other._renderTexture);
        other._camera = {};
        other._renderTexture = {};
    }
    return *this;
}

CameraRenderRequest CameraRenderRequest::Render(engine::Camera& camera, glm::ivec2 size, bool prepareForRead) {
    CameraRenderRequest request;
    request._camera = engine::Handle<engine::Camera>(&camera);
    auto& texture = engine::ObjectStore::Instance().New<engine::RenderTexture>(size.x, size.y);
    request._renderTexture = engine::Handle<engine::RenderTexture>(&texture);
    request.Render();
    if (prepareForRead) request.PrepareForRead();
    return request;
}

bool CameraRenderRequest::Render() {
    engine::RenderTexture* texture = _renderTexture.TryGet();
    engine::Camera* camera = _camera.TryGet();
    // Either object may have been destroyed since the request was made, so a lost camera also
    // gives false.
    if (!texture || !camera) return false;
    camera->targetTexture = _renderTexture;
    camera->Render();
    return true;
}

void CameraRenderRequest::PrepareForRead() {
    if (engine::RenderTexture* texture = _renderTexture.TryGet()) engine::RenderTexture::SetActive(texture);
}

void CameraRenderRequest::Dispose() {
    engine::RenderTexture* texture = _renderTexture.TryGet();
    if (!texture) return;
    // The camera may have been given another target since, such as a newer request's texture; only
    // this request's own is cleared. The same goes for the active texture below. Both must let go
    // before the texture is destroyed.
    if (engine::Camera* camera = _camera.TryGet(); camera && camera->targetTexture.TryGet() == texture)
        camera->targetTexture = {};
    if (engine::RenderTexture::active() == texture) engine::RenderTexture::SetActive(nullptr);
    engine::ObjectStore::Instance().DestroyImmediate(*texture);
    _camera = {};
    _renderTexture = {};
}

TemporaryTexture2D& TemporaryTexture2D::operator=(TemporaryTexture2D&& other) noexcept {
    if (this != &other) {
        Dispose();
        _texture = std::move(other._texture);
        other._texture = {};
    }
    return *this;
}

TemporaryTexture2D TemporaryTexture2D::Create(glm::ivec2 size) {
    TemporaryTexture2D temporary;
    auto& texture = engine::ObjectStore::Instance().New<engine::Texture>(size.x, size.y);
    temporary._texture = engine::Handle<engine::Texture>(&texture);
    return temporary;
}

void TemporaryTexture2D::Dispose() {
    // The handle finds nothing if the picture was already destroyed elsewhere, so this is no
    // double destroy.
    if (engine::Texture* texture = _texture.TryGet()) engine::ObjectStore::Instance().DestroyImmediate(*texture);
    _texture = {};
}

}  // namespace mv8k::forms
