/*
 * Keeps handles to the registered animation components and steps the live, enabled ones. Update
 * runs the Animation list before the Animator list. There is no removal call, because dead handles
 * are dropped at the start of each pass.
 */
#include "engine/anim/animation_system.h"

#include <exception>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace mv8k::engine {

namespace {

template <class T, class F>
void ForEachLive(std::vector<Handle<T>>& list, F&& step) {
    std::erase_if(list, [](const Handle<T>& handle) { return !handle.isAlive(); });
    // Those added during the pass are appended and wait for the next; nothing leaves the list during it.
    const std::size_t count = list.size();
    // Goes by index because a step may add a component and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        T* live = list[i].TryGet();
        if (!live || live->isDestroying() || !live->isActiveAndEnabled()) continue;
        try {
            // A throwing component is logged and the rest still run.
            step(*live);
        } catch (const std::exception& fault) {
            Log::Fault("animation", fault, live);
        }
    }
}

}  // namespace

void AnimationSystem::Update(float deltaTime) {
    ForEachLive(_animations, [&](Animation& animation) { animation.Step(deltaTime); });
    ForEachLive(_animators, [&](Animator& animator) { animator.Update(deltaTime); });
}

void AnimationSystem::Add(Animation& animation) {
    _animations.emplace_back(&animation);
}

void AnimationSystem::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

}  // namespace mv8k::engine
