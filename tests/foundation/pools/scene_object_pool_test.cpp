/*
 * Follows pooled scene objects from cloning through recycling and reuse to the loss of their pool.
 * A manager bound to a root transform finds the pool for a prototype, and PoolClone takes an
 * instance from it or makes one. PoolUtils::Recycle needs only the instance: it returns true when
 * the instance went back to a pool and false when it was destroyed instead. Free instances are
 * parked under the pool's own transform. Destruction is complete only after EndFrame, so the tests
 * call it before they ask a handle.
 */
#include "foundation/pools/scene_object_pool.h"

#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/core/type.h"
#include "foundation/pools/scene_object_pool_manager.h"
#include "foundation/register_types.h"

namespace mv8k::foundation {
namespace {

using engine::Handle;
using engine::SceneObject;

class SceneObjectPoolTest : public JobsFixture {
protected:
    void SetUp() override {
        JobsFixture::SetUp();
        RegisterTypes();
    }
    // These objects are made while the fixture is constructed, before SetUp runs, so Make may
    // depend only on what the base class constructor has prepared.
    SceneObject& root = Make("pools");
    SceneObject& parent = Make("parent");
    SceneObject& tile = Make("Tile");
};

TEST_F(SceneObjectPoolTest, ARecycledInstanceComesBackUnderItsNewParent) {
    SceneObjectPoolManager manager(root.transform());
    tile.transform().SetLocalPosition({1, 2, 3});
    SceneObject& first = manager.PoolClone(tile, &parent.transform(), true);
    EXPECT_EQ(first.transform().parent(), &parent.transform());
    // The prototype stands at (1, 2, 3), so zero here shows that a new pooled instance is reset
    // and does not copy the prototype's placement.
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(first.transform().localRotation(), glm::quat(1, 0, 0, 0));
    SceneObjectPool* pool = manager.GetPool(tile, false);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->totalCount(), 1);

    first.transform().SetLocalPosition({4, 0, 0});
    EXPECT_TRUE(PoolUtils::Recycle(first));
    EXPECT_FALSE(first.activeSelf());
    // A free instance is inactive and hangs under its pool, so it no longer depends on the parent
    // it was used under.
    EXPECT_EQ(first.transform().parent(), &pool->transform());
    SceneObject& again = manager.PoolClone(tile, &parent.transform(), true);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.transform().localPosition(), glm::vec3(4, 0, 0));  // a reused one keeps its placement
    EXPECT_EQ(pool->totalCount(), 1);
}

TEST_F(SceneObjectPoolTest, APlainCopyIsDestroyedWhenRecycled) {
    SceneObjectPoolManager manager(root.transform());
    SceneObject& copy = manager.PoolClone(tile, &parent.transform(), false);
    // With false, GetPool only looks and gives null when there is no pool; an unpooled clone must
    // not create one as a side effect.
    EXPECT_EQ(manager.GetPool(tile, false), nullptr);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    // The handle is taken before recycling, because the reference must not be used once the object
    // is destroyed.
    Handle<SceneObject> handle(&copy);
    EXPECT_FALSE(PoolUtils::Recycle(copy));
    EndFrame();
    EXPECT_TRUE(handle.isDestroyed());
}

TEST_F(SceneObjectPoolTest, FreeInstancesComeBackLastFreedFirstAndOnlyOnce) {
    SceneObjectPoolManager manager(root.transform());
    SceneObject& a = manager.PoolClone(tile, &parent.transform(), true);
    SceneObject& b = manager.PoolClone(tile, &parent.transform(), true);
    PoolUtils::Recycle(a);
    PoolUtils::Recycle(b);
    // Recycling b again must not enter it twice: the free count stays 2, and the pops below give
    // b, then a, then null.
    PoolUtils::Recycle(b);
    SceneObjectPool& pool = *manager.GetPool(tile, false);
    EXPECT_EQ(pool.freeCount(), 2u);
    EXPECT_EQ(pool.Pop(&parent.transform(), false), &b);
    EXPECT_EQ(pool.Pop(&parent.transform(), false), &a);
    // Pop does not create instances. With both out again it returns null, and the total stays 2.
    EXPECT_EQ(pool.Pop(&parent.transform(), false), nullptr);
    EXPECT_EQ(pool.totalCount(), 2);
}

TEST_F(SceneObjectPoolTest, APopWithoutAParentStaysUnderThePool) {
    SceneObjectPoolManager manager(root.transform());
    SceneObjectPool& pool = manager.CreatePool(tile);
    pool.FillElements(1, true);
    SceneObject* instance = pool.Pop(nullptr, false);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &pool.transform());
    ASSERT_EQ(errors.size(), 1u);
    // A search from the end that starts at position 0 can match only at the very start, so this
    // compares the prefix and leaves the rest of the message open.
    EXPECT_EQ(errors[0].rfind("No parent for ", 0), 0u) << errors[0];
}

TEST_F(SceneObjectPoolTest, NewPoolsAreInactiveAndFoundAgainByAManager) {
    SceneObjectPoolManager manager(root.transform());
    SceneObjectPool& pool = manager.CreatePool(tile);
    EXPECT_EQ(pool.sceneObject().name(), "@LocalPool#Tile");
    EXPECT_FALSE(pool.sceneObject().activeSelf());
    EXPECT_EQ(pool.transform().parent(), &root.transform());
    SceneObjectPool& later = manager.CreatePool(tile);
    SceneObject& other = Make("Other");
    SceneObjectPool& third = manager.CreatePool(other);

    // This manager is given nothing but the root, so it has to find the pools already standing
    // under it. Of the two pools for tile, the later one wins.
    SceneObjectPoolManager found(root.transform());
    EXPECT_EQ(found.GetPool(tile, false), &later);
    EXPECT_EQ(found.GetPool(other, false), &third);
}

TEST_F(SceneObjectPoolTest, FillingMakesFreeInstancesAtOnceOrOneAFrame) {
    SceneObjectPoolManager manager(root.transform());
    SceneObjectPool& local = manager.CreatePool(tile);
    local.FillElements(3, true);
    EXPECT_EQ(local.freeCount(), 3u);
    EXPECT_EQ(local.transform().childCount(), 3u);
    // Added with false, the object counts as belonging to the pool but not as free: the total goes
    // from 3 to 4 while the free count stays 3.
    local.AddToPool(Make("adopted"), false);
    EXPECT_EQ(local.totalCount(), 4);
    EXPECT_EQ(local.freeCount(), 3u);

    // A routine needs an active object: a pool made without a manager stays active.
    SceneObjectPool& filler = SceneObjectPool::CreateLocalPool(tile);
    filler.FillElements(3, false);
    // The first instance is made inside the call and one more on each step, so two steps bring the
    // count to 3.
    EXPECT_EQ(filler.freeCount(), 1u);
    Step(2);
    EXPECT_EQ(filler.freeCount(), 3u);
    // Further steps must add nothing: the filling routine ends at the requested number.
    Step(2);
    EXPECT_EQ(filler.totalCount(), 3);
}

TEST_F(SceneObjectPoolTest, ClearingTheCacheDestroysOnlyTheFreeInstances) {
    SceneObjectPoolManager manager(root.transform());
    SceneObject& out = manager.PoolClone(tile, &parent.transform(), true);
    SceneObjectPool& pool = *manager.GetPool(tile, false);
    pool.FillElements(2, true);
    pool.ClearCache();
    EXPECT_EQ(pool.freeCount(), 0u);
    // The children are gone before EndFrame, so the pool's transform is already empty when
    // ClearCache returns.
    EXPECT_EQ(pool.transform().childCount(), 0u);
    EndFrame();
    EXPECT_TRUE(Handle<SceneObject>(&out).isAlive());
    // One instance is out and two were filled. The total keeps counting the two destroyed ones, so
    // it must not be read as the number of living instances.
    EXPECT_EQ(pool.totalCount(), 3);
    EXPECT_TRUE(PoolUtils::Recycle(out));
}

TEST_F(SceneObjectPoolTest, AnInstanceOfADestroyedPoolIsDestroyed) {
    SceneObjectPoolManager manager(root.transform());
    SceneObject& out = manager.PoolClone(tile, &parent.transform(), true);
    // The instance hangs under parent, not under the pool, so it outlives the pool and still has
    // to be recycled without it.
    engine::ObjectStore::Instance().Destroy(manager.GetPool(tile, false)->sceneObject());
    EndFrame();
    EXPECT_EQ(manager.GetPool(tile, false), nullptr);
    Handle<SceneObject> handle(&out);
    EXPECT_FALSE(PoolUtils::Recycle(out));
    EndFrame();
    EXPECT_TRUE(handle.isDestroyed());
}

TEST_F(SceneObjectPoolTest, ThePoolTypesAreRegistered) {
    for (const char* name : {"SceneObjectPool", "SceneObjectPoolComponent", "EditorSceneObjectMarker"}) {
        const engine::Type* type = engine::Types().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->module(), "Velmora.Utils");
    }
    EXPECT_NE(engine::Types().Find("SceneObjectPool")->FindMember("startCount"), nullptr);
}

}  // namespace
}  // namespace mv8k::foundation
