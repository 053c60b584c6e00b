#include "modes/register_types.h"

#include "engine/core/type_builder.h"

namespace mv8k::modes {

namespace {
constexpr const char* module = "MV8K.Modes";

template <class T>
[[maybe_unused]] auto Add(const char* name) {
    return engine::Types().Add<T>(std::string("MV8K.Modes.") + name, module);
}
}  // namespace

void RegisterTypes() {}

void ResetState() {}

}  // namespace mv8k::modes
