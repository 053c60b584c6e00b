#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace mv8k::vehicles {

// One variation of an idle state and its chance.
struct ValueData {
    int32_t value = 0;
    float weight = 0;
    static void Describe(engine::TypeBuilder<ValueData>& type);
};

// Gives an idle state its random variations: one variation, then a random number of default passes.
class AnimationRandomInteger : public engine::AnimatorStateBehaviour {
public:
    int32_t defaultValue = 0;
    std::vector<std::shared_ptr<ValueData>> values;
    int32_t minLoops = 0;
    int32_t maxLoops = 0;  // excluded
    std::string valueName = "IdleIndex";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
    int32_t loops() const { return _loops; }
    static void Describe(engine::TypeBuilder<AnimationRandomInteger>& type);

private:
    int32_t _loops = 0;
};

}  // namespace mv8k::vehicles
