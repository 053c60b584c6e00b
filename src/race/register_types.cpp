#include "race/register_types.h"

#include "engine/core/type_builder.h"

namespace mv8k::race {

namespace {
constexpr const char* module = "MV8K.Race";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}
}  // namespace

void RegisterTypes() {}

void ResetState() {}

}  // namespace mv8k::race
