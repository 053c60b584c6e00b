#pragma once

#include <glm/glm.hpp>

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::foundation::RectTransformUtils {

// Makes the rectangle fill its parent along the chosen axes: anchors 0 to 1, offsets and position 0. The
// other axis keeps its values.
void Stretch(engine::RectTransform& transform, bool horizontal, bool vertical);
// The span of the anchors in the parent's units; zero when the parent is no rect transform.
glm::vec2 GetAnchoredSize(const engine::RectTransform& transform);
// Makes the rectangle exactly `size`, keeping its anchors.
void SetSize(engine::RectTransform& transform, glm::vec2 size);

}  // namespace mv8k::foundation::RectTransformUtils
