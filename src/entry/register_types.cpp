#include "entry/register_types.h"

#include "engine/core/type_builder.h"

namespace mv8k::entry {

namespace {
constexpr const char* module = "MV8K.Entry";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Entry.") + name, module);
}
}  // namespace

void RegisterTypes() {}

void ResetState() {}

}  // namespace mv8k::entry
