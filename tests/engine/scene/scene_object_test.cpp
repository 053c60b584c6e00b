/*
 * Checks objects, components, handles and transforms without the engine loop: tests call
 * SceneGraph's Update to run a frame's hooks and EndFrame to carry out pending destroys. Probes
 * write to one file-wide journal, which the tests compare with the exact order of hooks. The
 * object store, scene graph and scene manager are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include "engine/scene/scene_object.h"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace mv8k::engine {
namespace {

std::vector<std::string> journal;

struct ObjectProbe : SceneBehaviour {
    void OnCreated() override { journal.push_back(name() + ".created"); }
    void OnEnabled() override { journal.push_back(name() + ".enabled"); }
    void OnStart() override { journal.push_back(name() + ".start"); }
    void OnUpdate() override { journal.push_back(name() + ".update"); }
    void OnDisabled() override { journal.push_back(name() + ".disabled"); }
    void OnDestroyed() override { journal.push_back(name() + ".destroyed"); }
};

// During its update, does to the others what the test asks.
struct Meddler : SceneBehaviour {
    std::function<void()> act;
    void OnUpdate() override {
        journal.push_back(name() + ".update");
        // Takes the action out before calling it, so it runs once, later updates only log, and the
        // callable stays alive through its own call.
        if (act) std::exchange(act, nullptr)();
    }
};

// Two interfaces beside the component base, so that each sits at its own place inside the object.
struct ISized {
    virtual ~ISized() = default;
    virtual int size() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    virtual std::string label() const = 0;
};
// A pointer to the component cannot be reinterpreted as either interface; finding one needs a real
// cast that shifts the address.
struct Both : SceneBehaviour, ISized, INamed {
    int size() const override { return 7; }
    std::string label() const override { return "both"; }
};
struct SizedOnly : Component, ISized {
    int size() const override { return 3; }
};

struct Faulty : SceneBehaviour {
    void OnUpdate() override { ThrowFault("broken"); }
};

class SceneObjectTest : public testing::Test {
protected:
    void TearDown() override {
        SceneManager::Reset();
        ObjectStore::Reset();
        SceneGraph::Reset();
        // Comes after the resets so that entries from hooks run during them do not leak into the
        // next test.
        journal.clear();
    }
    // On an active object the created and enabled hooks run inside AddComponent, before SetName.
    // Tests that compare the journal either clear it after this call or keep the object inactive
    // until the probe has its name.
    ObjectProbe& AddProbe(SceneObject& object, std::string name) {
        auto& probe = object.AddComponent<ObjectProbe>();
        probe.SetName(std::move(name));
        return probe;
    }
    // Stands for the end of a frame. Plain destroys are carried out even though the time passed is
    // 0, for they wait on no moment of the clock.
    void EndFrame() {
        ObjectStore::Instance().ProcessDestroys(0);
        ObjectStore::Instance().Collect();
    }
};

TEST_F(SceneObjectTest, HooksWaitForAnInactiveParentAndRunInOrder) {
    auto& parent = SceneObject::Create("parent");
    // Switched off before the probe is added, which holds back even the created hook until the
    // parent is active again.
    parent.SetActive(false);
    auto& child = SceneObject::Create("child", &parent.transform());
    AddProbe(child, "p");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    SceneGraph::Instance().Update();
    SceneGraph::Instance().Update();
    parent.SetActive(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.created", "p.enabled", "p.start", "p.update", "p.update", "p.disabled"}));
}

TEST_F(SceneObjectTest, DestroyHappensAtTheEndOfTheFrameAndHandlesGoDead) {
    auto& root = SceneObject::Create("root");
    auto& child = SceneObject::Create("child", &root.transform());
    Handle<ObjectProbe> probe = &AddProbe(child, "p");
    journal.clear();
    // Only marks the root; the child and its probe go with it at EndFrame. From then on the handle
    // equals null, and reaching through it throws a Fault.
    ObjectStore::Instance().Destroy(root);
    EXPECT_TRUE(probe.isAlive());
    EndFrame();
    EXPECT_TRUE(probe.isDestroyed());
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW((void)probe->name(), Fault);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.disabled", "p.destroyed"}));
    EXPECT_EQ(SceneManager::Instance().activeScene().rootCount(), 0u);
}

TEST_F(SceneObjectTest, AHandleAssignedAgainNamesWhatItWasLastGiven) {
    auto& object = SceneObject::Create("object");
    ObjectProbe& first = AddProbe(object, "first");
    Handle<ObjectProbe> handle = &first;
    const Handle<ObjectProbe> same = &first;
    handle = same;
    handle = &first;
    EXPECT_TRUE(handle == same);
    EXPECT_EQ(handle.TryGet(), &first);

    ObjectStore::Instance().Destroy(first);
    EndFrame();
    ASSERT_TRUE(handle.isDestroyed());
    // The new probe may get the address of the dead one, so the assignment must renew the handle's
    // identity even when the pointer value is unchanged.
    ObjectProbe& second = AddProbe(object, "second");
    handle = &second;  // a new object, wherever it lies
    EXPECT_EQ(handle.TryGet(), &second);
    EXPECT_EQ(handle.instanceId(), second.instanceId());
    Handle<SceneBehaviour> behaviour = &second;
    behaviour = &second;
    EXPECT_EQ(behaviour.TryGet(), &second);

    // A null pointer leaves the handle unassigned. That differs from a handle whose target has
    // died, for which isDestroyed is true.
    handle = static_cast<ObjectProbe*>(nullptr);
    EXPECT_FALSE(handle.isAssigned());
    handle = nullptr;
    EXPECT_FALSE(handle.isAssigned());
}

TEST_F(SceneObjectTest, RefusesToParentUnderADescendant) {
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b", &a.transform());
    // Either call would close a loop in the hierarchy, so SetParent returns false and leaves the
    // parents as they were.
    EXPECT_FALSE(a.transform().SetParent(&b.transform()));
    EXPECT_FALSE(a.transform().SetParent(&a.transform()));
    EXPECT_EQ(b.transform().parent(), &a.transform());
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
}

TEST_F(SceneObjectTest, KeepsWorldPlacementWhenReparenting) {
    auto& a = SceneObject::Create("a");
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetLocalEulerAngles({0, 90, 0});
    auto& b = SceneObject::Create("b");
    b.transform().SetPosition({2, 2, 3});
    // By default the world position is kept and the local one derived: the offset from a is (1, 0,
    // 0) in the world, which under a's turn of 90 degrees becomes (0, 0, 1).
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(glm::distance(b.transform().position(), glm::vec3(2, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().z, 1, 1e-5);  // turned right: local forward is world +x
}

TEST_F(SceneObjectTest, AWorldPoseReadOnceFollowsEveryChangeAbove) {
    auto& root = SceneObject::Create("root");
    auto& middle = SceneObject::Create("middle", &root.transform());
    auto& leaf = SceneObject::Create("leaf", &middle.transform());
    leaf.transform().SetLocalPosition({0, 0, 1});
    const Transform& t = leaf.transform();
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-5f; };
    // The reads between the changes matter: they give a remembered world pose the chance to go
    // stale, so the changes above the leaf are followed by fresh checks.
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(near(t.lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(near(t.InverseTransformPoint({0, 0, 2}), {0, 0, 1}));
    root.transform().SetLocalEulerAngles({0, 90, 0});  // forward turns to +x
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(near(t.InverseTransformPoint({2, 0, 0}), {0, 0, 1}));
    // The leaf sits 1 along its parent's forward, so doubling the parent's scale moves it from (1,
    // 0, 0) to (2, 0, 0).
    middle.transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(t.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(near(t.position(), {2, 0, 0}));
    auto& other = SceneObject::Create("other");
    // Passing false keeps the local pose, so the root's turn is lost but the middle's scale of 2
    // stays. The leaf now lies at (0, 0, 2), which therefore maps to its own origin.
    middle.transform().SetParent(&other.transform(), false);
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(near(t.worldToLocalMatrix() * glm::vec4(0, 0, 2, 1), {0, 0, 0}));
}

TEST_F(SceneObjectTest, EulerAnglesTurnNoseDownAndReadBackInRange) {
    auto& a = SceneObject::Create("a");
    a.transform().SetLocalEulerAngles({30, 0, 0});
    EXPECT_LT(a.transform().forward().y, 0);
    // Angles outside the circle are read back within 0 to 360: -30 becomes 330 and 370 becomes 10.
    a.transform().SetLocalEulerAngles({-30, 370, 0});
    const glm::vec3 read = a.transform().localEulerAngles();
    EXPECT_NEAR(read.x, 330, 1e-3);
    EXPECT_NEAR(read.y, 10, 1e-3);
    EXPECT_NEAR(read.z, 0, 1e-3);
}

TEST_F(SceneObjectTest, AFaultInAHookIsLoggedAndTheFrameGoesOn) {
    auto& object = SceneObject::Create("o");
    object.AddComponent<Faulty>();
    AddProbe(object, "p");
    journal.clear();
    int errors = 0;
    auto previous = Log::SetSink(
        [&](LogLevel level, std::string_view, const EngineObject*) { errors += level == LogLevel::Error; });
    SceneGraph::Instance().Update();
    // Restored before the function returns, because the temporary sink refers to a local.
    Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.start", "p.update"}));
}

TEST_F(SceneObjectTest, FindsComponentsDepthFirstAndSkipsInactiveUnlessAsked) {
    auto& root = SceneObject::Create("root");
    auto& hidden = SceneObject::Create("hidden", &root.transform());
    auto& shown = SceneObject::Create("shown", &root.transform());
    AddProbe(hidden, "h");
    AddProbe(shown, "s");
    hidden.SetActive(false);
    // The hidden child comes first in depth-first order, so the flag decides which probe is found.
    EXPECT_EQ(root.GetComponentInChildren<ObjectProbe>()->name(), "s");
    EXPECT_EQ(root.GetComponentInChildren<ObjectProbe>(true)->name(), "h");
    std::vector<ObjectProbe*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    // The search upwards starts at the object itself.
    EXPECT_EQ(shown.GetComponentInParent<Transform>(), &shown.transform());
}

TEST_F(SceneObjectTest, BehavioursChangedDuringAnUpdateTakeEffectAsTheyWouldBetweenUpdates) {
    auto& object = SceneObject::Create("o");
    auto& first = object.AddComponent<Meddler>();
    first.SetName("a");
    ObjectProbe& destroyed = AddProbe(object, "b");
    ObjectProbe& disabled = AddProbe(object, "c");
    ObjectProbe& reenabled = AddProbe(object, "d");
    SceneGraph::Instance().Update();
    journal.clear();
    // Destroyed, disabled, and disabled then enabled again before their turn; one added after them.
    first.act = [&] {
        ObjectStore::Instance().DestroyImmediate(destroyed);
        disabled.SetEnabled(false);
        reenabled.SetEnabled(false);
        reenabled.SetEnabled(true);
        auto& later = SceneObject::Create("later");
        later.SetActive(false);
        AddProbe(later, "e");
        later.SetActive(true);
    };
    // The action runs in a's turn: b and c are then passed over in the same update, d still gets
    // its turn, and e has to wait for the next update, where its start comes before the other
    // updates.
    SceneGraph::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.disabled", "b.destroyed", "c.disabled", "d.disabled",
                                                 "d.enabled", "e.created", "e.enabled", "d.update"}));
    journal.clear();
    SceneGraph::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"e.start", "a.update", "d.update", "e.update"}));
    journal.clear();
    // Once enabled again, c joins at the end of the order, behind e, and gets no second start.
    disabled.SetEnabled(true);
    SceneGraph::Instance().Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.enabled", "a.update", "d.update", "e.update", "c.update"}));
}

TEST_F(SceneObjectTest, FindsComponentsByClassOrInterfaceAsTheyComeAndGo) {
    auto& object = SceneObject::Create("o");
    // Asked before anything is added, so that a remembered miss would show up below.
    EXPECT_EQ(object.GetComponent<ISized>(), nullptr);
    auto& sized = object.AddComponent<SizedOnly>();
    auto& both = object.AddComponent<Both>();
    // Asked twice: once cast, once remembered.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(object.GetComponent<ISized>(), nullptr);
        EXPECT_EQ(object.GetComponent<ISized>()->size(), 3);
        ASSERT_NE(object.GetComponent<INamed>(), nullptr);
        EXPECT_EQ(object.GetComponent<INamed>()->label(), "both");
        EXPECT_EQ(object.GetComponent<SceneBehaviour>(), &both);
        EXPECT_EQ(sized.As<INamed>(), nullptr);
        EXPECT_EQ(static_cast<const Component&>(both).As<ISized>(), static_cast<const ISized*>(&both));
    }
    std::vector<ISized*> all;
    object.GetComponents(all);
    EXPECT_EQ(all, (std::vector<ISized*>{&sized, &both}));
    // A component on its way out is no longer found, though it lives to the end of the frame.
    ObjectStore::Instance().Destroy(sized);
    // With sized marked, Both is the first match and gives 7. The SizedOnly added after the frame
    // goes behind it, hence 7 and then 3.
    EXPECT_EQ(object.GetComponent<ISized>()->size(), 7);
    EndFrame();
    object.AddComponent<SizedOnly>();
    all.clear();
    object.GetComponents(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->size(), 7);
    EXPECT_EQ(all[1]->size(), 3);
}

// An interface held by handle goes dead with the component that implements it, whatever its place inside it.
TEST_F(SceneObjectTest, AHandleToAnInterfaceFollowsItsComponent) {
    auto& object = SceneObject::Create("o");
    auto& both = object.AddComponent<Both>();
    Handle<INamed> named = object.GetComponent<INamed>();
    Handle<ISized> sized = static_cast<ISized*>(&both);
    EXPECT_EQ(named->label(), "both");
    EXPECT_EQ(sized.As<INamed>().TryGet(), named.TryGet());
    EXPECT_EQ(sized.As<SceneBehaviour>().TryGet(), &both);
    // Handles compare by the component behind them and not by address, for the two interface
    // pointers differ.
    EXPECT_TRUE(named == sized);
    EXPECT_EQ(named.instanceId(), both.instanceId());

    struct Loose : INamed {
        std::string label() const override { return "loose"; }
    } loose;
    // An interface pointer alone is not enough: the handle needs an engine object behind it whose
    // life it can follow.
    EXPECT_THROW(Handle<INamed>{&loose}, Fault);  // not an engine object

    ObjectStore::Instance().Destroy(both);
    EndFrame();
    EXPECT_TRUE(named.isDestroyed());
    EXPECT_EQ(sized.TryGet(), nullptr);
    EXPECT_THROW((void)named->label(), Fault);
}

}  // namespace
}  // namespace mv8k::engine
