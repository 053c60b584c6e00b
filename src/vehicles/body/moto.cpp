/*
 * Passes the jump grunt to the rider's voice and strips a bike of its physics parts. The
 * strip-down covers everything below _root, which falls back to this object's own transform when
 * unset. Objects on the Tire layer keep their bodies and colliders, but lose joints like the rest.
 */
#include "vehicles/body/moto.h"

#include <vector>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "vehicles/body/attraction.h"

namespace mv8k::vehicles {

namespace {
template <class T>
void DestroyAll(engine::SceneObject& root, bool keepTires) {
    // The matches are gathered before the first is destroyed, so the search never runs over a
    // hierarchy that is being changed.
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    for (T* component : found)
        if (!keepTires || component->sceneObject().layer() != forms::SceneObjectLayers::Tire)
            engine::ObjectStore::Instance().Destroy(*component);
}
}  // namespace

void Moto::OnCreated() {
    if (!_root) _root = &transform();
}

void Moto::CharacterGrunt() {
    if (engine::SceneBehaviour* audio = _characterAudio.TryGet()) audio->sceneObject().SendMessage("Grunt");
}

void Moto::OnGhost() {
    if (!_root) _root = &transform();
    engine::SceneObject& root = _root->sceneObject();
    // Joints go ahead of the rigidbodies that they tie together.
    DestroyAll<engine::Joint>(root, false);
    DestroyAll<engine::Rigidbody>(root, true);
    DestroyAll<engine::Collider>(root, true);
    DestroyAll<Attraction>(root, false);
}

void Moto::Describe(engine::TypeBuilder<Moto>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_root", &Moto::_root)
        .Property("isDead", &Moto::isDead)
        .Method("CharacterGrunt", &Moto::CharacterGrunt)
        .Method("OnDie", &Moto::OnDie)
        .Method("OnGhost", &Moto::OnGhost);
}

}  // namespace mv8k::vehicles
