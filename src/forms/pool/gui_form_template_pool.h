#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::forms {

// What a form is made from: a template file under the content root, or a scene object to copy.
struct GUIFormTemplate {
    std::string path;
    engine::Handle<engine::SceneObject> object;
    std::string fileName;  // the name a file template goes by: its record's

    bool isSet() const { return !path.empty() || object.isAssigned(); }
    const std::string& name() const;
};

// The free instances of one template, inactive under their own pool root.
class GUIFormTemplatePool {
public:
    GUIFormTemplatePool(engine::Transform* poolRoot, GUIFormTemplate formTemplate);

    // A new inactive object "@LocalPool#" + suffix under the parent.
    static engine::Transform& CreatePoolRoot(engine::Transform* parent, std::string_view suffix);

    int32_t totalCount() const { return _totalCount; }
    int32_t inactiveCount() const { return static_cast<int32_t>(_stack.size()); }
    int32_t activeCount() const { return _totalCount - inactiveCount(); }
    const GUIFormTemplate& formTemplate() const { return _template; }

    // A free instance moved under `root` as its last child (still inactive), or a new copy; null when the
    // template can no longer be copied.
    engine::SceneObject* Get(engine::Transform* root);
    // Deactivates the instance and keeps it under the pool root; destroys it when that root is gone.
    void Release(engine::SceneObject& instance);

private:
    engine::Handle<engine::Transform> _poolRoot;
    GUIFormTemplate _template;
    std::vector<engine::Handle<engine::SceneObject>> _stack;
    int32_t _totalCount = 0;  // made and not found destroyed
};

}  // namespace mv8k::forms
