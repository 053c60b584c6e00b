#include "race/register_types.h"

#include "engine/core/type_builder.h"
#include "race/ghosts/ghost_manager.h"
#include "race/objects/camera_area.h"
#include "race/objects/levels_content_check.h"
#include "race/objects/register_object_types.h"

namespace mv8k::race {

namespace {
constexpr const char* module = "MV8K.Race";

template <class T>
[[maybe_unused]] void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}

void RegisterGhostTypes() {
    Add<GhostManager>("GhostManager");
}
}  // namespace

void RegisterTypes() {
    RegisterGhostTypes();
    RegisterObjectTypes();
    AddLevelContentChecks();
}

void ResetState() {
    CameraArea::current().clear();
}

}  // namespace mv8k::race
