#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::race {

// A trigger box over a stretch of track that pins the race camera's height and keeps it out to the side.
// Its influence fades in over 1 s while something is inside and out over 1 s after it leaves.
class CameraArea : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    float y = 0;   // height in the box's own coordinates, with useY
    float z = 0;   // a depth in the box, for the editor only
    float x = 15;  // m, the least world x of the camera, with useX
    bool useX = true;
    bool useY = false;
    bool useZ = false;
    // m; offered through MinDistance, MaxDistance and LagLimit, which the camera does not read.
    float minDistance = 4;
    float maxDistance = 11;
    float lagLimit = 0;

    // The weight of this area, 0 to 1.
    float time() const { return _time; }

    // The camera position adjusted by every area in effect, in the order they were entered.
    static glm::vec3 Check(glm::vec3 pos);
    glm::vec3 check(glm::vec3 position) const;
    static float MinDistance();
    static float MaxDistance();
    static float LagLimit();
    // The areas in effect; emptied with the engine.
    static std::vector<engine::Handle<CameraArea>>& current();

    void OnCreated() override;
    void OnFixedStep() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CameraArea>& type);

private:
    static CameraArea* First();
    void Leave();

    float _time = 0;
    float _mult = 0;  // +1 fading in after an entry, -1 fading out after an exit
};

}  // namespace mv8k::race
