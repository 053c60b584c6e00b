/*
 * Exercises the life of an app node: features are added, Construct runs each feature and then the
 * components it handed over, Deconstruct undoes this, and Destroy drops the features. Probes and
 * features write to one journal, so a test can compare the exact order of calls with a list of
 * strings. The fixture also counts the change notices of the component registry, which arrive once
 * per feature and not once per component. The last test covers node ids and the table that finds
 * nodes by them.
 */
#include "app/features/app_node.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "app/features/app_nodes.h"
#include "app/features/asset_feature.h"
#include "app/features/scene_behaviour_feature.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;

// Notes its construction with the probes that the registry lists then.
struct NodeProbe : AppComponent {
    NodeProbe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnConstruct() override {
        std::string seen = name + " constructed; registry:";
        // The registry is read during the call, so the entry freezes what was registered at that
        // moment, as in "a constructed; registry: a b".
        for (const auto& probe : AppComponentRegistry::GetAll<NodeProbe>()) seen += " " + probe->name;
        journal.push_back(seen);
    }
    void OnDeconstruct() override { journal.push_back(name + " deconstructed"); }

    Journal& journal;
    std::string name;
};

struct Feature : AssetFeature {
    Feature(Journal& journal, std::string name, std::vector<std::string> components)
        : journal(journal), name(std::move(name)), components(std::move(components)) {}

    void OnConstruct() override {
        // Written before the throw below, so a failing feature still leaves its entry.
        journal.push_back(name + " OnConstruct");
        if (fail) throw std::runtime_error("broken feature");
        // The probes are made here because AddComponent faults outside the construction of the
        // feature.
        for (const auto& component : components) {
            auto probe = std::make_shared<NodeProbe>(journal, component);
            // Keeps each probe alive after the node lets go of it, so that a test can still call
            // it after Deconstruct.
            made.push_back(probe);
            AddComponent(probe);
        }
    }
    void OnDeconstruct() override { journal.push_back(name + " OnDeconstruct"); }
    // Reaches AddComponent from outside OnConstruct; a test expects a fault both before and after
    // the node constructs.
    void AddLate() { AddComponent(std::make_shared<NodeProbe>(journal, "late")); }

    Journal& journal;
    std::string name;
    std::vector<std::string> components;
    std::vector<std::shared_ptr<NodeProbe>> made;
    bool fail = false;
};

struct BehaviourFeature : SceneBehaviourFeature {
    int constructs = 0;
    void OnConstruct() override { ++constructs; }
};

class AppNodeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The base link makes a NodeProbe known as an AppComponent; one test subscribes to changes
        // of AppComponent and then marks a probe.
        engine::Types().Add<NodeProbe>("Test.Probe", "Test").Base<AppComponent>();
        listChanges = AppComponentRegistry::componentListChanged().Subscribe([this] { ++changes; });
    }
    std::shared_ptr<Feature> AddFeature(std::string name, std::vector<std::string> components) {
        auto feature = std::make_shared<Feature>(journal, std::move(name), std::move(components));
        node->AddFeature(feature);
        return feature;
    }

    // Member initializers run in the constructor, so this node exists before SetUp runs.
    std::shared_ptr<AppNode> node = AppNode::CreateNode("Core");
    int changes = 0;
    // Declared last and so destroyed first, before the counter that its lambda writes to.
    engine::Subscription listChanges;
};

TEST_F(AppNodeTest, ConstructsFeaturesThenTheirComponentsAndTearsDownInLoadOrder) {
    auto f1 = AddFeature("F1", {"a", "b"});
    auto f2 = AddFeature("F2", {"c"});
    node->Construct();
    EXPECT_TRUE(node->isConstructed());
    EXPECT_EQ(changes, 2);  // one batch a feature
    // a already finds b (registered with it), but not c of the later feature.
    EXPECT_EQ(journal, (Journal{"F1 OnConstruct", "a constructed; registry: a b", "b constructed; registry: a b",
                                "F2 OnConstruct", "c constructed; registry: a b c"}));
    EXPECT_EQ(f1->made[0]->node(), node);

    journal.clear();
    // Features go in load order but the components of each go backwards: F1, then b and a, then F2
    // and c.
    node->Deconstruct();
    EXPECT_FALSE(node->isConstructed());
    // Two notices came from Construct and two more from here, again one per feature.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(journal, (Journal{"F1 OnDeconstruct", "b deconstructed", "a deconstructed", "F2 OnDeconstruct",
                                "c deconstructed"}));
    EXPECT_TRUE(AppComponentRegistry::GetAll<NodeProbe>().empty());
}

TEST_F(AppNodeTest, NodeFindsOnlyComponentsHandedOverBeforeTheCaller) {
    struct Seeker : AppComponent {
        std::shared_ptr<NodeProbe> seenInConstruct;
        void OnConstruct() override { seenInConstruct = node()->GetComponent<NodeProbe>(); }
    };
    struct Mixed : AssetFeature {
        std::shared_ptr<Seeker> seeker = std::make_shared<Seeker>();
        std::shared_ptr<NodeProbe> probe;
        Journal journal;
        void OnConstruct() override {
            // The order of the two adds is the point. The seeker constructs before the node holds
            // the probe, so its lookup yields null, although both belong to one batch. The
            // registry differs: there a component already sees the later ones of its batch.
            AddComponent(seeker);
            probe = std::make_shared<NodeProbe>(journal, "after");
            AddComponent(probe);
        }
    };
    auto mixed = std::make_shared<Mixed>();
    node->AddFeature(mixed);
    node->Construct();
    EXPECT_EQ(mixed->seeker->seenInConstruct, nullptr);
    EXPECT_EQ(node->GetComponent<NodeProbe>(), mixed->probe);
    EXPECT_EQ(AppComponentRegistry::Get<Seeker>(), mixed->seeker);
}

TEST_F(AppNodeTest, ComponentsCanBeAddedOnlyWhileTheFeatureConstructs) {
    auto feature = AddFeature("F", {"a"});
    // Caught by hand and not with EXPECT_THROW, because the message is compared too.
    try {
        feature->AddLate();
        FAIL() << "added outside construction";
    } catch (const engine::Fault& fault) {
        EXPECT_STREQ(fault.what(), "Component can be added only in construction");
    }
    node->Construct();
    // The window has closed again once Construct has returned.
    EXPECT_THROW(feature->AddLate(), engine::Fault);
}

TEST_F(AppNodeTest, FeatureWithoutComponentsStillRegistersAnEmptyBatch) {
    AddFeature("Empty", {});
    node->Construct();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(node->isConstructed());
}

TEST_F(AppNodeTest, ChangesAreForwardedByTypeOnlyWhileConstructed) {
    auto feature = AddFeature("F", {"a"});
    int heard = 0;
    // The local keeps the subscription for the whole test, so the silence after Deconstruct comes
    // from the node and not from a dropped listener.
    auto subscription = AppComponentChanges::Subscribe<AppComponent>([&] { ++heard; });
    node->Construct();
    feature->made[0]->MarkAsChanged();
    EXPECT_EQ(heard, 1);

    node->Deconstruct();
    feature->made[0]->MarkAsChanged();
    EXPECT_EQ(heard, 1);
}

TEST_F(AppNodeTest, FailingFeatureLeavesTheNodeUnconstructed) {
    AddFeature("F1", {"a"});
    // Setting the flag after the add is early enough, since OnConstruct runs only inside
    // Construct. F1 has succeeded by then, and the exception reaches the caller with its own type.
    AddFeature("F2", {"b"})->fail = true;
    EXPECT_THROW(node->Construct(), std::runtime_error);
    EXPECT_FALSE(node->isConstructed());
}

TEST_F(AppNodeTest, DestroyRemovesSceneBehaviourFeaturesAndForgetsAll) {
    auto& object = engine::SceneObject::Create("Module");
    auto& behaviour = object.AddComponent<BehaviourFeature>();
    AddFeature("F", {"a"});
    node->AddFeature(behaviour);
    EXPECT_EQ(behaviour.node(), node);
    node->Construct();
    EXPECT_EQ(behaviour.constructs, 1);

    // Taken while the object lives. The plain reference must not be used after the Step below,
    // whereas the handle then compares equal to null.
    const engine::Handle<BehaviourFeature> handle(behaviour);
    node->Deconstruct();
    node->Destroy();
    Step();
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(node->featureCount(), 0u);
    EXPECT_EQ(node->GetComponent<NodeProbe>(), nullptr);
}

TEST_F(AppNodeTest, IdsHashTheLowerCasedNameAndKeyTheNodes) {
    EXPECT_EQ(AppNode::CreateNode("Meta")->id(), AppNode::CreateNode("META")->id());
    EXPECT_NE(AppNode::CreateNode("Meta")->id(), AppNode::CreateNode("Race")->id());
    EXPECT_EQ(AppNode::CreateNode("")->id(), 0);

    auto main = AppNode::CreateMainNode({});
    AppNodes::AddNode(main);
    AppNodes::AddNode(node);
    EXPECT_EQ(AppNodes::main(), main);
    EXPECT_EQ(AppNodes::GetNode(node->id()), node);
    // The name "core" hashes to the id of the fixture's "Core" node, which is already in the
    // table, so the add faults.
    EXPECT_THROW(AppNodes::AddNode(AppNode::CreateNode("core")), engine::Fault);
    AppNodes::RemoveNode(*node);
    EXPECT_EQ(AppNodes::GetNode(node->id()), nullptr);
}

}  // namespace
}  // namespace mv8k::app
