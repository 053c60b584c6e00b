#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_file.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace mv8k::engine {

class Scene;
class SceneObject;
class Transform;
struct ValueType;

namespace internal {

// Where "$path" texts start: the root of the template instance, or the roots of the scene.
struct PathScope {
    SceneObject* root = nullptr;
    Scene* scene = nullptr;
    Transform* holder = nullptr;  // a scene built under this object instead of at its roots
};

// One of the keys of a scene object itself, beside its components.
struct ObjectField;

// A field to set once the whole tree stands: of a scene object, or of a component (through data objects).
struct Assignment {
    Handle<EngineObject> target;
    const ObjectField* objectField = nullptr;
    std::vector<std::string> members;
    const ContentNode* key = nullptr;
    const ContentNode* value = nullptr;
    PathScope scope;
};

// Builds a tree in two passes: first the objects, their names and components (what paths need), then every
// field in the order written, so an override always comes after what it overrides.
class SceneBuilder {
public:
    SceneObject* Build(const ContentNode& node, Transform* parent, PathScope scope, bool ownScope);
    SceneObject* BuildTemplate(const ContentNode& use, Transform* parent);
    // Sets every field that Build gathered.
    void Finish();
    void Keep(std::shared_ptr<const ContentFile> file) { _files.push_back(std::move(file)); }
    // Sets the mapping's fields on a data object, with "$path" read in `scope`.
    void SetFields(void* self, const Type& type, const ContentNode& mapping, PathScope scope) const;

private:
    void ApplyKeys(SceneObject& object, const ContentNode& node, PathScope scope);
    void AddComponent(SceneObject& object, const ContentNode& node, PathScope scope);
    void AddOverride(SceneObject& object, const ContentNode& key, const ContentNode& value, PathScope scope);
    void Apply(const Assignment& assignment);
    Value Resolve(const ContentNode& at, std::string_view path, const ValueType& type, PathScope scope) const;

    std::vector<Assignment> _assignments;
    std::vector<std::string> _using;                         // templates being built, to catch cycles
    std::vector<std::shared_ptr<const ContentFile>> _files;  // keeps the nodes of the assignments
};

}  // namespace internal

}  // namespace mv8k::engine
