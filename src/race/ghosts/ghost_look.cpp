/*
 * Gives an object and its children a ghostly look by swapping their renderers' shared materials
 * for tinted, faded copies. Each source material is copied once; _sources and _copies run in
 * parallel, equal indexes belonging together. The component owns the copies and destroys them with
 * its object.
 */
#include "race/ghosts/ghost_look.h"

#include <algorithm>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::race {

void GhostLook::Apply() {
    std::vector<engine::Renderer*> renderers;
    sceneObject().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        renderer->castShadows = false;
        for (auto& material : renderer->sharedMaterials) material = GhostOf(material);
    }
}

engine::Handle<engine::Material> GhostLook::GhostOf(const engine::Handle<engine::Material>& source) {
    engine::Material* material = source.TryGet();
    // A material that is already a copy stays as it is, so a second Apply does not tint it twice.
    if (!material || std::find(_copies.begin(), _copies.end(), source) != _copies.end()) return source;
    if (auto known = std::find(_sources.begin(), _sources.end(), source); known != _sources.end())
        return _copies[static_cast<size_t>(known - _sources.begin())];
    engine::Material& copy = material->Clone();
    const auto mix = [this](float from, float to) { return from + (to - from) * tintStrength; };
    // With tintStrength 0.25, a channel of 0.2 under a tint of 1.0 becomes 0.4. Alpha is scaled,
    // not replaced, so see-through parts stay fainter than the rest.
    copy.color = {mix(copy.color.r, tint.r), mix(copy.color.g, tint.g), mix(copy.color.b, tint.b),
                  copy.color.a * opacity};
    if (copy.blend == engine::BlendMode::Opaque) copy.blend = engine::BlendMode::Transparent;
    _sources.push_back(source);
    _copies.emplace_back(&copy);
    return _copies.back();
}

void GhostLook::OnDestroyObject() {
    // TryGet skips copies that are already gone.
    for (const auto& copy : _copies)
        if (engine::Material* material = copy.TryGet()) engine::ObjectStore::Instance().Destroy(*material);
    _copies.clear();
    _sources.clear();
    Component::OnDestroyObject();
}

void GhostLook::Describe(engine::TypeBuilder<GhostLook>& type) {
    type.Base<engine::Component>()
        .Field("tint", &GhostLook::tint)
        .Field("tintStrength", &GhostLook::tintStrength)
        .Field("opacity", &GhostLook::opacity);
}

}  // namespace mv8k::race
