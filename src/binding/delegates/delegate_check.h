#pragma once

#include <functional>

#include "engine/core/type.h"
#include "engine/core/value.h"

namespace mv8k::engine {
class SceneObject;
}  // namespace mv8k::engine

namespace mv8k::binding {

class MemberDelegateBase;

// Every delegate held by the components of a tree (in lists and records too, inactive objects included).
void ForEachDelegate(const engine::SceneObject& root, const std::function<void(const MemberDelegateBase&)>& visit);

// The reason why a delegate written in content does not resolve, with the members it could name; empty when
// it resolves or names nothing.
std::string CheckDelegate(const MemberDelegateBase& delegate);

// The content check "bindings": builds every template and scene without running a hook and resolves each
// delegate written in them, reporting a member that is not there with its file and line.
void CheckBindings();

}  // namespace mv8k::binding
