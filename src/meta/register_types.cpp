#include "meta/register_types.h"

#include "engine/core/type_builder.h"

namespace mv8k::meta {

namespace {
constexpr const char* module = "MV8K.Meta";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Meta.") + name, module);
}
}  // namespace

void RegisterTypes() {}

void ResetState() {}

}  // namespace mv8k::meta
