/*
 * Finds the delegates held by built templates and scenes and reports those that do not resolve.
 * CheckBindings goes through the content files, and BuildAndWalk builds each one in a temporary
 * scene. WalkTree then visits the components, while WalkFields and WalkValue call each other to
 * descend through fields, lists, records and data objects. Every delegate found goes through the
 * visitor to Report, which gets the reason from CheckDelegate and files it under the place the
 * delegate was read from.
 */
#include "binding/delegates/delegate_check.h"

#include <fmt/format.h>

#include "binding/delegates/binding_record.h"
#include "binding/delegates/event_delegate.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::binding {

using engine::Member;
using engine::MemberKind;
using engine::Value;
using engine::ValueType;
using Visit = std::function<void(const MemberDelegateBase&)>;

namespace {

constexpr int maxDepth = 6;  // data objects inside data objects; deeper ones hold no settings of a screen

// True means that the declared type is D and the value is dealt with, even if nothing in it
// converted to a delegate and nothing was visited. It is the declared type that decides, not the
// value.
template <class D>
bool VisitAs(const Value& value, const ValueType& type, const Visit& visit) {
    if (type.element != typeid(D)) return false;
    const auto visitOne = [&](const Value& one) {
        if (auto delegate = engine::FromValue<D>(one)) visit(*delegate);
    };
    if (type.kind == Value::Kind::List && value.kind() == Value::Kind::List) {
        for (const Value& item : value.AsList()) visitOne(item);
    } else {
        visitOne(value);
    }
    return true;
}

void WalkFields(const engine::Type& type, void* self, const Visit& visit, int depth);

void WalkValue(const Value& value, const ValueType& type, const Visit& visit, int depth) {
    // Each list entry, record field and data object adds one to the depth, so objects that refer
    // to each other in a circle come to an end too: values at depth 6 are still looked at, those
    // at 7 are not.
    if (depth > maxDepth) return;
    if (VisitAs<PropertyDelegate>(value, type, visit) || VisitAs<EventDelegate>(value, type, visit) ||
        VisitAs<MessageDelegate>(value, type, visit))
        return;
    if (type.kind == Value::Kind::List && value.kind() == Value::Kind::List) {
        // Makes up the declared type of a single entry. A registered class counts as an object, so
        // that an entry in record form is opened below; an enum or an unregistered type gets None
        // and is not.
        const engine::Type* element = type.type();
        const ValueType item{type.element, element && !element->isEnum() ? Value::Kind::Object : Value::Kind::None,
                             type.element};
        for (const Value& entry : value.AsList()) WalkValue(entry, item, visit, depth + 1);
        return;
    }
    const engine::Type* declared = type.type();
    if (type.kind == Value::Kind::Object && value.kind() == Value::Kind::List && declared) {
        // A record in its list form: its fields in order.
        const auto fields = detail::RecordFields(*declared);
        const auto& list = value.AsList();
        // Values and fields are paired by position, in the order RecordToValue wrote them. The
        // double bound stops at the shorter side when the lengths differ.
        for (std::size_t i = 0; i < fields.size() && i < list.size(); ++i)
            WalkValue(list[i], fields[i]->valueType, visit, depth + 1);
        return;
    }
    // A value that carries an engine object is not entered. Components of the tree get their turn
    // in WalkTree, and following references would visit them again or lead out of the tree.
    if (value.kind() == Value::Kind::Object && !value.engineObject().isAssigned() && value.type())
        WalkFields(*value.type(), value.objectPointer(), visit, depth + 1);
}

void WalkFields(const engine::Type& type, void* self, const Visit& visit, int depth) {
    for (const Member& member : type.ownMembers())
        if (member.kind == MemberKind::Field && !member.isStatic && member.canRead())
            WalkValue(member.get(self), member.valueType, visit, depth);
    // Bases keep the same depth, since they are parts of the same object. The pointer is cast for
    // each base, and a base that the cast cannot reach is skipped.
    for (const engine::Type* base : type.bases())
        if (void* viewed = type.CastTo(self, *base)) WalkFields(*base, viewed, visit, depth);
}

void WalkTree(const engine::SceneObject& object, const Visit& visit) {
    for (engine::Component* component : object.components()) {
        const engine::Type* type = engine::FindTypeOf(typeid(*component));
        // dynamic_cast to void* gives the address of the complete object, which is what the type
        // found through typeid describes; the Component part may lie at another address. An
        // unregistered component type is passed over.
        if (type) WalkFields(*type, dynamic_cast<void*>(component), visit, 0);
    }
    for (engine::Transform* child : object.transform().children()) WalkTree(child->sceneObject(), visit);
}

std::string Names(const engine::Type& type, MemberKind kind) {
    std::string names;
    std::vector<const engine::Type*> pending{&type};
    // The loop runs by index because push_back may move the elements of `pending` while it is
    // being walked. Bases are appended at the end, so the names of the type itself come before
    // inherited ones.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (const Member& member : pending[i]->ownMembers()) {
            // Fields are listed along with properties, while events and methods are listed alone.
            const bool fits = kind == MemberKind::Property
                                  ? member.kind == MemberKind::Property || member.kind == MemberKind::Field
                                  : member.kind == kind;
            if (fits && names.find(member.name) == std::string::npos)
                names += names.empty() ? member.name : ", " + member.name;
        }
        for (const engine::Type* base : pending[i]->bases()) pending.push_back(base);
    }
    return names.empty() ? "none" : names;
}

std::string Unresolved(const MemberDelegateBase& delegate, std::string error, MemberKind kind) {
    const engine::Type* type = delegate.GetTargetType();
    // Without a target type or a member name there is nothing to choose from, so the error stays
    // as it is.
    if (!type || delegate.GetMemberName().empty()) return error;
    return fmt::format("{}; expected one of: {}", error, Names(*type, kind));
}

// Scenes and templates are built under an inactive holder, so no hook runs, and dropped afterwards.
template <class Build>
void BuildAndWalk(Build&& build, const Visit& visit) {
    auto& scenes = engine::SceneManager::Instance();
    engine::Scene& scene = scenes.CreateScene("BindingCheck");
    // The holder is created without naming a scene, so the check scene is made active just for
    // that call. The earlier scene has to be noted before the switch to be restored after it.
    engine::Scene* previous = &scenes.activeScene();
    scenes.SetActiveScene(scene);
    engine::SceneObject& holder = engine::SceneObject::Create("BindingCheck");
    holder.SetActive(false);
    scenes.SetActiveScene(*previous);
    {
        // Lives only for this block. The walk comes after it, so the reports on delegates do not
        // end up in this collector.
        engine::ContentErrors::Collector quiet;  // the engine's own checks report what building finds
        build(scene, holder.transform());
    }
    WalkTree(holder, visit);
    scenes.UnloadScene(scene);
    engine::ObjectStore::Instance().Collect();
}

void Report(const MemberDelegateBase& delegate) {
    // Without a file there is no place to report against; ReadDelegate notes the place when it
    // reads a delegate's text.
    if (delegate.place().file.empty()) return;
    std::string error = CheckDelegate(delegate);
    if (!error.empty()) engine::ContentErrors::Report(delegate.place().file, delegate.place().line, std::move(error));
}

}  // namespace

std::string CheckDelegate(const MemberDelegateBase& delegate) {
    if (delegate.IsEmpty()) return {};
    std::string error;
    engine::Handle<engine::EngineObject> target;
    if (const auto* event = dynamic_cast<const EventDelegate*>(&delegate)) {
        if (event->CheckInitialization(false, &error)) return {};
        return Unresolved(delegate, std::move(error), MemberKind::Event);
    }
    if (const auto* message = dynamic_cast<const MessageDelegate*>(&delegate)) {
        // Callers choose the count when they call (none, or one value), so any count fits unless one is written.
        if (!delegate.TryGetMemberInfo(target, false, &error)) {
            // "Buy" and "Buy(0)" both leave a count of 0, so with 0 a method of that name is
            // enough, whatever its parameters. "Buy(2)" with only a one-parameter form gets the
            // message about parameters, and an unknown name gets the list of methods.
            const engine::Type* type = delegate.GetTargetType();
            const bool anyCount = message->GetArgsCount() == 0 && type && !delegate.GetMemberName().empty() &&
                                  !type->FindMethods(delegate.GetMemberName()).empty();
            if (anyCount) return {};
            if (type && !type->FindMethods(delegate.GetMemberName()).empty())
                return fmt::format("{} of {} has no form with {} parameters", delegate.GetMemberName(), type->name(),
                                   message->GetArgsCount());
            return Unresolved(delegate, std::move(error), MemberKind::Method);
        }
        return {};
    }
    // What is neither an event nor a message is checked as a property.
    if (delegate.TryGetMemberInfo(target, false, &error)) return {};
    return Unresolved(delegate, std::move(error), MemberKind::Property);
}

void CheckBindings() {
    const Visit visit = [](const MemberDelegateBase& delegate) { Report(delegate); };
    for (const auto& path : engine::ContentFiles::List("templates")) {
        // Files that are not ok are left out here and in the loops below, so nothing is built from
        // them.
        if (!engine::ContentFiles::Get(path)->ok()) continue;
        BuildAndWalk(
            [&](engine::Scene&, engine::Transform& holder) { engine::SceneContent::Instantiate(path, &holder); },
            visit);
    }
    // The forms of the database are templates too (RECORD@Template).
    for (const auto& path : engine::ContentFiles::List("db")) {
        if (!path.ends_with("@Template") || !engine::ContentFiles::Get(path)->ok()) continue;
        BuildAndWalk(
            [&](engine::Scene&, engine::Transform& holder) { engine::SceneContent::Instantiate(path, &holder); },
            visit);
    }
    for (const auto& path : engine::ContentFiles::List("scenes")) {
        if (!engine::ContentFiles::Get(path)->ok()) continue;
        // Cuts the folder off by its length: "scenes/Main" gives "Main", the form in which
        // BuildScene is given the name.
        const std::string name = path.substr(std::string_view("scenes/").size());
        BuildAndWalk([&](engine::Scene& scene,
                         engine::Transform& holder) { engine::SceneContent::BuildScene(name, scene, &holder); },
                     visit);
    }
}

}  // namespace mv8k::binding
