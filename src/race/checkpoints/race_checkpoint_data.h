#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::race {

struct GhostData;

// One track point of the run: the start (0), a checkpoint (1..n) or the finish (n + 1).
class RaceCheckpointData : public foundation::IChangeable {
public:
    engine::Event<> unlocked;
    int32_t index = 0;
    glm::vec3 position{0};
    glm::vec3 respawnPosition{0};  // the start's respawn marker; the point itself for the others
    float normalizedPosition = 0;  // 0 start, 1 finish
    engine::Handle<engine::Transform> levelPoint;
    bool isUnlocked = false;  // entered in this run
    float timeUnlocked = 0;   // s on the stopwatch when last entered

    float trackPosition() const { return position.z; }
    void MarkAsChanged() override { changed(); }
    void MarkAsUnlocked() { unlocked(); }

    static void Describe(engine::TypeBuilder<RaceCheckpointData>& type);
};

// A checkpoint the local racer entered.
class PlayerCheckpointData {
public:
    glm::vec3 position{0};
    float distanceTime = 0;                // s on the stopwatch
    int32_t checkpointId = -1;             // -1 when it is no track point
    std::shared_ptr<GhostData> ghostData;  // frames up to here, filled by the ghost manager
};

}  // namespace mv8k::race
