#pragma once

#include <string>

namespace mv8k::binding {

class MemberDelegateBase;

// The reason why a delegate written in content does not resolve, with the members it could name; empty when
// it resolves or names nothing.
std::string CheckDelegate(const MemberDelegateBase& delegate);

// The content check "bindings": builds every template and scene without running a hook and resolves each
// delegate written in them, reporting a member that is not there with its file and line.
void CheckBindings();

}  // namespace mv8k::binding
