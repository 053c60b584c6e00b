#pragma once

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/graphic.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Limits the maskable graphics below to the shape of the graphic on this object (drawn into the stencil; its
// transparent pixels mask out). Pointer events outside the rectangle don't reach what is below.
class Mask : public SceneBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    Graphic* graphic() const { return GetComponent<Graphic>(); }
    bool MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

    static void Describe(TypeBuilder<Mask>& type);
};

// Limits the maskable graphics below to this object's rectangle, by a scissor on the screen: cheaper than a
// Mask, for rectangles that are not rotated.
class RectMask2D : public SceneBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;

    static void Describe(TypeBuilder<RectMask2D>& type);
};

}  // namespace mv8k::engine
