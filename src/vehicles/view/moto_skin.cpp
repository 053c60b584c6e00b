/*
 * Assembles the bike's look by moving pieces out of part templates into its own hierarchy. SetData
 * stores the data and rebuilds; a rebuild destroys the views made before, then clones each part's
 * template, sorts its children in with Combine and destroys what is left of the clone. Names that
 * start with '@' mark anchors, matched by name between template and bike. _currentPartViews
 * records what was moved, so Clear leaves the bike's own objects alone.
 */
#include "vehicles/view/moto_skin.h"

#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::vehicles {

using engine::SceneObject;
using engine::Transform;

namespace {
// A copy is walked because Combine reparents children, which changes the list being read.
std::vector<Transform*> Snapshot(const Transform& transform) {
    return {transform.children().begin(), transform.children().end()};
}
Transform* FindChildByName(const Transform& parent, const std::string& name) {
    for (Transform* child : parent.children())
        if (child->sceneObject().name() == name) return child;
    return nullptr;
}
}  // namespace

void MotoSkin::SetData(std::shared_ptr<VehicleData> data) {
    _vehicleData = std::move(data);
    Rebuild();
}

void MotoSkin::Clear() {
    for (const auto& view : _currentPartViews)
        if (SceneObject* object = view.TryGet()) engine::ObjectStore::Instance().Destroy(*object);
    _currentPartViews.clear();
}

void MotoSkin::Rebuild() {
    Clear();
    if (!_vehicleData) return;
    for (const auto& part : _vehicleData->parts)
        if (part && part->info) CreateViews(*part->info);
}

void MotoSkin::CreateViews(const VehiclePartInfo& part) {
    const std::string templatePath = VehicleTemplatePath(part);
    if (templatePath.empty()) return;
    SceneObject* clone = engine::SceneContent::Instantiate(templatePath);
    if (!clone) return;
    for (Transform* child : Snapshot(clone->transform())) Combine(*child, &transform());
    // Takes along the template's anchor nodes and the pieces for which the bike has no anchor.
    engine::ObjectStore::Instance().Destroy(*clone);
}

void MotoSkin::Combine(Transform& piece, Transform* parent) {
    const std::string& name = piece.sceneObject().name();
    // An ordinary piece moves over whole, with its local position and rotation kept and its scale
    // set to 1.
    if (name.empty() || name[0] != '@') {
        const glm::vec3 position = piece.localPosition();
        const glm::quat rotation = piece.localRotation();
        piece.SetParent(parent, false);
        piece.SetLocalPosition(position);
        piece.SetLocalRotation(rotation);
        piece.SetLocalScale(glm::vec3(1));
        piece.sceneObject().SetLayer(sceneObject().layer());
        _currentPartViews.emplace_back(&piece.sceneObject());
        return;
    }
    Transform* anchor = parent ? FindChildByName(*parent, name) : nullptr;
    if (!anchor) return engine::Log::Warning(engine::LogContext{this}, "No anchor \"{0}\" on the bike", name);
    // The search goes level by level: "Tank" under "@Frame" lands under the bike's own "@Frame",
    // and an "@" node inside it is sought only there.
    for (Transform* child : Snapshot(piece)) Combine(*child, anchor);
}

void MotoSkin::OnStart() {
    std::vector<Transform*> editorObjects;
    const auto collect = [&](auto& self, Transform& node) -> void {
        // An inactive branch is left out whole, tagged objects in it included.
        if (!node.sceneObject().activeInHierarchy()) return;
        if (node.sceneObject().CompareTag(EDITOR_OBJECT_TAG)) {
            editorObjects.push_back(&node);
            return;  // its children go with it
        }
        for (Transform* child : node.children()) self(self, *child);
    };
    collect(collect, transform());
    // Destroyed after the walk, so the tree does not change under it. No listed object lies inside
    // another, as the walk stops at the tag.
    for (Transform* object : editorObjects) engine::ObjectStore::Instance().DestroyImmediate(object->sceneObject());
}

void MotoSkin::Describe(engine::TypeBuilder<MotoSkin>& type) {
    type.Base<engine::SceneBehaviour>().Method("Rebuild", &MotoSkin::Rebuild).Method("Clear", &MotoSkin::Clear);
}

}  // namespace mv8k::vehicles
