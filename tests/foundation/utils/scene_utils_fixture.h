#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::foundation {

// A clean scene for each test, and the end of a frame on demand.
class SceneUtilsTest : public testing::Test {
protected:
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::ObjectStore::Reset();
        engine::SceneGraph::Reset();
        engine::TypeRegistry::Reset();
        engine::Log::Reset();
    }
    static void EndFrame() {
        engine::ObjectStore::Instance().ProcessDestroys(0);
        engine::ObjectStore::Instance().Collect();
    }
    static engine::SceneObject& Make(std::string name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    }
};

}  // namespace mv8k::foundation
