// What every race level must hold to be raced well: triggers off the layers that the ground ray hits, and each
// checkpoint's trigger around the spot where a bike is put back, or a second crash would go back to the start.
#include <cmath>

#include "app/db/db_list.h"
#include "engine/physics/collider.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/core/level_objects.h"
#include "race/core/race_scene_info.h"
#include "race_flow_mode.h"

namespace mv8k::race {
namespace {

class LevelContentTest : public testing_race::RaceTest {
protected:
    static bool Encloses(const engine::BoxCollider& box, glm::vec3 point) {
        const glm::vec3 local = box.transform().InverseTransformPoint(point) - box.center();
        const glm::vec3 half = box.size() * 0.5f;
        return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
    }
};

TEST_F(LevelContentTest, TriggersStayOffTheGroundLayersAndCheckpointsEncloseTheirRespawnSpots) {
    engine::SceneManager::Instance().SetSceneBuilder(&testing_race::BuildLevelWithTrackPoints);
    const auto& levels = app::DBList::GetItems<RaceSceneInfo>();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        engine::SceneManager::Instance().LoadSceneAsync(level->name());
        Step(2);
        for (auto* collider : LevelObjects::FindAll<engine::Collider>()) {
            if (!collider->isTrigger()) continue;
            const int layer = collider->sceneObject().layer();
            EXPECT_TRUE(layer != 0 && layer != 10) << level->name() << ": " << collider->sceneObject().name();
        }
        auto checkpoints = LevelObjects::FindAll<IRaceCheckpoint>();
        for (IRaceCheckpoint* checkpoint : checkpoints) {
            engine::Transform& point = checkpoint->trackTransform();
            const glm::vec3 spot = RaceCheckpointManager::GetSpawnPoint(point.position());
            std::vector<engine::BoxCollider*> boxes;
            point.sceneObject().GetComponents(boxes);
            bool enclosed = false;
            for (auto* box : boxes) enclosed = enclosed || (box->isTrigger() && Encloses(*box, spot));
            EXPECT_TRUE(enclosed) << level->name() << ": " << point.sceneObject().name();
        }
    }
}

}  // namespace
}  // namespace mv8k::race
