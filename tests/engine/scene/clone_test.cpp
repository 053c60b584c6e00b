/*
 * Copies object trees, single components and data assets with Instantiate() and checks what the
 * copy shares with its source. Fields travel only if the type is registered and its Describe()
 * lists them; references to something inside the copied tree are turned to the copy, and others
 * stay as they are. Link writes its hook calls to a journal shared through a global pointer, which
 * lets the tests compare their exact order. MakeTemplate() builds the tree that most tests copy.
 */
#include "engine/scene/clone.h"

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviour.h"
#include "engine_fixture.h"

namespace mv8k::engine {
namespace {

// Lets a Link, which the engine creates itself, reach the fixture's journal. The hooks use it
// unchecked, so SetUp() must have set it before the first Link is added.
std::vector<std::string>* hookJournal = nullptr;

// Carries a field for each case of copying: a reference to an object, one to a component, a list
// of references, a plain value, and one that Describe() leaves out.
struct Link : SceneBehaviour, CopyHook {
    Handle<SceneObject> target;
    Handle<Link> peer;
    std::vector<Handle<Transform>> marks;
    int count = 0;
    int unregistered = 0;  // not described: a copy keeps the default
    int copiedBy = 0;      // set by the copy hook

    static void Describe(TypeBuilder<Link>& type) {
        type.Base<SceneBehaviour>()
            .Field("target", &Link::target)
            .Field("peer", &Link::peer)
            .Field("marks", &Link::marks)
            .Field("count", &Link::count);
    }
    // Reads the source directly and so can carry over what the description omits. The journal
    // entry gains a "?" if the map doesn't lead from the source's object to this copy's object, so
    // a wrong map shows up as a changed entry.
    void CopyFrom(const EngineObject& source, const CloneMap& map) override {
        const auto& original = static_cast<const Link&>(source);
        copiedBy = original.unregistered;
        hookJournal->push_back(name() + ".copy" + (map.Find(original.sceneObject()) == &sceneObject() ? "" : "?"));
    }
    void OnCreated() override {
        // The whole copy stands: the peer's fields are copied already.
        hookJournal->push_back(name() + ".created peer=" + std::to_string(peer ? peer->count : -1));
    }
    void OnEnabled() override { hookJournal->push_back(name() + ".enabled"); }
};

// Never added to the type registry, so Instantiate() has no description to copy it by.
struct Unregistered : SceneBehaviour {};

// Data that belongs to no scene object, with a reference to itself to test the remapping.
struct Tuning : EngineObject {
    float grip = 1;
    Handle<EngineObject> self;
    std::vector<int> steps;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("grip", &Tuning::grip).Field("self", &Tuning::self).Field("steps", &Tuning::steps);
    }
};

class CloneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hookJournal = &journal;
        // Both types must be known before the first Instantiate(), which finds their fields
        // through the registry.
        Types().Add<Link>("Test.Link", "Test");
        Types().Add<Tuning>("Test.Tuning", "Test");
    }

    // root { a: Link, b: Link }, with references inside the tree and one outside.
    SceneObject& MakeTemplate() {
        outside = &SceneObject::Create("outside");
        auto& root = SceneObject::Create("root");
        root.SetTag("Player");
        root.SetLayer(5);
        auto& a = SceneObject::Create("a", &root.transform());
        auto& b = SceneObject::Create("b", &root.transform());
        b.transform().SetLocalPosition({0, 1, 2});
        auto& linkA = a.AddComponent<Link>();
        auto& linkB = b.AddComponent<Link>();
        linkA.SetName("A");
        linkB.SetName("B");
        linkA.target = &b;
        linkA.peer = &linkB;
        linkA.marks = {&b.transform(), &outside->transform()};
        linkA.count = 7;
        linkA.unregistered = 5;
        linkB.count = 3;
        // The two links point at each other, so neither could be copied in full before the other
        // exists.
        linkB.peer = &linkA;
        linkB.SetEnabled(false);
        // Adding and disabling the components has already run hooks; clearing leaves only entries
        // made by the copy.
        journal.clear();
        return root;
    }
    SceneObject* outside = nullptr;
};

TEST_F(CloneTest, CopiesRegisteredFieldsAndRemapsReferencesInsideTheCopy) {
    SceneObject& original = MakeTemplate();
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.name(), "root(Clone)");
    EXPECT_TRUE(copy.CompareTag("Player"));
    EXPECT_EQ(copy.layer(), 5);
    ASSERT_EQ(copy.transform().childCount(), 2u);
    SceneObject& a = copy.transform().GetChild(0).sceneObject();
    SceneObject& b = copy.transform().GetChild(1).sceneObject();
    EXPECT_EQ(b.name(), "b");
    EXPECT_EQ(b.transform().localPosition(), glm::vec3(0, 1, 2));

    Link& linkA = *a.GetComponent<Link>();
    Link& linkB = *b.GetComponent<Link>();
    EXPECT_EQ(linkA.target.TryGet(), &b);
    EXPECT_EQ(linkA.peer.TryGet(), &linkB);
    // Had the reference merely been copied, this would still be the template's A.
    EXPECT_EQ(linkB.peer.TryGet(), &linkA);
    ASSERT_EQ(linkA.marks.size(), 2u);
    EXPECT_EQ(linkA.marks[0].TryGet(), &b.transform());
    EXPECT_EQ(linkA.marks[1].TryGet(), &outside->transform());  // outside the copy: kept
    EXPECT_EQ(linkA.count, 7);
    // The two sides of a field that isn't described: the copy keeps its default of 0, while the
    // hook could read 5 from the source.
    EXPECT_EQ(linkA.unregistered, 0);
    EXPECT_EQ(linkA.copiedBy, 5);
    EXPECT_FALSE(linkB.enabled());
    // "outside", the template and its copy; the children "a" and "b" aren't roots.
    EXPECT_EQ(SceneManager::Instance().activeScene().rootCount(), 3u);
}

TEST_F(CloneTest, HooksRunOnceTheWholeCopyStandsAndWaitUnderAnInactiveParent) {
    SceneObject& original = MakeTemplate();
    Instantiate(original);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.copy", "B.copy", "A.created peer=3", "A.enabled", "B.created peer=7"}));
    journal.clear();
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Instantiate(original, &parent.transform());
    // Copying itself doesn't wait for the parent to be active; only the created and enabled hooks
    // do, and they run in the same order once it is.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.copy", "B.copy"}));
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.created peer=3", "A.enabled", "B.created peer=7"}));
}

// The template sits at local (1, 0, 0) below a holder at x 10, so its world position is (11, 0,
// 0), and the two can be told apart in each copy.
TEST_F(CloneTest, PlacesTheCopyInTheWorldOrUnderAParent) {
    SceneObject& original = MakeTemplate();
    auto& holder = SceneObject::Create("holder");
    original.transform().SetParent(&holder.transform());
    holder.transform().SetPosition({10, 0, 0});
    original.transform().SetLocalPosition({1, 0, 0});
    auto& parent = SceneObject::Create("parent");
    parent.transform().SetPosition({0, 5, 0});

    EXPECT_EQ(Instantiate(original).transform().position(), glm::vec3(11, 0, 0));
    Transform& local = Instantiate(original, &parent.transform()).transform();
    EXPECT_EQ(local.parent(), &parent.transform());
    // Under a parent the local position is kept: (1, 0, 0) below (0, 5, 0) gives (1, 5, 0). The
    // extra true in the next call keeps the world position instead.
    EXPECT_EQ(local.position(), glm::vec3(1, 5, 0));
    EXPECT_EQ(Instantiate(original, &parent.transform(), true).transform().position(), glm::vec3(11, 0, 0));
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Transform& placed = Instantiate(original, {0, 0, 3}, turn).transform();
    EXPECT_EQ(placed.position(), glm::vec3(0, 0, 3));
    EXPECT_NEAR(placed.eulerAngles().y, 90, 1e-3);

    // A component's copy is the matching component of the copied object.
    Link& link = *original.transform().GetChild(0).sceneObject().GetComponent<Link>();
    // The whole object "a" is copied along with the component, as the name checked below shows.
    Link& copied = Instantiate(link);
    EXPECT_NE(&copied, &link);
    EXPECT_EQ(copied.count, 7);
    EXPECT_EQ(copied.sceneObject().name(), "a(Clone)");
}

TEST_F(CloneTest, LeavesOutComponentsOfUnregisteredTypes) {
    auto& original = SceneObject::Create("o");
    original.AddComponent<Unregistered>();
    original.AddComponent<Link>();
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    EXPECT_NE(copy.GetComponent<Link>(), nullptr);
    // The component is skipped with one logged error, and the rest of the object is still copied.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CloneTest, CopiesADataAssetByItsFields) {
    auto& tuning = ObjectStore::Instance().New<Tuning>();
    tuning.SetName("tuning");
    tuning.grip = 0.5f;
    tuning.self = &tuning;
    tuning.steps = {1, 2};
    // The cast to the base picks the overload for engine objects in general, whose result has to
    // be cast back.
    auto& copy = static_cast<Tuning&>(Instantiate(static_cast<const EngineObject&>(tuning)));
    EXPECT_EQ(copy.name(), "tuning(Clone)");
    EXPECT_EQ(copy.grip, 0.5f);
    EXPECT_EQ(copy.self.TryGet(), &copy);
    EXPECT_EQ(copy.steps, (std::vector<int>{1, 2}));

    struct Bare : EngineObject {};
    auto& bare = ObjectStore::Instance().New<Bare>();
    // With a data asset there is nothing left to copy if its type is unknown, so this throws,
    // where an unknown component is merely left out.
    EXPECT_THROW(Instantiate(static_cast<const EngineObject&>(bare)), Fault);
}

}  // namespace
}  // namespace mv8k::engine
