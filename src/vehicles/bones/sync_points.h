#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::vehicles {

// Axes that a sync target follows: axis i (0 x, 1 y, 2 z) is the flag 2 << i.
enum class SyncPointAxis : int32_t { None = 0, X = 2, Y = 4, Z = 8, XYZ = 14 };

// A visual-side transform that follows a physics-side source.
class SyncPointTarget : public engine::SceneBehaviour {
public:
    SyncPointAxis positionAxis() const { return _positionAxis; }
    SyncPointAxis rotationAxis() const { return _rotationAxis; }

    SyncPointAxis _positionAxis = SyncPointAxis::None;
    SyncPointAxis _rotationAxis = SyncPointAxis::None;

    static void Describe(engine::TypeBuilder<SyncPointTarget>& type);
};

// A physics-side transform whose pose its target copies.
class SyncPointSource : public engine::SceneBehaviour {
public:
    engine::Handle<SyncPointTarget> target;

    // False without a target.
    bool SyncTarget();
    static void Describe(engine::TypeBuilder<SyncPointSource>& type);
};

// Copies every source below its root to its target once a frame. It sits on the physics root.
class SyncPointUpdater : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> _root;

    void UpdatePointList();
    void SyncPoints();
    // The sources found again and synced now, between its frames: for a bike put somewhere else, whose look must
    // not follow a frame behind (it may not have started yet).
    void SyncPointsNow() {
        UpdatePointList();
        SyncPoints();
    }
    void OnStart() override { UpdatePointList(); }
    void OnUpdate() override { SyncPoints(); }
    static void Describe(engine::TypeBuilder<SyncPointUpdater>& type);

private:
    std::vector<engine::Handle<SyncPointSource>> _points;
};

namespace SyncPointUtils {
// Links every source below the source root to the same-named target below the target root, names without case.
void ConnectPoints(engine::Transform& sourceRoot, engine::Transform& targetRoot);
// The local position and rotation that put the target at the world pose on the flagged axes, keeping its own on
// the others.
glm::vec3 SyncedLocalPosition(glm::vec3 worldPosition, const engine::Transform& target, SyncPointAxis axes);
glm::quat SyncedLocalRotation(glm::quat worldRotation, const engine::Transform& target, SyncPointAxis axes);
// The new value on the flagged axes, the current one on the others.
glm::vec3 FreezeAxis(glm::vec3 value, glm::vec3 current, SyncPointAxis axes);
}  // namespace SyncPointUtils

}  // namespace mv8k::vehicles
