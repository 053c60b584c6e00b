/*
 * Draws a texture as a single quad, mapping uvRect onto the pixel-adjusted rectangle. A new
 * texture marks only the material dirty and a new uvRect only the vertices.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/type_builder.h"

namespace mv8k::engine {

void RawImage::SetTexture(Handle<Texture> texture) {
    // Compares the textures the handles resolve to, so a different handle to the same texture
    // changes nothing.
    if (texture.TryGet() == _texture.TryGet()) return;
    _texture = texture;
    SetMaterialDirty();
}

void RawImage::SetUVRect(Rect rect) {
    if (rect == _uvRect) return;
    _uvRect = rect;
    SetVerticesDirty();
}

const Texture* RawImage::mainTexture() const {
    // Falls back to the base's texture while the handle resolves to none.
    if (const Texture* texture = _texture.TryGet()) return texture;
    return MaskableGraphic::mainTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 color = Color32::From(_color);
    const Rect& uv = _uvRect;
    // The corners go around the rectangle, so the two triangles share the diagonal from 0 to 2. A
    // uvRect from 0 to 0.5 in x stretches half of the texture over the full width.
    mesh.AddVert({r.xMin(), r.yMin(), 0}, color, {uv.xMin(), uv.yMin(), 0, 0});
    mesh.AddVert({r.xMin(), r.yMax(), 0}, color, {uv.xMin(), uv.yMax(), 0, 0});
    mesh.AddVert({r.xMax(), r.yMax(), 0}, color, {uv.xMax(), uv.yMax(), 0, 0});
    mesh.AddVert({r.xMax(), r.yMin(), 0}, color, {uv.xMax(), uv.yMin(), 0, 0});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<MaskableGraphic>()
        .Property("texture", &RawImage::texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUVRect);
}

}  // namespace mv8k::engine
