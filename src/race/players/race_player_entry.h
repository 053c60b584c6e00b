#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/transform.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::engine {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine
namespace mv8k::vehicles {
class CharacterRagdoll;
class Moto;
class MotoDynamic;
class RiderIK;
}  // namespace mv8k::vehicles

namespace mv8k::race {

class PlayerCheckpointData;

// One racer of the race: the local one or a ghost opponent.
class RacePlayerEntry : public server::EntryBase {
public:
    int32_t id = 0;
    engine::Handle<engine::Transform> playerRoot;  // "Player_{id}"
    engine::Handle<engine::Transform> vehiclePhysicsRoot;
    engine::Handle<engine::Transform> vehicleVisualRoot;
    engine::Handle<vehicles::Moto> moto;
    engine::Handle<vehicles::MotoDynamic> motoDynamic;
    engine::Handle<engine::Rigidbody> motoRiderBody;
    engine::Handle<vehicles::RiderIK> riderIk;
    engine::Handle<vehicles::CharacterRagdoll> ragdoll;  // inactive until a crash
    bool isAlive = false;
    std::shared_ptr<PlayerCheckpointData> lastCheckpoint;  // entered in this run
    std::vector<int32_t> collectedRewardPoints;
    float normalizedPosition = 0;  // 0 start, 1 finish; kept from the crash on
    bool isLocalPlayer = false;

    glm::vec3 GetVehiclePosition() const;
    void SetVehiclePosition(glm::vec3 position);
    void ResetObjects();

    static void Describe(engine::TypeBuilder<RacePlayerEntry>& type);
};

}  // namespace mv8k::race
