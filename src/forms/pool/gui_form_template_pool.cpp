/*
 * Keeps the free copies of one template on a stack and makes a new copy only when the stack yields
 * no live one. Get pops and reparents, Release deactivates and pushes back, and both adjust the
 * total from which the active count is derived. Activating the result of Get is left to the
 * caller.
 */
#include "forms/pool/gui_form_template_pool.h"

#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"

namespace mv8k::forms {

const std::string& GUIFormTemplate::name() const {
    static const std::string none;
    // A live object's current name wins over the stored one. The fallback is static because the
    // method returns a reference.
    if (auto* live = object.TryGet()) return live->name();
    return path.empty() ? none : fileName;
}

GUIFormTemplatePool::GUIFormTemplatePool(engine::Transform* poolRoot, GUIFormTemplate formTemplate)
    : _poolRoot(poolRoot), _template(std::move(formTemplate)) {}

engine::Transform& GUIFormTemplatePool::CreatePoolRoot(engine::Transform* parent, std::string_view suffix) {
    auto& object = engine::SceneObject::Create("@LocalPool#" + std::string(suffix));
    object.transform().SetParent(parent, false);
    object.SetActive(false);
    return object.transform();
}

engine::SceneObject* GUIFormTemplatePool::Get(engine::Transform* root) {
    while (!_stack.empty()) {
        engine::Handle<engine::SceneObject> free = _stack.back();
        _stack.pop_back();
        if (auto* instance = free.TryGet(); instance && !instance->isDestroying()) {
            instance->transform().SetParent(root, false);
            return instance;
        }
        // The popped copy was destroyed elsewhere, so it leaves the total too: 3 made with 2 free
        // becomes 2 made with 1 free, and the active count stays 1.
        --_totalCount;
    }
    engine::SceneObject* copy = nullptr;
    if (auto* object = _template.object.TryGet())
        copy = &engine::Instantiate(*object, root);
    else if (!_template.path.empty())
        copy = engine::SceneContent::Instantiate(_template.path, root);
    if (copy) ++_totalCount;
    return copy;
}

void GUIFormTemplatePool::Release(engine::SceneObject& instance) {
    auto* poolRoot = _poolRoot.TryGet();
    // Without a live pool root there is nowhere to keep the copy, so it is destroyed and leaves
    // the total; a pool built with a null root takes this path on every release.
    if (!poolRoot || poolRoot->isDestroying()) {
        engine::ObjectStore::Instance().Destroy(instance);
        --_totalCount;
        return;
    }
    instance.SetActive(false);
    instance.transform().SetParent(poolRoot, false);
    _stack.emplace_back(&instance);
}

}  // namespace mv8k::forms
