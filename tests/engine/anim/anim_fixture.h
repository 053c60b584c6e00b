/*
 * Gives the animation tests a shared start and end. SetUp registers the animation types, and
 * TearDown empties the engine's global state, so objects and types made in one test are gone
 * before the next.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/register_animation_types.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

class AnimFixture : public testing::Test {
protected:
    void SetUp() override { RegisterAnimationTypes(); }
    void TearDown() override {
        SceneManager::Reset();
        ObjectStore::Reset();
        SceneGraph::Reset();
        AnimationSystem::Reset();
        TypeRegistry::Reset();
        // A test's sink may capture its locals by reference, so it must not outlive the test.
        Log::SetSink({});
    }

    // A clip that moves `path` along x from `from` to `to` over `seconds`.
    AnimationClip& Slide(std::string name, std::string path, float from, float to, float seconds = 1,
                         WrapMode wrap = WrapMode::Once) {
        auto& clip = ObjectStore::Instance().New<AnimationClip>();
        clip.SetName(std::move(name));
        clip.wrapMode = wrap;
        // Two keys, (0, from) and (seconds, to), so the clip's length equals `seconds`.
        clip.SetCurve(std::move(path), "", "localPosition.x", AnimationCurve::Linear(0, from, seconds, to));
        return clip;
    }
};

}  // namespace mv8k::engine
