/*
 * Builds scene objects from content nodes in two phases. Build creates objects, components and
 * children depth first and queues most field values in `_assignments`; names and rects are set on
 * the spot. Finish then applies the queue, so a "$path" value can refer to an object built after
 * the one that holds it. Each assignment carries the scope its paths are resolved in and points at
 * its content nodes, so those nodes must outlive Finish. Mistakes go to ContentErrors and the rest
 * of the content is still built.
 */
#include "engine/assets/internal/scene_builder.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/assets/content_errors.h"
#include "engine/assets/content_reader.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine::internal {

using Kind = Value::Kind;

// A key of the object itself ("active", "position"), read as `type` and set on the object.
struct ObjectField {
    std::string_view name;
    ValueType type;
    // A plain function pointer, so the setters in the table below must be lambdas without
    // captures.
    void (*set)(SceneObject& object, const Value& value);
};

namespace {

// Gives nullptr for a name that is not in the table; both callers then report the key. `name` and
// `rect` are left out because they are handled without an assignment.
const ObjectField* FindObjectField(std::string_view name) {
    // Static because queued assignments keep a pointer to their entry until Finish.
    static const ObjectField fields[] = {
        {"active", {typeid(bool), Kind::Bool}, [](SceneObject& o, const Value& v) { o.SetActive(v.AsBool()); }},
        {"tag", {typeid(std::string), Kind::Text}, [](SceneObject& o, const Value& v) { o.SetTag(v.AsText()); }},
        {"layer",
         {typeid(int), Kind::Int},
         [](SceneObject& o, const Value& v) {
             // Content integers are wider than the layer, so values out of range stop at the
             // nearest limit instead of wrapping: 3000000000 becomes 2147483647.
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
    // The cast gives null when the object has a plain Transform. The kind of transform is chosen
    // when the object is created, so a `rect` key cannot turn one into the other here.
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
    // Applied at once and with a reader that has no resolver, so "$path" values cannot be used
    // inside a rect.
    ContentReader().SetFields(rect, *type, node);
}

// Empty pieces are kept: "Image.color" gives "Image" and "color", "a..b" gives "a", "" and "b",
// and an empty text gives one empty piece. The result therefore has at least one part, which
// AddOverride relies on when it reads parts[0].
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

// typeid on the reference looks at the object's dynamic type, so a component held as a base class
// is still found under its own type. Null when that type is not registered.
const Type* TypeOfObject(const EngineObject& object) {
    return FindTypeOf(typeid(object));
}

// The first match in component order wins, and a component of a derived type counts as a match.
// Components already being destroyed are passed over.
Component* FindComponent(const SceneObject& object, const Type& type) {
    for (Component* component : object.components()) {
        const Type* own = TypeOfObject(*component);
        if (own && own->IsA(type) && !component->isDestroying()) return component;
    }
    return nullptr;
}

}  // namespace

// Null comes back only for a node that is no mapping. If the template named by `use` cannot be
// built, a bare object takes its place, so the node's own keys and children are still read and
// their mistakes reported as well.
SceneObject* SceneBuilder::Build(const ContentNode& node, Transform* parent, PathScope scope, bool ownScope) {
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
    // A template's paths start at its own root, which exists only from here on. Otherwise the
    // caller's scope stays: a node that uses a template resolves its own keys among its
    // surroundings, while the template's values keep the template's scope.
    if (ownScope) scope = {object, nullptr, nullptr};
    ApplyKeys(*object, node, scope);
    return object;
}

SceneObject* SceneBuilder::BuildTemplate(const ContentNode& use, Transform* parent) {
    if (!use.isScalar() || use.text.empty()) {
        ContentErrors::Report(use, "a template path such as templates/ui/Button was expected");
        return nullptr;
    }
    // `_using` holds the templates being built right now, outermost first. If a uses b and b uses
    // a again, the check stops at the second a and reports "a -> b -> a"; without it the recursion
    // would not end.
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
    // Assignments queued while building point into this file's nodes and are read only in Finish,
    // so the file has to be held past this call.
    Keep(file);
    _using.emplace_back(use.text);
    SceneObject* object = Build(file->root, parent, {}, true);
    // Taken off again so that siblings may use the same template; only nesting counts as a cycle.
    _using.pop_back();
    return object;
}

// The order here does not follow the file. Components and children come first because an override
// such as Icon/Image.color looks up its target immediately. It also queues this object's overrides
// behind its children's own values, so the overrides win.
void SceneBuilder::ApplyKeys(SceneObject& object, const ContentNode& node, PathScope scope) {
    if (const ContentNode* name = node.Find("name")) {
        if (name->isScalar())
            object.SetName(std::string(name->text));
        else
            ContentErrors::Report(*name, "a name was expected");
    }
    if (const ContentNode* components = node.Find("components")) {
        if (components->isSequence()) {
            for (const auto& component : components->items()) AddComponent(object, component, scope);
        } else if (!components->isNull()) {
            ContentErrors::Report(*components, "a list of components (each with a 'type:') was expected");
        }
    }
    if (const ContentNode* children = node.Find("children")) {
        if (children->isSequence()) {
            for (const auto& child : children->items()) Build(child, &object.transform(), scope, false);
        } else if (!children->isNull()) {
            ContentErrors::Report(*children, "a list of child objects was expected");
        }
    }
    // keys() and items() run in parallel: the value of keys()[i] is items()[i].
    for (std::size_t i = 0; i < node.keys().size(); ++i) {
        const ContentNode& key = node.keys()[i];
        const std::string_view text = key.text;
        if (text == "name" || text == "use" || text == "components" || text == "children") continue;
        if (text == "rect") {
            SetRect(object, node.items()[i]);
            continue;
        }
        if (text.find_first_of("/.") != std::string::npos)
            AddOverride(object, key, node.items()[i], scope);
        else if (const ObjectField* field = FindObjectField(text))
            _assignments.push_back({Handle<EngineObject>(&object), field, {}, &key, &node.items()[i], scope});
        else
            ContentErrors::Report(key, fmt::format("unknown key '{}'; expected {}", text, objectKeys));
    }
}

void SceneBuilder::AddComponent(SceneObject& object, const ContentNode& node, PathScope scope) {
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
    // The component is created now, so overrides and "$path" values can find it, while its fields
    // wait for Finish.
    Component* component = object.AddComponent(*type);
    if (!component) {
        ContentErrors::Report(*typeName, fmt::format("{} is no component that content can add", type->name()));
        return;
    }
    // Each key becomes a member path of one name and is not split at dots, unlike the keys of an
    // override.
    for (std::size_t i = 0; i < node.keys().size(); ++i) {
        if (node.keys()[i].text == "type") continue;
        _assignments.push_back({Handle<EngineObject>(component),
                                nullptr,
                                {std::string(node.keys()[i].text)},
                                &node.keys()[i],
                                &node.items()[i],
                                scope});
    }
}

// The part before the last slash is a child path, the rest is split at dots. "Icon/Image.color"
// takes child Icon, its Image component and the member path "color"; "Icon/active" sets a field of
// the object Icon itself; "Label.text" stays on this object.
void SceneBuilder::AddOverride(SceneObject& object, const ContentNode& key, const ContentNode& value, PathScope scope) {
    const std::string_view text = key.text;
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
            target->SetName(std::string(value.text));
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
    // Without the type name, what remains is the path of members: "Image.style.color" leaves
    // "style" and "color". At least one name is left, as a single part has returned above, and
    // Apply needs that for members.back().
    parts.erase(parts.begin());
    _assignments.push_back({Handle<EngineObject>(component), nullptr, std::move(parts), &key, &value, scope});
}

// Takes the queue out first, so the list being walked cannot change if applying a value queues
// more. Values are applied in the order they were queued, so of two for the same field the later
// one stays: a template's value comes first, then that of the node using it.
void SceneBuilder::Finish() {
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

void SceneBuilder::Apply(const Assignment& assignment) {
    EngineObject* target = assignment.target.TryGet();
    // The target may be gone by the time Finish runs; its values are then dropped without a
    // report.
    if (!target) return;
    const PathScope scope = assignment.scope;
    const ContentReader reader([this, scope](const ContentNode& at, std::string_view path, const ValueType& type) {
        return Resolve(at, path, type, scope);
    });
    if (assignment.objectField) {
        bool ok = true;
        const Value value = reader.Read(*assignment.value, assignment.objectField->type, ok);
        // The cast holds because assignments with an objectField are queued only with a
        // SceneObject as target.
        if (ok) assignment.objectField->set(static_cast<SceneObject&>(*target), value);
        return;
    }
    const Type* type = TypeOfObject(*target);
    if (!type) return;
    // Gives the address of the complete object, which matches the dynamic type found above. The
    // EngineObject pointer itself may lie at another address when a class has several bases.
    void* self = dynamic_cast<void*>(target);
    Value holder;  // keeps a nested data object while its field is set
    const auto& members = assignment.members;
    // Walks through all names but the last, which is the field to set. For "style", "color" it
    // steps into style once; a single name skips the loop.
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        const Member* member = type->FindMember(members[i]);
        if (!member || !member->canRead() || member->valueType.kind != Kind::Object) {
            ContentErrors::Report(*assignment.key, fmt::format("{} has no data object '{}'", type->name(), members[i]));
            return;
        }
        // The getter expects an instance of the class that declares the member, hence CastTo. It
        // runs before `holder` is replaced, so `self` may still point into the previous holder's
        // object.
        holder = member->get(type->CastTo(self, *member->declaringType));
        if (holder.isNull() || !holder.type()) {
            ContentErrors::Report(*assignment.key, fmt::format("'{}' of {} is empty, so none of its fields can be set",
                                                               members[i], type->name()));
            return;
        }
        // Continues with the type the value itself reports rather than the member's declared one,
        // so the next name is looked up there.
        type = holder.type();
        self = holder.objectPointer();
    }
    reader.SetField(self, *type, members.back(), *assignment.key, *assignment.value);
}

// Sets the fields immediately instead of queueing them, so "$path" values find only objects that
// already exist at the time of the call.
void SceneBuilder::SetFields(void* self, const Type& type, const ContentNode& mapping, PathScope scope) const {
    const ContentReader reader([this, scope](const ContentNode& at, std::string_view path, const ValueType& wanted) {
        return Resolve(at, path, wanted, scope);
    });
    reader.SetFields(self, type, mapping);
}

Value SceneBuilder::Resolve(const ContentNode& at, std::string_view path, const ValueType& type,
                            PathScope scope) const {
    const auto slash = path.rfind('/');
    // The dot is searched after the last slash, so parent names may contain dots.
    // "Panel/Icon.Image" splits into the object "Panel/Icon" and the type "Image"; "v1.2/Icon" has
    // no type name.
    const auto dot = path.find('.', slash == std::string_view::npos ? 0 : slash + 1);
    const std::string_view objectPath = path.substr(0, dot);
    const std::string_view typeName = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    SceneObject* found = nullptr;
    if (scope.root) {
        // An empty object path means the root itself, so ".Image" is the Image component of the
        // template's root.
        if (objectPath.empty()) {
            found = scope.root;
        } else if (Transform* node = scope.root->transform().Find(objectPath)) {
            found = &node->sceneObject();
        }
    } else if (scope.scene) {
        std::vector<SceneObject*> roots;
        // With a holder, its children stand in for the scene's roots and the real roots are not
        // searched.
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
            // Only the first root with the name is tried. If the rest of the path fails under it,
            // a later root of the same name is not searched.
            break;
        }
    }
    if (!found) {
        ContentErrors::Report(at, fmt::format("no object '{}' here; a path from the {} was expected", objectPath,
                                              scope.root ? "template's root object" : "scene's root objects"));
        return {};
    }
    const Type* wanted = type.type();
    // A type named in the path takes precedence over the field's type. Without one, a SceneObject
    // field or a value of no set kind gets the object, a Transform field its transform, and other
    // fields the first component of their type.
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

}  // namespace mv8k::engine::internal
