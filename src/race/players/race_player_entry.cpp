/*
 * Reads, moves and clears the engine objects behind one racer's record. They are held by handle
 * and may vanish before the record does, so the position methods look the physics root up on each
 * call.
 */
#include "race/players/race_player_entry.h"

#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "race/checkpoints/race_checkpoint_data.h"
#include "vehicles/body/moto.h"
#include "vehicles/bones/sync_points.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::race {

glm::vec3 RacePlayerEntry::GetVehiclePosition() const {
    const engine::Transform* root = vehiclePhysicsRoot.TryGet();
    // Zero also stands for a bike that is not there, so a caller cannot tell it from one at the
    // origin.
    return root ? root->position() : glm::vec3(0);
}

void RacePlayerEntry::SetVehiclePosition(glm::vec3 position) {
    engine::Transform* root = vehiclePhysicsRoot.TryGet();
    if (!root) return;
    root->SetPosition(position);
    // The bike's look goes with it in the same frame: a run that goes on from a checkpoint starts recording there.
    if (auto* updater = root->GetComponent<vehicles::SyncPointUpdater>()) updater->SyncPointsNow();
}

// Empties the handles without destroying what they point to. The id, alive flag, checkpoint,
// rewards and progress stay as they are.
void RacePlayerEntry::ResetObjects() {
    playerRoot.Reset();
    vehiclePhysicsRoot.Reset();
    vehicleVisualRoot.Reset();
    moto.Reset();
    motoDynamic.Reset();
    motoRiderBody.Reset();
    riderIk.Reset();
    ragdoll.Reset();
}

void RacePlayerEntry::Describe(engine::TypeBuilder<RacePlayerEntry>& type) {
    type.Base<foundation::IChangeable>()
        .Field("id", &RacePlayerEntry::id)
        .Field("isAlive", &RacePlayerEntry::isAlive)
        .Field("normalizedPosition", &RacePlayerEntry::normalizedPosition)
        .Field("isLocalPlayer", &RacePlayerEntry::isLocalPlayer);
}

}  // namespace mv8k::race
