#pragma once

#include "engine/physics/internal/native.h"

namespace mv8k::engine::internal {

// The dynamics world with hooks around the solver: before it, contacts are filtered, given their materials
// and recorded; after it, their impulses are summed.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(WorldNative& owner);

    // As the library's, but a static collider's box is not worked out again: it changes only where the collider
    // is placed anew, which updates it there. The broadphase sees the same calls' effects in the same order.
    void updateAabbs() override;

protected:
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    WorldNative& _owner;
};

// Decides which collision objects meet at all: layers, ignored pairs and body kinds.
std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter();
// Whether two colliders may touch (layers, ignored pairs, triggers against statics).
bool CollidersMeet(const Collider& a, const Collider& b);
// A sphere and a box of which one is a trigger meet by an exact test of their overlap rather than the library's
// general search with its penetration depth, which the trigger never uses; every other pair as before.
void InstallOverlapTests(WorldNative& world);
// Installs the narrow-phase callbacks of the process; idempotent.
void InstallCallbacks();

}  // namespace mv8k::engine::internal
