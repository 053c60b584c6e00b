#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Shows a texture over the rectangle, the part of it given by uvRect (texture coordinates).
class RawImage : public MaskableGraphic {
public:
    const Handle<Texture>& texture() const { return _texture; }
    void SetTexture(Handle<Texture> texture);
    Rect uvRect() const { return _uvRect; }
    void SetUVRect(Rect rect);

    const Texture* mainTexture() const override;

    static void Describe(TypeBuilder<RawImage>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Handle<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace mv8k::engine
