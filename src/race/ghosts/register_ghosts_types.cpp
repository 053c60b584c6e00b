/*
 * Registers GhostManager and GhostLook with the type registration, each under its own class name.
 */
#include "race/ghosts/ghost_look.h"
#include "race/ghosts/ghost_manager.h"
#include "race/register_feature_types.h"

namespace mv8k::race {

void RegisterGhostsTypes() {
    using namespace registration;
    Add<GhostManager>("GhostManager");
    Add<GhostLook>("GhostLook");
}

}  // namespace mv8k::race
