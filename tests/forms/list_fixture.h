#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binding/core/data_receiver.h"
#include "binding/core/data_source.h"
#include "binding/delegates/property_delegate.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms_fixture.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms::testing_forms {

// An effect that remembers the last time it was given.
class TestEffect : public uikit::GUIEffect {
public:
    float shown = -1;

    static void Describe(engine::TypeBuilder<TestEffect>& type);

protected:
    void ShowTime(float time) override;
};

// A binding source with a list and a single value, for the receivers.
class TestSource : public binding::DataSource {
public:
    engine::Value items = engine::Value(engine::ValueList());
    engine::Value current;

    static void Describe(engine::TypeBuilder<TestSource>& type);
};

// A method target that keeps what it was called with.
class TestPicker : public engine::SceneBehaviour {
public:
    std::vector<engine::Value> picks;
    void Pick(engine::Value value) { picks.push_back(std::move(value)); }
    void Ping() { picks.emplace_back("ping"); }

    static void Describe(engine::TypeBuilder<TestPicker>& type);
};

// Makes row forms from the pool; with a clock, 50 ms of real time pass for each, so that an asynchronous
// update spends its frame budget on one form.
class TestRowProvider : public engine::SceneBehaviour, public IGUIListItemProvider {
public:
    std::shared_ptr<engine::FakeClock> clock;
    int32_t templateId = 0;

    bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) override;
};

// Counts its updates by one source.
class CountingReceiver : public binding::DataReceiver {
public:
    engine::Handle<engine::EngineObject> source;
    int updates = 0;

protected:
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;
};

// A plain data item; list items compare by identity.
struct Thing {
    std::string name;
};

// Forms with lists on the Popup layer: "ListHost" (a layout-group list "Rows" with a selection, and a
// two-slot list "Slots") and "ListScroll" (a dynamic list of 100-unit rows in an 800-unit view); both make
// "ListRow" item forms from the pool.
class ListsTest : public FormsTest {
protected:
    void SetUp() override;

    GUIForm& Open(const std::string& name) {
        GUIForm* form = nullptr;
        popup->OpenForm({Info(name)}, [&form](const OpenGUIFormResult& result) { form = result.form; });
        engine::Check(form != nullptr, "{} did not open", name);
        return *form;
    }

    template <class T>
    static T& Find(GUIForm& form, const std::string& path) {
        engine::Transform* node = form.transform().Find(path);
        engine::Check(node != nullptr, "no {}", path);
        T* component = node->sceneObject().GetComponent<T>();
        engine::Check(component != nullptr, "no component at {}", path);
        return *component;
    }

    static engine::ValueList Things(const std::vector<std::shared_ptr<Thing>>& things) {
        engine::ValueList items;
        for (const auto& thing : things) items.emplace_back(thing);
        return items;
    }
    static std::vector<std::shared_ptr<Thing>> MakeThings(int count) {
        std::vector<std::shared_ptr<Thing>> things;
        for (int i = 0; i < count; ++i) things.push_back(std::make_shared<Thing>(Thing{"T" + std::to_string(i)}));
        return things;
    }

    // The forms of the records, in order; null where an element has none.
    static std::vector<GUIForm*> Forms(const IGUIList& list) {
        std::vector<GUIForm*> forms;
        for (const auto& record : list.GetCurrentElements()) forms.push_back(record.form.TryGet());
        return forms;
    }

    // Row instances the pool has made and not lost, and those handed out now.
    struct RowCounts {
        int total = 0;
        int active = 0;
    };
    RowCounts Rows() const {
        auto pool = popup->formsPool();
        GUIFormsPool::TemplateEntry entry;
        if (!pool || !pool->GetTemplateEntry(pool->RegisterTemplateFromFormInfo(Info("ListRow")), entry)) return {};
        return {entry.templatePool->totalCount(), entry.templatePool->activeCount()};
    }

    // An inactive object, so that fields can be written before any hook runs.
    static engine::SceneObject& Inactive(std::string name) {
        auto& object = engine::SceneObject::Create<engine::RectTransform>(std::move(name));
        object.SetActive(false);
        return object;
    }
    static binding::PropertyDelegate Bind(engine::EngineObject& target, std::string member) {
        return binding::PropertyDelegate(engine::Handle<engine::EngineObject>(&target), std::move(member));
    }

    // An inactive list under the Popup layer that makes rows with a TestRowProvider; the caller adds its
    // components, then activates and shows it.
    template <class L>
    L& LooseList(const std::string& name, bool slow = false) {
        auto pool = popup->formsPool();
        auto& object = engine::SceneObject::Create<engine::RectTransform>(name, &popup->transform());
        object.SetActive(false);
        auto& provider = object.AddComponent<TestRowProvider>();
        if (slow) provider.clock = clock;
        provider.templateId = pool->RegisterTemplateFromFormInfo(Info("ListRow"));
        auto& list = object.AddComponent<L>();
        list.SetPool(pool);
        return list;
    }

    static TestView& ViewOf(GUIForm& form) { return *form.sceneObject().GetComponent<TestView>(); }
};

}  // namespace mv8k::forms::testing_forms
