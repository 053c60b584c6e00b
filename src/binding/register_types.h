#pragma once

namespace mv8k::binding {

// Registers every binding type that content names (sources, receivers, translators, models, table rows),
// the short text form of delegates in content and the content check of bindings. Call it after each
// ResetEngine, which takes content checks away.
void RegisterTypes();
// Forgets the binding's process-wide state: the property accesses resolved so far.
void ResetState();

}  // namespace mv8k::binding
