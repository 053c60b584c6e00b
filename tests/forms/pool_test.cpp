/*
 * Exercises a form pool through its whole cycle: a form info is registered for a template id,
 * instances are lent under a parent, returned, lent again and finally destroyed. A recorder
 * attached as event handler turns each callback into one line of text, so a single list comparison
 * checks both the order of the callbacks and their flags. The other tests cover ids that lead to
 * no template, a form the pool never lent, and a free instance that died outside the pool.
 */
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PoolRecorder : public IFormPoolBeforeCreateHandler,
                     public IFormPoolCreateHandler,
                     public IFormPoolBeforeDestroyHandler,
                     public IFormPoolDestroyHandler {
public:
    // One entry per callback: what happened, the instance id, then the flag. The flag is isNew for
    // the two create callbacks and isPooled for the two destroy callbacks, so "create 1 no" means
    // a reused instance.
    std::vector<std::string> lines;
    void OnBeforeInstanceCreate(const FormPoolCreateHandlerParams& p) override {
        Line("before create", p.instanceId, p.isNew);
    }
    void OnInstanceCreate(const FormPoolCreateHandlerParams& p) override { Line("create", p.instanceId, p.isNew); }
    void OnBeforeInstanceDestroy(const FormPoolDestroyHandlerParams& p) override {
        Line("before destroy", p.instanceId, p.isPooled);
    }
    void OnInstanceDestroy(const FormPoolDestroyHandlerParams& p) override {
        Line("destroy", p.instanceId, p.isPooled);
    }

private:
    void Line(const char* what, int id, bool flag) {
        lines.push_back(std::string(what) + " " + std::to_string(id) + (flag ? " yes" : " no"));
    }
};

using FormPoolTest = FormsTest;

TEST_F(FormPoolTest, InstancesAreReusedWithTheirIdAndAGrowingGeneration) {
    auto& manager = BuildScreen();
    auto pool = manager.formsPool();
    PoolRecorder recorder;
    pool->AddEventHandler(&recorder);
    const int id = pool->RegisterTemplateFromFormInfo(Info("Alpha"));
    EXPECT_EQ(id, 1);
    // Registering the same form info again returns the existing id.
    EXPECT_EQ(pool->RegisterTemplateFromFormInfo(Info("Alpha")), 1);
    auto* localRoot = manager.transform().Find("Pool/@LocalPool#Alpha");
    ASSERT_NE(localRoot, nullptr);
    EXPECT_EQ(manager.transform().GetChild(0).sceneObject().name(), "Pool");

    GUIForm* form = nullptr;
    ASSERT_TRUE(pool->CreateInstance(id, &popup->transform(), form));
    GUIForm* first = form;
    pool->DestroyInstance(*form);
    // A returned instance is moved out of the popup layer and under the local root of its
    // template.
    EXPECT_EQ(&first->transform().parent()->sceneObject(), &localRoot->sceneObject());
    ASSERT_TRUE(pool->CreateInstance(id, &popup->transform(), form));
    EXPECT_EQ(form, first);
    // The same object comes back, so only the generation tells the second lending from the first:
    // one reuse gives 1.
    EXPECT_EQ(form->sceneObject().GetComponent<GUIFormPoolInstance>()->generation(), 1);
    EXPECT_TRUE(form->sceneObject().activeSelf());
    EXPECT_THAT(recorder.lines, ElementsAre("before create 1 yes", "create 1 yes", "before destroy 1 yes",
                                            "destroy 1 yes", "before create 1 no", "create 1 no"));

    pool->Destroy();
    recorder.lines.clear();
    // With the pool destroyed there is nowhere to return to: the handlers get isPooled "no" and
    // the object is destroyed.
    pool->DestroyInstance(*form);
    EXPECT_THAT(recorder.lines, ElementsAre("before destroy 1 no", "destroy 1 no"));
    EXPECT_TRUE(form->sceneObject().isDestroying());
    pool->RemoveEventHandler(&recorder);
}

TEST_F(FormPoolTest, UnknownIdsAndMissingTemplatesMakeNothing) {
    auto& manager = BuildScreen();
    auto pool = manager.formsPool();
    GUIFormsPool::TemplateEntry entry;
    for (int id : {0, 1}) EXPECT_FALSE(pool->GetTemplateEntry(id, entry)) << id;
    EXPECT_EQ(entry.id, 0);
    GUIForm* form = nullptr;
    EXPECT_FALSE(pool->CreateInstance(0, nullptr, form));
    EXPECT_EQ(form, nullptr);
    // A failed registration returns 0, the same id that CreateInstance refuses above.
    EXPECT_EQ(pool->RegisterTemplateFromFormInfo(Info("Missing")), 0);
    EXPECT_EQ(pool->RegisterTemplateFromFormInfo(Info("Missing")), 0);
    EXPECT_EQ(logs.size(), 2u);  // logged on every request

    auto& stranger = engine::SceneObject::Create("Stranger").AddComponent<GUIForm>();
    pool->DestroyInstance(stranger);  // not the pool's: destroyed
    EXPECT_TRUE(stranger.sceneObject().isDestroying());
}

TEST_F(FormPoolTest, AFreeInstanceDestroyedElsewhereIsSkipped) {
    auto& manager = BuildScreen();
    auto pool = manager.formsPool();
    const int id = pool->RegisterTemplateFromFormInfo(Info("Gamma"));
    GUIForm* a = nullptr;
    GUIForm* b = nullptr;
    pool->CreateInstance(id, &popup->transform(), a);
    pool->CreateInstance(id, &popup->transform(), b);
    pool->DestroyInstance(*a);
    pool->DestroyInstance(*b);
    // Both instances are free now, and b dies without the pool being told. The next CreateInstance
    // has to notice this and hand out a.
    engine::ObjectStore::Instance().DestroyImmediate(b->sceneObject());
    GUIForm* again = nullptr;
    ASSERT_TRUE(pool->CreateInstance(id, &popup->transform(), again));
    EXPECT_EQ(again, a);
    GUIFormsPool::TemplateEntry entry;
    ASSERT_TRUE(pool->GetTemplateEntry(id, entry));
    // Two were made and one died, so the total is 1, and that one is lent out again.
    EXPECT_EQ(entry.templatePool->totalCount(), 1);
    EXPECT_EQ(entry.templatePool->activeCount(), 1);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
