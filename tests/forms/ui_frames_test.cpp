/*
 * Checks how interface frames, each with cameras and a canvas, are stacked and handed out. The
 * manager collects frame records from its sources, sorts them, and gives each frame a slice of
 * camera depth, a sorting order and a place along z. The extension is a source of the other kind,
 * tied to a layer: it takes a frame from a pool for each form opened there and returns it when the
 * form is destroyed. The helper passed from frame to frame carries the running offset, so a
 * frame's place depends on those before it.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"
#include "forms/frames/ui_frame.h"
#include "forms/frames/ui_frames_instance_extension.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_record.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// Frames handed to the manager directly.
class FixedSource : public IUIFrameSource {
public:
    std::vector<UIFrameRecord> frames;
    // Assignment replaces what the list held before, so a source used alone defines the whole set.
    void GetFrames(std::vector<UIFrameRecord>& result) override { result = frames; }
};

class UIFramesTest : public FormsTest {
protected:
    // A frame object: a camera clipping at 0.3 and 100 and a canvas under it.
    static SingleUIFrame& Frame(const std::string& name, engine::Transform* parent = nullptr) {
        auto& object = engine::SceneObject::Create(name, parent);
        auto& camera = object.AddComponent<engine::Camera>();
        // The clip planes matter: the distance between them sets how far apart the manager places
        // the frames.
        camera.nearClipPlane = 0.3f;
        camera.farClipPlane = 100;
        auto& canvasObject = engine::SceneObject::Create<engine::RectTransform>("Canvas", &object.transform());
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        auto& frame = object.AddComponent<SingleUIFrame>();
        frame.SetCamera(&camera);
        frame.SetCanvas(&canvas);
        return frame;
    }

    // The fixture's screen with a frames extension on its Popup layer, whose frames come from a template.
    void UIFramesExtensionScreen() {
        // Held until the function returns, so it spans the whole build, including the fields set
        // after their components were added.
        engine::SceneGraph::Batch batch;
        auto& root = engine::SceneObject::Create<engine::RectTransform>("Interface");
        auto& framesManager = root.AddComponent<UIFramesManager>();
        auto& templateHolder = engine::SceneObject::Create("Templates", &root.transform());
        // The template sits under an inactive parent, so it does not act as a frame of the screen
        // itself.
        templateHolder.SetActive(false);
        SingleUIFrame& frameTemplate = Frame("FrameTemplate", &templateHolder.transform());
        base = &AddLayer<GUIDefaultLayer>(root.transform(), "Base");
        auto& popupObject = engine::SceneObject::Create<engine::RectTransform>("Popup", &root.transform());
        // On the same object as the Popup layer, so it serves the forms of that layer; Base has no
        // extension.
        extension = &popupObject.AddComponent<UIFramesInstanceExtension>();
        SetField(*extension, "_framesManager", engine::Value(engine::Handle<UIFramesManager>(&framesManager)));
        SetField(*extension, "_frameTemplate",
                 engine::Value(engine::Handle<engine::SceneObject>(&frameTemplate.sceneObject())));
        popup = &popupObject.AddComponent<GUIDefaultLayer>();
        popup->SetLayerInfo(LayerInfo("Popup").get());
        popup->loadTemplateImmediate = true;
        // Added last, when both layers already stand under the root.
        root.AddComponent<GUIFormManager>();
    }

    UIFramesInstanceExtension* extension = nullptr;
};

TEST_F(UIFramesTest, FramesShareTheDepthRangeAndStandOneBehindTheOther) {
    auto& manager = engine::SceneObject::Create("Frames").AddComponent<UIFramesManager>();
    FixedSource source;
    std::vector<SingleUIFrame*> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(&Frame("Frame" + std::to_string(i)));
    // Handed over in reverse, 3 down to 0, so the right result needs the manager to sort by the
    // record's number.
    for (int i = 0; i < 4; ++i) source.frames.push_back({3 - i, frames[static_cast<std::size_t>(3 - i)]});
    manager.AddSource(&source);
    manager.UpdateFrames();
    // The depth range from 1 to 2 is cut into four slices of 0.25, and a frame with one camera
    // takes the start of its slice.
    const float depths[] = {1, 1.25f, 1.5f, 1.75f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        SingleUIFrame& frame = *frames[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(frame.camera()->depth, depths[i]);
        EXPECT_EQ(frame.canvas()->sortingOrder, i + 1);
    }
    EXPECT_FLOAT_EQ(frames[0]->transform().position().z, 0);
    // Frames stand 99.8 apart, a little more than the 99.7 between the clip planes. Frame 0 sees z
    // from 0.3 to 100 and frame 1 from -99.5 to 0.2, so neither draws what belongs to the other.
    EXPECT_NEAR(frames[1]->transform().position().z, -99.8f, 1e-3);
    EXPECT_NEAR(frames[2]->transform().position().z, -199.6f, 1e-3);
    EXPECT_EQ(frames[3]->transform().GetSiblingIndex() > frames[0]->transform().GetSiblingIndex(), true);
}

TEST_F(UIFramesTest, AMultiFrameSpreadsItsCamerasOverItsSlice) {
    auto& object = engine::SceneObject::Create("Multi");
    auto& first = engine::SceneObject::Create("One", &object.transform()).AddComponent<engine::Camera>();
    auto& second = engine::SceneObject::Create("Two", &object.transform()).AddComponent<engine::Camera>();
    auto& multi = object.AddComponent<MultiUIFrame>();
    SetField(multi, "_cameraList",
             engine::ToValue(std::vector<engine::Handle<engine::Camera>>{engine::Handle<engine::Camera>(&first),
                                                                         engine::Handle<engine::Camera>(&second)}));
    SetField(multi, "_depthSize", engine::Value(5.0f));
    // Offset 2 and the depth slice from 1.25 to 1.4975. Two cameras split the 0.2475 into steps of
    // 0.12375, which puts the second at 1.37375. The frame stands at z = -2 and moves the offset
    // on by its depth size, 2 + 5 = 7, for the next frame.
    UIFrameUpdateHelper helper{2, 1.25f, 1.4975f, 3};
    multi.UpdateFrame(helper);
    EXPECT_FLOAT_EQ(first.depth, 1.25f);
    EXPECT_FLOAT_EQ(second.depth, 1.37375f);
    EXPECT_FLOAT_EQ(object.transform().position().z, -2);
    EXPECT_FLOAT_EQ(helper.offset, 7);
}

TEST_F(UIFramesTest, ALayerGivesEachFormAFrameFromItsPoolAndTakesItBack) {
    UIFramesExtensionScreen();
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    GUIFormManagerUtils::SimpleOpen(Info("Host"));
    Step(3);
    ASSERT_EQ(extension->frameRecords().size(), 2u);
    GUIForm* gamma = GUIFormManagerUtils::FindFormInstance(Info("Gamma").get());
    ASSERT_NE(gamma, nullptr);
    auto* frameObject = extension->frameRecords()[0].internalFrameInstance.TryGet();
    ASSERT_NE(frameObject, nullptr);
    // The pooled frame takes the name of the form it carries, and the form is placed somewhere
    // beneath it.
    EXPECT_EQ(frameObject->name(), "Gamma");
    EXPECT_TRUE(gamma->transform().IsChildOf(frameObject->transform()));
    EXPECT_EQ(frameObject->GetComponent<GUIFormPoolInstance>()->instanceId(), 1);
    auto* gammaFrame = frameObject->GetComponent<SingleUIFrame>();
    auto* hostFrame = extension->frameRecords()[1].internalFrameInstance->GetComponent<SingleUIFrame>();
    EXPECT_LT(gammaFrame->canvas()->sortingOrder, hostFrame->canvas()->sortingOrder);

    // A record the extension never gave a frame must be refused with false, leaving its list as it
    // was.
    GUIFormRecord stranger(99);
    EXPECT_FALSE(extension->DestroyForm(stranger, *popup->formsPool()));
    EXPECT_EQ(extension->frameRecords().size(), 2u);

    GUIFormManagerUtils::SimpleClose(Info("Gamma"), true);
    Step(3);
    ASSERT_EQ(extension->frameRecords().size(), 1u);
    // The frame is switched off but not destroyed, which is why the pointer taken earlier may
    // still be read here and compared below.
    EXPECT_FALSE(frameObject->activeSelf());
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    Step(3);
    // The reopened form goes to the end of the list, behind Host, but gets the same frame object
    // back from the pool.
    EXPECT_EQ(extension->frameRecords()[1].internalFrameInstance.TryGet(), frameObject);
    EXPECT_EQ(frameObject->GetComponent<GUIFormPoolInstance>()->generation(), 1);
    // Reuse must not keep the old place: Gamma was below Host before and now has to be drawn above
    // it.
    EXPECT_GT(frameObject->GetComponentInChildren<engine::Canvas>(true)->sortingOrder,
              hostFrame->canvas()->sortingOrder);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
