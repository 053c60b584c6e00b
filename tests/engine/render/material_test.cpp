/*
 * Checks that asking a renderer for its own material copies the shared one once, and that the copy
 * is destroyed along with the renderer while the shared material lives on.
 */
#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/register_types.h"
#include "engine/render/renderer.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
namespace {

class MaterialTest : public testing::Test {
protected:
    void SetUp() override { RegisterTypes(); }
    void TearDown() override { ResetEngine(); }
};

TEST_F(MaterialTest, ARendererGetsACopyOfItsOwnThatGoesWithIt) {
    auto& shared = ObjectStore::Instance().New<Material>();
    shared.color = {0, 1, 0, 1};
    shared.textureScale = {2, 2};
    auto& object = SceneObject::Create("crate");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(&shared);
    auto& other = SceneObject::Create("other").AddComponent<MeshRenderer>();
    other.SetSharedMaterial(&shared);

    // This first call makes the copy, so values set on the shared material beforehand carry over
    // and later changes to the copy stay out of it.
    Material& own = renderer.material();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(&renderer.material(), &own) << "one copy, made once";
    EXPECT_EQ(own.textureScale, glm::vec2(2, 2));
    own.textureOffset = {0.5f, 0};
    EXPECT_EQ(shared.textureOffset, glm::vec2(0, 0));
    EXPECT_EQ(other.sharedMaterial().TryGet(), &shared);

    // The handle is taken while the copy is alive, because the reference must not be used once the
    // object is destroyed.
    const Handle<Material> copy = &own;
    ObjectStore::Instance().DestroyImmediate(object);
    ObjectStore::Instance().ProcessDestroys(0);
    EXPECT_TRUE(copy.isDestroyed());
    EXPECT_TRUE(Handle<Material>(&shared).isAlive());
}

}  // namespace
}  // namespace mv8k::engine
