#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Shows a sprite over the rectangle: stretched (Simple), with its borders kept at their size (Sliced), or
// partly, by fillAmount (Filled: from one side, or round the centre).
class Image : public MaskableGraphic {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const Handle<Sprite>& sprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite);
    Type type() const { return _type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite pixels per canvas unit: the sprite's density over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    const Texture* mainTexture() const override;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    static void Describe(TypeBuilder<Image>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void Simple(VertexHelper& mesh) const;
    void Sliced(VertexHelper& mesh) const;
    void Filled(VertexHelper& mesh) const;
    void Radial(VertexHelper& mesh, Rect r, glm::vec4 uv) const;

    Handle<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    FillOrigin _fillOrigin = 0;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
};

}  // namespace mv8k::engine
