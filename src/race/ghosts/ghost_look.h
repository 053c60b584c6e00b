#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::race {

// Draws a ghost's bike and rider see-through and tinted, so that the player's own rider is the only solid
// one. Each renderer under the object gets copies of its materials, owned here and destroyed with it.
class GhostLook : public engine::Component {
public:
    engine::Color tint{0.4f, 0.75f, 1.0f, 1.0f};
    float tintStrength = 0.75f;  // 0 keeps the colours, 1 is the tint alone
    float opacity = 0.42f;       // alpha of every surface

    // Gives every renderer under the object, active or not, its ghost materials; renderers done before are
    // left as they are.
    void Apply();

    static void Describe(engine::TypeBuilder<GhostLook>& type);

protected:
    void OnDestroyObject() override;

private:
    engine::Handle<engine::Material> GhostOf(const engine::Handle<engine::Material>& source);

    std::vector<engine::Handle<engine::Material>> _sources;
    std::vector<engine::Handle<engine::Material>> _copies;
};

}  // namespace mv8k::race
