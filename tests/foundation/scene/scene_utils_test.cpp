/*
 * Covers helpers for scene hierarchies: paths and walks over parents and children, destruction,
 * placement resets, cloning, component lookup, activation and change notices, with some rectangle
 * arithmetic beside them. Objects come from the fixture's Make. Destruction normally takes effect
 * at EndFrame, so tests that destroy something look at it both before and after that call. They
 * follow the object through a handle, since a plain reference may not be used once the object is
 * gone.
 */
#include <gtest/gtest.h>

#include "../jobs_fixture.h"
#include "engine/core/type.h"
#include "foundation/register_types.h"
#include "foundation/scene/component_utils.h"
#include "foundation/scene/editor_scene_object_marker.h"
#include "foundation/scene/engine_object_utils.h"
#include "foundation/scene/hierarchy_utils.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"
#include "foundation/utils/rect_utils.h"

namespace mv8k::foundation {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Transform;

// The forwarding reference lets one helper take both the temporary ranges returned by the walks
// and a named vector of pointers.
std::vector<std::string> Names(auto&& range) {
    std::vector<std::string> names;
    for (Transform* node : range) names.push_back(node->sceneObject().name());
    return names;
}

struct Notified : engine::SceneBehaviour, IHierarchyChangeHandler {
    // Not owned, and used without a check, so it must be set before a hierarchy change is sent.
    std::vector<std::string>* journal = nullptr;
    void OnHierarchyChanged() override { journal->push_back(sceneObject().name()); }
};

struct Marker : engine::SceneBehaviour {};

class SceneUtilsTest : public JobsFixture {};

TEST_F(SceneUtilsTest, PathsRunFromBelowTheRoot) {
    auto& a = Make("A");
    auto& b = Make("B", &a);
    auto& c = Make("C", &b);
    EXPECT_EQ(TransformUtils::GetPath(c.transform()), "A/B/C");
    // The given root is left out of the path, except when it is the object itself: then the path
    // is the object's own name.
    EXPECT_EQ(TransformUtils::GetPath(c.transform(), &a.transform()), "B/C");
    EXPECT_EQ(TransformUtils::GetPath(c.transform(), &c.transform()), "C");
    // Parents come nearest first, and the object itself is not among them.
    EXPECT_EQ(Names(TransformUtils::GetParents(c.transform())), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(Names(TransformUtils::GetParents(a.transform())).empty());
    EXPECT_TRUE(Names(TransformUtils::GetChildren(c.transform())).empty());
}

TEST_F(SceneUtilsTest, ChildrenAreReadLiveAndFiltered) {
    auto& root = Make("root");
    Make("x", &root);
    Make("y", &root);
    std::vector<std::string> seen;
    // The child added in the loop below lands behind the two existing ones, so a walk that fixed
    // its length at the start would miss it.
    for (Transform* child : TransformUtils::GetChildren(root.transform())) {
        seen.push_back(child->sceneObject().name());
        if (seen.size() == 1) Make("z", &root);  // the count is read again at every step
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y", "z"}));

    // The vector starts with the root in it to show that the call replaces the old contents and
    // does not append to them.
    std::vector<Transform*> picked{&root.transform()};
    TransformUtils::GetChildren(root.transform(), picked, [](Transform& t) { return t.sceneObject().name() != "y"; });
    EXPECT_EQ(Names(picked), (std::vector<std::string>{"x", "z"}));
    // A null filter is refused with a fault; it does not mean that every child is taken.
    EXPECT_THROW(TransformUtils::GetChildren(root.transform(), picked, nullptr), engine::Fault);
}

TEST_F(SceneUtilsTest, DestroyChildrenDetachesAtOnceOrLeavesThemTillTheFrameEnds) {
    for (bool detach : {true, false}) {
        auto& parent = Make("parent");
        std::vector<Handle<SceneObject>> children;
        for (const char* name : {"a", "b", "c"}) children.emplace_back(&Make(name, &parent));
        TransformUtils::DestroyChildren(parent.transform(), detach);
        // Detaching takes the children off the parent within the call; otherwise they stay counted
        // until the frame ends. Either way they are alive until then, so code later in the same
        // frame can still meet them.
        EXPECT_EQ(parent.transform().childCount(), detach ? 0u : 3u) << detach;
        EXPECT_TRUE(children[2].isAlive());
        EndFrame();
        for (auto& child : children) EXPECT_TRUE(child.isDestroyed()) << detach;
        EXPECT_EQ(parent.transform().childCount(), 0u);
    }
}

TEST_F(SceneUtilsTest, ResetsKeepTheLocalValuesUnderTheNewParent) {
    auto& parent = Make("parent");
    parent.transform().SetLocalPosition({5, 5, 5});
    auto& child = Make("child");
    child.transform().SetLocalPosition({1, 2, 3});
    child.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalEulerAngles({0, 90, 0});
    // Moves the child under the new parent and clears position and rotation, while the scale of 2
    // stays. The values are cleared as local ones, so the child lands on the parent's place.
    TransformUtils::ResetPR(child.transform(), &parent.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(child.transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(child.transform().localScale(), glm::vec3(2));
    // Without a parent argument the child stays where it hangs: its world position is the parent's
    // (5, 5, 5).
    TransformUtils::ResetPRS(child.transform());
    EXPECT_EQ(child.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(child.transform().position(), glm::vec3(5));
}

TEST_F(SceneUtilsTest, RectanglesGrowAndEncapsulate) {
    using engine::Rect;
    // The values are x, y, width and height. The second rectangle ends at 2 + 1 = 3 on both axes,
    // so the union runs from 0 to 3. The order of the arguments makes no difference.
    EXPECT_EQ(RectUtils::Encapsulate({0, 0, 1, 1}, {2, 2, 1, 1}), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(RectUtils::Encapsulate({2, 2, 1, 1}, {0, 0, 1, 1}), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(RectUtils::Encapsulate({0, 0, 4, 4}, {1, 1, 1, 1}), (Rect{0, 0, 4, 4}));
    // The space is added on both sides: x moves from 1 to 0.5 and the width grows from 2 to 3.
    EXPECT_EQ(RectUtils::AddXSpace({1, 1, 2, 2}, 0.5f), (Rect{0.5f, 1, 3, 2}));
    EXPECT_EQ(RectUtils::AddYSpace({1, 1, 2, 2}, 0.5f), (Rect{1, 0.5f, 2, 3}));
}

TEST_F(SceneUtilsTest, LivenessTestsNeverFail) {
    auto& object = Make("gone");
    Handle<SceneObject> handle(&object);
    EXPECT_TRUE(EngineObjectUtils::IsAlive(handle));
    EXPECT_FALSE(EngineObjectUtils::IsNull(handle));
    EngineObjectUtils::DestroySelf(object);
    EXPECT_TRUE(EngineObjectUtils::IsAlive(handle));  // till the end of the frame
    EndFrame();
    // Assigned means that the handle was once set, not that its object still lives, so it stays
    // true after the destruction.
    EXPECT_TRUE(EngineObjectUtils::IsAssigned(handle));
    EXPECT_TRUE(EngineObjectUtils::IsDestroyed(handle));
    EXPECT_FALSE(EngineObjectUtils::IsAlive(handle));
    EXPECT_TRUE(EngineObjectUtils::IsNull(handle));

    // A handle that was never set is null without being destroyed, so the two tests must not be
    // used in place of each other.
    Handle<SceneObject> unset;
    EXPECT_FALSE(EngineObjectUtils::IsAssigned(unset));
    EXPECT_FALSE(EngineObjectUtils::IsDestroyed(unset));
    EXPECT_TRUE(EngineObjectUtils::IsNull(unset));
    const std::string plain;
    // The same test also takes plain and shared pointers, where only the pointer itself counts: an
    // empty string behind a valid pointer is not null.
    EXPECT_FALSE(EngineObjectUtils::IsNull(&plain));
    EXPECT_TRUE(EngineObjectUtils::IsNull(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(EngineObjectUtils::IsNull(std::shared_ptr<int>()));

    auto& now = Make("now");
    Handle<SceneObject> immediate(&now);
    // With true the object is gone when the call returns, with no need for EndFrame.
    EngineObjectUtils::DestroySelf(now, true);
    EXPECT_TRUE(EngineObjectUtils::IsNull(immediate));
}

TEST_F(SceneUtilsTest, ComponentsAreFoundAddedAndSearchedUpward) {
    auto& top = Make("top");
    auto& leaf = Make("leaf", &Make("middle", &top));
    EXPECT_EQ(SceneObjectUtils::GetComponent<Marker>(leaf, false), nullptr);
    Marker* added = SceneObjectUtils::GetComponent<Marker>(top, true);
    ASSERT_NE(added, nullptr);
    // The flag adds a component only when none is there, so asking again returns the same one.
    EXPECT_EQ(SceneObjectUtils::GetComponent<Marker>(top, true), added);
    EXPECT_EQ(SceneObjectUtils::GetParentComponent<Marker>(leaf), added);

    // Inactivity hides the component from GetComponentInParent unless its flag is true, while
    // GetParentComponent finds it either way.
    top.SetActive(false);
    EXPECT_EQ(SceneObjectUtils::GetParentComponent<Marker>(leaf), added);
    EXPECT_EQ(SceneObjectUtils::GetComponentInParent<Marker>(leaf, false), nullptr);
    EXPECT_EQ(SceneObjectUtils::GetComponentInParent<Marker>(leaf, true), added);

    engine::ObjectStore::Instance().Destroy(*added);
    EndFrame();
    EXPECT_EQ(SceneObjectUtils::GetParentComponent<Marker>(leaf), nullptr);
}

TEST_F(SceneUtilsTest, LayersAndActivationChange) {
    auto& top = Make("top");
    auto& child = Make("child", &top);
    auto& grandchild = Make("grandchild", &child);
    SceneObjectUtils::SetLayerInHierarchy(top, 5);
    EXPECT_EQ(grandchild.layer(), 5);
    // The result tells whether anything changed: the object is already active, so this gives
    // false.
    EXPECT_FALSE(SceneObjectUtils::ChangeActive(top, true));
    EXPECT_TRUE(SceneObjectUtils::ChangeActive(top, false));
    EXPECT_FALSE(top.activeSelf());
}

TEST_F(SceneUtilsTest, HierarchyChangeReachesEveryHandlerDepthFirst) {
    std::vector<std::string> journal;
    auto& top = Make("top");
    auto& a = Make("a", &top);
    Make("a1", &a);
    auto& b = Make("b", &top);
    // An inactive object must be told of the change as well, so b is switched off before the
    // notice is sent.
    b.SetActive(false);
    for (SceneObject* object : {&top, &a, &a.transform().GetChild(0).sceneObject(), &b})
        object->AddComponent<Notified>().journal = &journal;
    HierarchyUtils::SendHierarchyChange(top);
    // A parent is told before its children, and a whole branch is finished before the next sibling
    // begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"top", "a", "a1", "b"}));
}

TEST_F(SceneUtilsTest, ClonesCopyTheObjectItsComponentsAndItsPlacement) {
    RegisterTypes();
    auto& source = Make("source");
    source.transform().SetLocalPosition({1, 2, 3});
    auto& marker = source.AddComponent<EditorSceneObjectMarker>();
    marker.id = "m";
    auto& parent = Make("parent");
    // The parent is moved away from the origin so that keeping the local position can be told from
    // keeping the world position.
    parent.transform().SetLocalPosition({10, 0, 0});

    SceneObject& child = SceneObjectUtils::CloneTo(source, parent.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(1, 2, 3));
    EditorSceneObjectMarker& copy = EngineObjectUtils::Clone(marker);
    EXPECT_NE(&copy, &marker);
    EXPECT_EQ(copy.id, "m");
    // The quaternion's constructor takes w first, so this is no rotation.
    const glm::quat identity(1, 0, 0, 0);
    EXPECT_EQ(EngineObjectUtils::Clone(source, {5, 5, 5}, identity).transform().position(), glm::vec3(5));
    // Cloning a component with a placement returns the new component, and the position given is
    // that of the object carrying it.
    EXPECT_EQ(EngineObjectUtils::Clone(marker, {7, 0, 0}, identity).transform().position(), glm::vec3(7, 0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneUtilsTest, TheMarkerIsRegisteredWithItsDefaults) {
    RegisterTypes();
    const engine::Type* type = engine::Types().Find("EditorSceneObjectMarker");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->fullName(), "Velmora.Utils.EditorSceneObjectMarker");
    auto& object = Make("marked");
    // Adding by type returns a base pointer, so the cast checks that the registered type really
    // creates a marker.
    auto* marker = dynamic_cast<EditorSceneObjectMarker*>(object.AddComponent(*type));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->destroyOnSceneChange);
    EXPECT_TRUE(marker->destroyOnPlayModeChange);
    EXPECT_TRUE(type->FindMember("id") != nullptr);
}

}  // namespace
}  // namespace mv8k::foundation
