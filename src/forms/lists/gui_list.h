#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "forms/lists/gui_list_form_creator.h"
#include "forms/lists/gui_list_free_form_container.h"
#include "forms/lists/gui_list_records.h"
#include "forms/model/gui_view.h"
#include "foundation/jobs/loop_enumerator.h"

namespace mv8k::forms {

// A view that shows one item form per item. Equal items keep their forms, forms no longer needed are reused
// by template before the pool is asked, and what is left goes back to the pool. An item set waits until the
// list is shown and enabled; in asynchronous mode new forms are made over several frames.
class GUIList : public GUIView, public IGUIList, public IGUIViewProducible {
public:
    struct ElementData {
        engine::Handle<engine::Transform> transform;  // the form's; unset while the element has no form
        engine::Handle<GUIForm> form;
        int32_t index = 0;
        engine::Value item;
    };
    struct UpdateListData {
        engine::ValueList list;  // a copy taken by SetItems
    };

    engine::Event<> stateChanged;    // when an update starts and when it ends
    engine::Event<> listChanged;     // at the end of every completed update
    engine::Event<> listReposition;  // after the layout step
    bool asyncMode = false;          // spread the making of new forms over frames

    bool isUpdating() const { return _isUpdating; }
    void SetItems(const engine::ValueList& items) override;
    // The current elements' items followed by the given ones.
    void AddItems(const engine::ValueList& items);
    // The current elements' items without those equal to one of the given ones.
    void RemoveItems(const engine::ValueList& items);
    void Clear();
    // Empty while the list is not shown; elements without a form have an unset form.
    std::vector<GUIListItemRecord> GetCurrentElements() const override;
    void SetPool(const std::shared_ptr<GUIFormsPool>& pool) override { _formsPool = pool; }
    const std::shared_ptr<GUIFormsPool>& formsPool() const { return _formsPool; }
    // The layout step over the transforms of the elements that have a form, then listReposition.
    void UpdateElementsPosition();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Describe(engine::TypeBuilder<GUIList>& type);

protected:
    GUIList() = default;

    void OnShow() override;
    void OnHide() override;
    // Runs once, after the providers were collected.
    virtual void Initialization() {}
    virtual void UpdateElementsPosition(std::span<engine::Transform* const> transforms) = 0;
    // Runs at the end of every update.
    virtual void OnUpdateItems(const UpdateListData& data) { (void)data; }

private:
    void CheckInit();
    void CheckListUpdate();
    void StopUpdating();
    std::vector<GUIListItemRecord> Records() const;
    engine::ValueList CurrentItems() const;
    bool BeginUpdate(const UpdateListData& data, uint64_t generation);
    void ReuseEqualForms();
    // Makes the form of the next element without one; false when none is left.
    bool CreateNextForm(std::size_t& cursor);
    void EndUpdate(const UpdateListData& data);
    void PlaceElementForm(ElementData& element, GUIForm& form);
    static foundation::LoopEnumerator C_UpdateList(engine::Handle<GUIList> list, std::shared_ptr<UpdateListData> data,
                                                   uint64_t generation);

    bool _isInit = false;
    std::shared_ptr<GUIFormsPool> _formsPool;
    GUIListFormCreator _formCreator;
    GUIListFreeFormContainer _freeFormContainer;
    std::vector<ElementData> _elements;
    bool _isUpdating = false;
    std::shared_ptr<UpdateListData> _updateListData;
    uint64_t _updateGeneration = 0;  // grows with every update started: an abandoned one stops at its next step
};

}  // namespace mv8k::forms
