#include <random>

#include "forms/manager/gui_form_manager_utils.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms/references/gui_view_form_reference.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// Random opens, closes and close-alls, also from inside callbacks, over every kind of layer. Every callback
// runs at most once; once the frames are quiet, every record is either ready with a shown instance or closed
// without one, and the pool lends out exactly the instances the records and form references hold.
class FormsRandomRun : public FormsTest {
protected:
    void Act(int depth) {
        static const char* names[] = {"Alpha", "Beta", "Gamma", "Screen1", "Screen2", "Toast", "Missing", "Host"};
        const auto info = Info(names[Pick(8)]);
        const int what = Pick(10);
        if (what < 4) {
            GUIFormManagerUtils::SimpleOpenParams params;
            params.formInfo = info;
            params.immediate = Pick(2) == 0;
            params.restartAppearanceOnRefresh = Pick(4) == 0;
            if (Pick(2) == 0) params.argArray = std::make_shared<GUIFormArgArray>();
            auto calls = std::make_shared<int>(0);
            params.callback = [this, calls, depth](GUIForm* form) {
                if (++*calls > 1) ADD_FAILURE() << "an open callback ran twice";
                if (form) {
                    EXPECT_FALSE(form->isDestroying());
                }
                if (depth < 3 && Pick(3) == 0) Act(depth + 1);
            };
            GUIFormManagerUtils::SimpleOpen(params);
        } else if (what < 8) {
            GUIFormManagerUtils::SimpleCloseParams params;
            params.formInfo = info;
            params.immediate = Pick(3) == 0;
            auto calls = std::make_shared<int>(0);
            params.callback = [this, calls, depth] {
                if (++*calls > 1) ADD_FAILURE() << "a close callback ran twice";
                if (depth < 3 && Pick(3) == 0) Act(depth + 1);
            };
            GUIFormManagerUtils::SimpleClose(params);
        } else if (what == 8) {
            IGUILayer* layers[] = {base, popup, stack, simple};
            layers[Pick(4)]->CloseAllForms();
        } else if (depth == 0) {
            simple->OpenForm({Info("Toast")}, nullptr);
        }
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    void CheckQuiet(GUIFormManager& manager) {
        int held = 0;
        for (IGUILayer* layer : GUIForms::GetLayers()) {
            FormRecordList records;
            layer->GetRecords(records);
            for (const auto& record : records) {
                GUIForm* form = record->formInstance();
                if (form) ++held;
                if (record->formState() == GUILayerFormState::Ready) {
                    ASSERT_NE(form, nullptr) << record->formInfo()->name();
                    EXPECT_TRUE(form->showed()) << record->formInfo()->name();
                } else {
                    EXPECT_EQ(record->formState(), GUILayerFormState::None) << record->formInfo()->name();
                    EXPECT_EQ(form, nullptr) << record->formInfo()->name();
                }
            }
        }
        // Hosted forms stay with their reference, also while its own form is in the pool.
        std::vector<GUIViewFormReference*> references;
        manager.sceneObject().GetComponentsInChildren(references, true);
        for (GUIViewFormReference* reference : references)
            if (reference->instance()) ++held;
        int lent = 0;
        GUIFormsPool::TemplateEntry entry;
        for (int id = 1; manager.formsPool()->GetTemplateEntry(id, entry); ++id)
            lent += entry.templatePool->activeCount();
        EXPECT_EQ(lent, held);
    }

    std::mt19937 _random;
};

TEST_F(FormsRandomRun, SeededOpensClosesAndCloseAllsStayConsistent) {
    for (uint32_t seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        _random.seed(seed);
        auto& manager = BuildScreen();
        for (int round = 0; round < 300; ++round) {
            Act(0);
            if (Pick(3) == 0) Step(1 + Pick(3));
        }
        Step(10);
        CheckQuiet(manager);
        for (IGUILayer* layer : GUIForms::GetLayers()) layer->CloseAllForms();
        Step(2);
        CheckQuiet(manager);
        // A close-all of a form that is hiding hides its views a second time, which its views log.
        for (const auto& line : logs)
            EXPECT_THAT(line, ::testing::AnyOf(::testing::HasSubstr("Missing has no template"),
                                               ::testing::HasSubstr("already hided in")));
        logs.clear();
        engine::ObjectStore::Instance().DestroyImmediate(manager.sceneObject());
        Step(1);
    }
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
