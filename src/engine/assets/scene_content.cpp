#include "engine/assets/scene_content.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

namespace {

using Kind = Value::Kind;

// Where "$path" texts start: the root of the template instance, or the roots of the scene.
struct Scope {
    SceneObject* root = nullptr;
    Scene* scene = nullptr;
    Transform* holder = nullptr;  // a scene built under this object instead of at its roots
};

// The keys of a scene object itself, beside its components.
struct ObjectField {
    std::string_view name;
    ValueType type;
    void (*set)(SceneObject& object, const Value& value);
};

const ObjectField* FindObjectField(std::string_view name) {
    static const ObjectField fields[] = {
        {"active", {typeid(bool), Kind::Bool}, [](SceneObject& o, const Value& v) { o.SetActive(v.AsBool()); }},
        {"tag", {typeid(std::string), Kind::Text}, [](SceneObject& o, const Value& v) { o.SetTag(v.AsText()); }},
        {"layer",
         {typeid(int), Kind::Int},
         [](SceneObject& o, const Value& v) {
             o.SetLayer(static_cast<int>(std::clamp<int64_t>(v.AsInt(), INT32_MIN, INT32_MAX)));
         }},
        {"position",
         {typeid(glm::vec3), Kind::Vector3},
         [](SceneObject& o, const Value& v) { o.transform().SetLocalPosition(v.AsVector3()); }},
        {"rotation",
         {typeid(glm::vec3), Kind::Vector3},
         [](SceneObject& o, const Value& v) { o.transform().SetLocalEulerAngles(v.AsVector3()); }},
        {"scale",
         {typeid(glm::vec3), Kind::Vector3},
         [](SceneObject& o, const Value& v) { o.transform().SetLocalScale(v.AsVector3()); }},
    };
    for (const auto& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

constexpr std::string_view objectKeys =
    "name, use, active, tag, layer, position, rotation (degrees), scale, rect, components, children, or a path "
    "such as Label.text, Icon/active or Icon/Image.color";

// The `rect:` of an interface object: fields of its RectTransform.
void SetRect(SceneObject& object, const ContentNode& node) {
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    const Type* type = TypeOf<RectTransform>();
    if (!rect || !type) {
        ContentErrors::Report(node, "a rect for an object that was made without one (its template has no rect)");
        return;
    }
    if (!node.isMapping()) {
        ContentErrors::Report(node, fmt::format("a mapping of rect fields was expected: {}", WritableMembers(*type)));
        return;
    }
    ContentReader().SetFields(rect, *type, node);
}

// A field to set once the whole tree stands: of a scene object, or of a component (through data objects).
struct Assignment {
    Handle<EngineObject> target;
    const ObjectField* objectField = nullptr;
    std::vector<std::string> members;
    const ContentNode* key = nullptr;
    const ContentNode* value = nullptr;
    Scope scope;
};

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

const Type* TypeOfObject(const EngineObject& object) {
    return FindTypeOf(typeid(object));
}

Component* FindComponent(const SceneObject& object, const Type& type) {
    for (Component* component : object.components()) {
        const Type* own = TypeOfObject(*component);
        if (own && own->IsA(type) && !component->isDestroying()) return component;
    }
    return nullptr;
}

// Builds a tree in two passes: first the objects, their names and components (what paths need), then every
// field in the order written, so an override always comes after what it overrides.
class Builder {
public:
    SceneObject* Build(const ContentNode& node, Transform* parent, Scope scope, bool ownScope);
    SceneObject* BuildTemplate(const ContentNode& use, Transform* parent);
    void Finish();
    void Keep(std::shared_ptr<const ContentFile> file) { _files.push_back(std::move(file)); }
    // Sets the mapping's fields on a data object, with "$path" read in `scope`.
    void SetFields(void* self, const Type& type, const ContentNode& mapping, Scope scope) const;

private:
    void ApplyKeys(SceneObject& object, const ContentNode& node, Scope scope);
    void AddComponent(SceneObject& object, const ContentNode& node, Scope scope);
    void AddOverride(SceneObject& object, const ContentNode& key, const ContentNode& value, Scope scope);
    void Apply(const Assignment& assignment);
    Value Resolve(const ContentNode& at, std::string_view path, const ValueType& type, Scope scope) const;

    std::vector<Assignment> _assignments;
    std::vector<std::string> _using;                         // templates being built, to catch cycles
    std::vector<std::shared_ptr<const ContentFile>> _files;  // keeps the nodes of the assignments
};

SceneObject* Builder::Build(const ContentNode& node, Transform* parent, Scope scope, bool ownScope) {
    if (!node.isMapping()) {
        ContentErrors::Report(node, fmt::format("an object was expected: a mapping of {}", objectKeys));
        return nullptr;
    }
    SceneObject* object = nullptr;
    if (const ContentNode* use = node.Find("use")) object = BuildTemplate(*use, parent);
    // An interface object, with its rectangle in the parent's: `rect: {anchorMin: [0, 0], sizeDelta: [200, 80]}`.
    if (!object)
        object = node.Find("rect") ? &SceneObject::Create<RectTransform>("Object", parent)
                                   : &SceneObject::Create("Object", parent);
    if (ownScope) scope = {object, nullptr, nullptr};
    ApplyKeys(*object, node, scope);
    return object;
}

SceneObject* Builder::BuildTemplate(const ContentNode& use, Transform* parent) {
    if (!use.isScalar() || use.text.empty()) {
        ContentErrors::Report(use, "a template path such as templates/ui/Button was expected");
        return nullptr;
    }
    if (std::find(_using.begin(), _using.end(), use.text) != _using.end()) {
        std::string cycle;
        for (const auto& path : _using) cycle += path + " -> ";
        ContentErrors::Report(use, fmt::format("templates use each other in a cycle: {}{}", cycle, use.text));
        return nullptr;
    }
    auto file = ContentFiles::Get(use.text);
    if (file->missing) {
        const std::string message = fmt::format("no template '{}'; expected the file {}", use.text, file->fileName);
        if (use.file)
            ContentErrors::Report(use, message);
        else
            ContentErrors::Report(file->fileName, 0, message);
        return nullptr;
    }
    if (!file->ok()) {
        ContentErrors::Report(file->fileName, file->errorLine, file->error);
        return nullptr;
    }
    Keep(file);
    _using.push_back(use.text);
    SceneObject* object = Build(file->root, parent, {}, true);
    _using.pop_back();
    return object;
}

void Builder::ApplyKeys(SceneObject& object, const ContentNode& node, Scope scope) {
    if (const ContentNode* name = node.Find("name")) {
        if (name->isScalar())
            object.SetName(name->text);
        else
            ContentErrors::Report(*name, "a name was expected");
    }
    if (const ContentNode* components = node.Find("components")) {
        if (components->isSequence()) {
            for (const auto& component : components->items) AddComponent(object, component, scope);
        } else if (!components->isNull()) {
            ContentErrors::Report(*components, "a list of components (each with a 'type:') was expected");
        }
    }
    if (const ContentNode* children = node.Find("children")) {
        if (children->isSequence()) {
            for (const auto& child : children->items) Build(child, &object.transform(), scope, false);
        } else if (!children->isNull()) {
            ContentErrors::Report(*children, "a list of child objects was expected");
        }
    }
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const ContentNode& key = node.keys[i];
        const std::string& text = key.text;
        if (text == "name" || text == "use" || text == "components" || text == "children") continue;
        if (text == "rect") {
            SetRect(object, node.items[i]);
            continue;
        }
        if (text.find_first_of("/.") != std::string::npos)
            AddOverride(object, key, node.items[i], scope);
        else if (const ObjectField* field = FindObjectField(text))
            _assignments.push_back({Handle<EngineObject>(&object), field, {}, &key, &node.items[i], scope});
        else
            ContentErrors::Report(key, fmt::format("unknown key '{}'; expected {}", text, objectKeys));
    }
}

void Builder::AddComponent(SceneObject& object, const ContentNode& node, Scope scope) {
    const ContentNode* typeName = node.isMapping() ? node.Find("type") : nullptr;
    if (!typeName) {
        ContentErrors::Report(node, "a component was expected: a mapping with a 'type:' and its fields");
        return;
    }
    const Type* type = Types().Find(typeName->text);
    if (!type) {
        ContentErrors::Report(*typeName, fmt::format("no registered type is named '{}'", typeName->text));
        return;
    }
    Component* component = object.AddComponent(*type);
    if (!component) {
        ContentErrors::Report(*typeName, fmt::format("{} is no component that content can add", type->name()));
        return;
    }
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (node.keys[i].text == "type") continue;
        _assignments.push_back(
            {Handle<EngineObject>(component), nullptr, {node.keys[i].text}, &node.keys[i], &node.items[i], scope});
    }
}

void Builder::AddOverride(SceneObject& object, const ContentNode& key, const ContentNode& value, Scope scope) {
    const std::string& text = key.text;
    const auto slash = text.rfind('/');
    SceneObject* target = &object;
    if (slash != std::string::npos) {
        Transform* child = object.transform().Find(std::string_view(text).substr(0, slash));
        if (!child) {
            ContentErrors::Report(key, fmt::format("'{}' has no child '{}'", object.name(), text.substr(0, slash)));
            return;
        }
        target = &child->sceneObject();
    }
    auto parts =
        Split(slash == std::string::npos ? std::string_view(text) : std::string_view(text).substr(slash + 1), '.');
    if (parts.size() == 1) {
        if (parts[0] == "name" && value.isScalar()) {
            target->SetName(value.text);
        } else if (const ObjectField* field = FindObjectField(parts[0])) {
            _assignments.push_back({Handle<EngineObject>(target), field, {}, &key, &value, scope});
        } else {
            ContentErrors::Report(key, fmt::format("'{}' is no field of an object; expected name, active, tag, "
                                                   "layer, position, rotation, scale or Component.field",
                                                   parts[0]));
        }
        return;
    }
    const Type* type = Types().Find(parts[0]);
    if (!type) {
        ContentErrors::Report(key, fmt::format("no registered type is named '{}'", parts[0]));
        return;
    }
    Component* component = FindComponent(*target, *type);
    if (!component) {
        ContentErrors::Report(key, fmt::format("'{}' has no {} component", target->name(), type->name()));
        return;
    }
    parts.erase(parts.begin());
    _assignments.push_back({Handle<EngineObject>(component), nullptr, std::move(parts), &key, &value, scope});
}

void Builder::Finish() {
    auto assignments = std::move(_assignments);
    _assignments.clear();
    for (const auto& assignment : assignments) {
        try {
            Apply(assignment);
        } catch (const Fault& fault) {
            ContentErrors::Report(*assignment.value, fault.what());
        }
    }
}

void Builder::Apply(const Assignment& assignment) {
    EngineObject* target = assignment.target.TryGet();
    if (!target) return;
    const Scope scope = assignment.scope;
    const ContentReader reader([this, scope](const ContentNode& at, std::string_view path, const ValueType& type) {
        return Resolve(at, path, type, scope);
    });
    if (assignment.objectField) {
        bool ok = true;
        const Value value = reader.Read(*assignment.value, assignment.objectField->type, ok);
        if (ok) assignment.objectField->set(static_cast<SceneObject&>(*target), value);
        return;
    }
    const Type* type = TypeOfObject(*target);
    if (!type) return;
    void* self = dynamic_cast<void*>(target);
    Value holder;  // keeps a nested data object while its field is set
    const auto& members = assignment.members;
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        const Member* member = type->FindMember(members[i]);
        if (!member || !member->canRead() || member->valueType.kind != Kind::Object) {
            ContentErrors::Report(*assignment.key, fmt::format("{} has no data object '{}'", type->name(), members[i]));
            return;
        }
        holder = member->get(type->CastTo(self, *member->declaringType));
        if (holder.isNull() || !holder.type()) {
            ContentErrors::Report(*assignment.key, fmt::format("'{}' of {} is empty, so none of its fields can be set",
                                                               members[i], type->name()));
            return;
        }
        type = holder.type();
        self = holder.objectPointer();
    }
    reader.SetField(self, *type, members.back(), *assignment.key, *assignment.value);
}

void Builder::SetFields(void* self, const Type& type, const ContentNode& mapping, Scope scope) const {
    const ContentReader reader([this, scope](const ContentNode& at, std::string_view path, const ValueType& wanted) {
        return Resolve(at, path, wanted, scope);
    });
    reader.SetFields(self, type, mapping);
}

Value Builder::Resolve(const ContentNode& at, std::string_view path, const ValueType& type, Scope scope) const {
    const auto slash = path.rfind('/');
    const auto dot = path.find('.', slash == std::string_view::npos ? 0 : slash + 1);
    const std::string_view objectPath = path.substr(0, dot);
    const std::string_view typeName = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    SceneObject* found = nullptr;
    if (scope.root) {
        if (objectPath.empty()) {
            found = scope.root;
        } else if (Transform* node = scope.root->transform().Find(objectPath)) {
            found = &node->sceneObject();
        }
    } else if (scope.scene) {
        std::vector<SceneObject*> roots;
        if (scope.holder)
            for (Transform* child : scope.holder->children()) roots.push_back(&child->sceneObject());
        else
            roots.assign(scope.scene->roots().begin(), scope.scene->roots().end());
        const auto first = objectPath.find('/');
        const std::string_view rootName = objectPath.substr(0, first);
        for (SceneObject* root : roots) {
            if (root->name() != rootName) continue;
            Transform* node = first == std::string_view::npos ? &root->transform()
                                                              : root->transform().Find(objectPath.substr(first + 1));
            if (node) found = &node->sceneObject();
            break;
        }
    }
    if (!found) {
        ContentErrors::Report(at, fmt::format("no object '{}' here; a path from the {} was expected", objectPath,
                                              scope.root ? "template's root object" : "scene's root objects"));
        return {};
    }
    const Type* wanted = type.type();
    if (!typeName.empty()) {
        wanted = Types().Find(typeName);
        if (!wanted) {
            ContentErrors::Report(at, fmt::format("no registered type is named '{}'", typeName));
            return {};
        }
    } else if (type.element == typeid(SceneObject) || type.kind == Kind::None) {
        return Value(found);
    } else if (type.element == typeid(Transform)) {
        return Value(&found->transform());
    }
    if (!wanted) {
        ContentErrors::Report(at, "this field's object type is not registered");
        return {};
    }
    if (Component* component = FindComponent(*found, *wanted)) return Value(component);
    ContentErrors::Report(at, fmt::format("'{}' has no {} component", found->name(), wanted->name()));
    return {};
}

// Builds new roots into `scene` and gives the active scene back afterwards.
class SceneTarget {
public:
    explicit SceneTarget(Scene& scene) {
        auto& scenes = SceneManager::Instance();
        _previous = scenes.scenes().empty() ? nullptr : &scenes.activeScene();
        scenes.SetActiveScene(scene);
    }
    ~SceneTarget() {
        if (_previous) SceneManager::Instance().SetActiveScene(*_previous);
    }
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

private:
    Scene* _previous;
};

// Nothing when there is no such scene or its file is broken; else whether it was built without a mistake.
std::optional<bool> BuildSceneFile(std::string_view name, Scene& scene, Transform* parent,
                                   const std::function<void(float progress)>& reportProgress) {
    auto file = ContentFiles::Get(fmt::format("scenes/{}", name));
    if (file->missing) {
        ContentErrors::Report(file->fileName, 0, fmt::format("no scene '{}'", name));
        return std::nullopt;
    }
    if (!file->ok()) {
        ContentErrors::Report(file->fileName, file->errorLine, file->error);
        return std::nullopt;
    }
    const int errorsBefore = ContentErrors::count();
    const ContentNode& root = file->root;
    if (!root.isMapping()) {
        ContentErrors::Report(root, "a scene was expected: a mapping with 'objects:'");
        return std::nullopt;
    }
    for (const auto& key : root.keys)
        if (key.text != "objects" && key.text != "renderSettings")
            ContentErrors::Report(key, fmt::format("unknown key '{}'; expected objects or renderSettings", key.text));
    SceneTarget target(scene);
    SceneGraph::Batch batch;
    Builder builder;
    builder.Keep(file);
    if (const ContentNode* objects = root.Find("objects")) {
        if (objects->isSequence()) {
            const auto count = static_cast<float>(objects->items.size());
            for (std::size_t i = 0; i < objects->items.size(); ++i) {
                builder.Build(objects->items[i], parent, {nullptr, &scene, parent}, false);
                if (reportProgress) reportProgress(0.9f * static_cast<float>(i + 1) / count);
            }
        } else if (!objects->isNull())
            ContentErrors::Report(*objects, "a list of objects was expected");
    }
    builder.Finish();
    // The scene's look: the defaults with the fields it gives. A scene built under an object (the check) is read
    // but leaves the look as it is.
    if (const ContentNode* look = root.Find("renderSettings")) {
        const Type* type = TypeOf<RenderSettings>();
        if (look->isMapping() && type) {
            RenderSettings settings;
            builder.SetFields(&settings, *type, *look, {nullptr, &scene, parent});
            if (!parent) RenderSettings::current() = settings;
        } else {
            ContentErrors::Report(*look, "the scene's render settings were expected: a mapping of their fields");
        }
    }
    if (reportProgress) reportProgress(1);
    return ContentErrors::count() == errorsBefore;
}

}  // namespace

namespace SceneContent {

bool BuildScene(std::string_view name, Scene& scene, Transform* parent,
                const std::function<void(float progress)>& reportProgress) {
    return BuildSceneFile(name, scene, parent, reportProgress).value_or(false);
}

bool BuildNamedScene(Scene& scene, const std::function<void(float progress)>& reportProgress) {
    return BuildSceneFile(scene.name(), scene, nullptr, reportProgress).has_value();
}

void Install() {
    SceneManager::Instance().SetSceneBuilder(BuildNamedScene);
    Assets::Instance().UpdateOn(EngineLoop::Instance().frameStarted);
}

SceneObject* Instantiate(std::string_view path, Transform* parent) {
    SceneGraph::Batch batch;
    Builder builder;
    ContentNode use;
    use.kind = ContentNode::Kind::Scalar;
    use.text = std::string(path);
    SceneObject* object = builder.BuildTemplate(use, parent);
    builder.Finish();
    return object;
}

}  // namespace SceneContent

}  // namespace mv8k::engine
