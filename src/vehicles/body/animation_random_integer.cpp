/*
 * Each entry into the state writes one animator integer. While default passes remain it is the
 * default value; otherwise a weighted random pick is written and the next number of default passes
 * is drawn.
 */
#include "vehicles/body/animation_random_integer.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"

namespace mv8k::vehicles {

void ValueData::Describe(engine::TypeBuilder<ValueData>& type) {
    type.Field("value", &ValueData::value).Field("weight", &ValueData::weight);
}

void AnimationRandomInteger::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
    if (_loops > 0) {
        --_loops;
        animator.SetInteger(valueName, defaultValue);
        return;
    }
    auto& random = engine::Scene::RandomOf(animator.sceneObject());
    // Bounds 2 and 5 give 2, 3 or 4 passes; equal or reversed bounds give minLoops without a draw.
    _loops = minLoops >= maxLoops ? minLoops : random.Range(minLoops, maxLoops);
    float total = 0;
    for (const auto& entry : values)
        if (entry && entry->weight > 0) total += entry->weight;
    // The integer keeps its last value here, but the new pass count stands.
    if (total <= 0) return;
    float pick = random.Range(0.0f, total);
    for (const auto& entry : values) {
        if (!entry || entry->weight <= 0) continue;
        // With weights 1 and 3, a pick of 2.5 skips the first, drops to 1.5 and takes the second.
        if (pick < entry->weight) return animator.SetInteger(valueName, entry->value);
        pick -= entry->weight;
    }
    // Catches a pick that rounding, or a draw equal to the total, carries past the last entry.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it && (*it)->weight > 0) return animator.SetInteger(valueName, (*it)->value);
}

void AnimationRandomInteger::Describe(engine::TypeBuilder<AnimationRandomInteger>& type) {
    type.Field("defaultValue", &AnimationRandomInteger::defaultValue)
        .Field("values", &AnimationRandomInteger::values)
        .Field("minLoops", &AnimationRandomInteger::minLoops)
        .Field("maxLoops", &AnimationRandomInteger::maxLoops)
        .Field("valueName", &AnimationRandomInteger::valueName);
}

}  // namespace mv8k::vehicles
