/*
 * Builds bikes from part templates on a test bench and checks how parts are chosen, how the bike
 * is rebuilt, and how keys and camera follow it. Bench sets up the menu, a root for the bike and
 * one child per slot, then runs a step so that the menu finds its slots and builds the first bike.
 * Changing a part replaces the whole bike, so pointers into it must be fetched again afterwards.
 * The input and camera tests add their component to a bench that is already running and step once
 * more before using it.
 */
#include "race/bench/vehicle_parts_menu.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "race/bench/test_vehicle.h"
#include "race/bench/vehicle_parts_menu_models.h"
#include "race/register_types.h"
#include "vehicles/bike_fixture.h"
#include "vehicles/constructor/vehicle_item_model.h"

namespace mv8k::race {
namespace {

using engine::SceneObject;
using vehicles::VehiclePartTemplatesContainer;

// Gives the full template path: "BodyScout" becomes "vehicles/parts/BodyScout". The menu shows the
// last part alone, which is what the tests compare.
std::string Part(const std::string& name) {
    return "vehicles/parts/" + name;
}

class BenchTest : public vehicles::BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        RegisterTypes();
    }
    // A bench over the given templates with the given slots, started.
    VehiclePartsMenu& Bench(std::vector<std::string> templates, std::vector<std::string> slots, bool physics = true) {
        // The root, the containers and the slots must be in place before the step at the end,
        // because that step makes the menu read them. Slots are created in the order given, and
        // the tests rely on finding them at the same index.
        auto& bench = SceneObject::Create("Bench");
        auto& menu = bench.AddComponent<VehiclePartsMenu>();
        auto& root = SceneObject::Create("VehicleRoot", &bench.transform());
        root.transform().SetLocalPosition({0, 0.5f, 0});
        menu.vehicleRoot = &root.transform();
        menu.usePhysics = physics;
        auto container = std::make_shared<VehiclePartTemplatesContainer>();
        container->templates = std::move(templates);
        menu.templatesContainers.push_back(container);
        for (const std::string& slot : slots) {
            auto& object = SceneObject::Create(slot, &bench.transform());
            auto& slotMenu = object.AddComponent<VehiclePartSlotMenu>();
            slotMenu._partTypeReference = app::DBItemReference(slot);
            auto& model = object.AddComponent<VehiclePartSlotMenuModel>();
            model.SetItem(engine::Value(&slotMenu));
        }
        Step();
        return menu;
    }
    // Uses at(), so a wrong index throws and does not read past the list.
    static VehiclePartSlotMenu& Slot(VehiclePartsMenu& menu, std::size_t i) { return *menu.slotMenuList().at(i); }
    static std::string Name(VehiclePartsMenu& menu, std::size_t i) {
        return Slot(menu, i).GetComponent<VehiclePartSlotMenuModel>()->currentTemplateName();
    }
};

const std::vector<std::string> allSlots = {"Body", "Engine", "FrontFork", "RearFork", "Wheels"};

// Lists 15 parts, slot by slot and in the same order of kinds. Each slot's first candidate is
// therefore its Scout and its last one its Comet, which the wrapping checks depend on.
std::vector<std::string> AllParts() {
    std::vector<std::string> parts;
    for (const std::string& slot : allSlots)
        for (const char* kind : {"Scout", "Ridge", "Comet"}) parts.push_back(Part(slot + kind));
    return parts;
}

TEST_F(BenchTest, StepsThroughTheCandidatesOfASlotWrappingAroundAndRebuildsTheBike) {
    VehiclePartsMenu& menu = Bench(AllParts(), allSlots);
    ASSERT_EQ(menu.slotMenuList().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Name(menu, i), allSlots[i] + "Scout");
    // A handle, not a plain pointer, because it compares equal to null once the bike is destroyed,
    // which is checked after the next step.
    engine::Handle<SceneObject> first = menu.vehicleInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponentInChildren<vehicles::MotoDynamic>(), nullptr) << "a physics bike, linked";

    auto* body = Slot(menu, 0).GetComponent<VehiclePartSlotMenuModel>();
    body->SelectPreviousTemplate();
    EXPECT_EQ(Name(menu, 0), "BodyComet") << "previous on the first wraps to the last";
    body->SelectNextTemplate();
    EXPECT_EQ(Name(menu, 0), "BodyScout") << "next on the last wraps to the first";
    // Compared before the step, while the old bike still exists, so the new one can't happen to
    // have the same address.
    EXPECT_NE(menu.vehicleInstance(), first.TryGet()) << "every change builds a new bike";
    Step();
    EXPECT_EQ(first, nullptr) << "the old bike is gone at the end of the frame";

    Slot(menu, 1).currentTemplate = "vehicles/parts/Elsewhere";
    Slot(menu, 1).SelectCurrentTemplate(1);
    EXPECT_EQ(Name(menu, 1), "EngineScout") << "from outside the candidates, next gives the first";
    // Set again because the call before has already moved the slot back to a real candidate.
    Slot(menu, 1).currentTemplate = "vehicles/parts/Elsewhere";
    Slot(menu, 1).SelectCurrentTemplate(-1);
    EXPECT_EQ(Name(menu, 1), "EngineComet") << "and previous the last";
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BenchTest, ASlotWithoutCandidatesStaysEmptyAndTheOthersKeepTheirOwn) {
    // Leaves out the three Engine parts, so the slot at index 1 has nothing to offer while 12
    // parts remain for the other four.
    std::vector<std::string> parts;
    for (const std::string& part : AllParts())
        if (part.find("Engine") == std::string::npos) parts.push_back(part);
    VehiclePartsMenu& menu = Bench(parts, allSlots);
    EXPECT_EQ(Name(menu, 1), VehiclePartSlotMenuModel::noneName);
    EXPECT_EQ(Name(menu, 0), "BodyScout");
    EXPECT_EQ(Name(menu, 2), "FrontForkScout") << "not shifted into the empty slot";
    EXPECT_EQ(Name(menu, 4), "WheelsScout");
    Slot(menu, 1).SelectCurrentTemplate(1);
    EXPECT_EQ(Name(menu, 1), VehiclePartSlotMenuModel::noneName) << "nothing to step through";
}

TEST_F(BenchTest, WithoutPhysicsOnlyTheDrawnBikeIsBuilt) {
    VehiclePartsMenu& menu = Bench(AllParts(), allSlots, false);
    ASSERT_NE(menu.vehicleInstance(), nullptr);
    EXPECT_NE(menu.vehicleInstance()->GetComponentInChildren<vehicles::VehicleVisualRoot>(), nullptr);
    // The switch leaves out the physics half altogether; it is not built and then turned off.
    EXPECT_EQ(menu.vehicleInstance()->GetComponentInChildren<vehicles::VehiclePhysicsRoot>(), nullptr);
}

TEST_F(BenchTest, TemplatesAreOfferedBySlotNameInAnyLetterCase) {
    // The bench is started empty and its containers are replaced afterwards, so that the search
    // can be called directly with known paths.
    VehiclePartsMenu& menu = Bench({}, {});
    auto container = std::make_shared<VehiclePartTemplatesContainer>();
    container->templates = {"a/bodyRED", "a/WheelsBody", "", "b/Engine"};
    // The null entry is skipped, and listing a container twice offers its templates twice.
    menu.templatesContainers = {container, nullptr, container};
    std::vector<std::string> found{"kept"};
    menu.FindTemplatesForSlot(app::DBList::GetItem<vehicles::VehiclePartTypeInfo>("Body").get(), found);
    // The slot name may stand at the start or the end of the template's name. Matches are added
    // behind what the list already holds, so a caller who wants a fresh list has to clear it.
    EXPECT_EQ(found, (std::vector<std::string>{"kept", "a/bodyRED", "a/WheelsBody", "a/bodyRED", "a/WheelsBody"}));
    found.clear();
    menu.FindTemplatesForSlot(nullptr, found);
    // Three of the four templates are not empty, and the container is listed twice: 3 * 2 = 6.
    EXPECT_EQ(found.size(), 6u) << "an unnamed slot takes every set template";
}

TEST_F(BenchTest, TheSimpleConstructorBuildsTheHalvesItIsAskedFor) {
    auto& object = SceneObject::Create("Test");
    // The layer is set before building, and the parts are expected to take it over from the
    // object.
    object.SetLayer(30);
    auto& constructor = object.AddComponent<TestVehicleConstructor>();
    for (const std::string& slot : allSlots) constructor._parts.push_back(Part(slot + "Ridge"));
    constructor.RecreateVehicle();
    ASSERT_TRUE(constructor.visualRoot() && constructor.physicsRoot());
    EXPECT_EQ(constructor.visualRoot()->name(), "Visual");
    EXPECT_EQ(constructor.physicsRoot()->name(), "Physics");
    EXPECT_EQ(constructor.visualRoot()->transform().Find("Frame")->sceneObject().layer(), 30);
    constructor._physics = false;
    constructor.RecreateVehicle();
    EXPECT_EQ(constructor.physicsRoot(), nullptr);
    // The one child left is the visual half. The count is taken without a step in between, so the
    // old halves can't linger until the end of the frame.
    EXPECT_EQ(object.transform().children().size(), 1u) << "the old halves are detached at once";
    constructor.Clear();
    EXPECT_TRUE(object.transform().children().empty());
}

TEST_F(BenchTest, KeysRideTheBikeAsTheRaceMapsThemAndPTogglesThePause) {
    Flat();
    VehiclePartsMenu& menu = Bench(AllParts(), allSlots);
    auto& input = menu.sceneObject().AddComponent<TestVehicleInput>();
    // The input component joined after the bench had started, so it gets a step of its own before
    // any key is pressed.
    Step();
    auto* bike = menu.vehicleInstance()->GetComponentInChildren<vehicles::MotoDynamic>();
    ASSERT_NE(bike, nullptr);
    using engine::Key;
    auto& keys = engine::Input::Instance();
    // A tilt of 0.5 is neutral, 0 is fully left and 1 fully right, so Left and Right together
    // cancel out. Up and Down do not: the brake wins and the throttle drops to 0.
    const struct {
        std::vector<Key> held;
        float tilt, throttle, brake;
    } cases[] = {{{Key::Up}, 0.5f, 1, 0},
                 {{Key::Up, Key::Down}, 0.5f, 0, 1},
                 {{Key::Left, Key::Right}, 0.5f, 0, 0},
                 {{Key::Left}, 0, 0, 0},
                 {{Key::Right, Key::Up}, 1, 1, 0}};
    for (const auto& c : cases) {
        keys.BeginFrame();
        for (Key key : c.held) keys.PressKey(key);
        Step();
        EXPECT_EQ(bike->tilt, c.tilt);
        EXPECT_EQ(bike->throttle, c.throttle);
        EXPECT_EQ(bike->brake, c.brake);
        // Keys are let go at the end of each case, otherwise they would still be held in the next
        // one.
        for (Key key : c.held) keys.ReleaseKey(key);
    }
    keys.BeginFrame();
    keys.PressKey(Key::P);
    Step();
    EXPECT_TRUE(input.hasPause());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // A new frame begins without releasing P, so the key is held but not newly pressed. A pause
    // that followed held keys would switch back to 1 here.
    keys.BeginFrame();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "a held key pauses once";
    keys.ReleaseKey(Key::P);
    keys.BeginFrame();
    keys.PressKey(Key::P);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    input.SetPause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The time scale is not tied to this bench, so the pause is lifted before the test ends.
    input.SetPause(false);
}

TEST_F(BenchTest, TheCameraKeepsItsStartingOffsetFromTheBike) {
    Flat();
    auto& eye = SceneObject::Create("Eye");
    // The camera is tagged and placed before the bench is built, so its position is settled when
    // the follower starts.
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({5, 1.5f, 0.5f});
    eye.AddComponent<engine::Camera>();
    VehiclePartsMenu& menu = Bench(AllParts(), allSlots);
    menu.sceneObject().AddComponent<TestVehicleCamera>();
    Step();
    auto* drawn = menu.vehicleInstance()->GetComponentInChildren<vehicles::VehicleVisualRoot>();
    // Measured against the drawn half, after the follower's first step. This is the distance it
    // has to keep from then on.
    const glm::vec3 offset = eye.transform().position() - drawn->transform().position();
    menu.vehicleInstance()->GetComponentInChildren<vehicles::MotoDynamic>()->throttle = 1;
    Run(1);
    // Makes sure the bike has really moved; with a bike standing still the offset check below
    // would pass without a working follower.
    EXPECT_GT(drawn->transform().position().z, 1);
    EXPECT_LT(glm::distance(eye.transform().position() - drawn->transform().position(), offset), 0.01f);
}

}  // namespace
}  // namespace mv8k::race
