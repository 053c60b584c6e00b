#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_behaviour.h"
#include "forms/selection/selection_group.h"
#include "foundation/change/changeable.h"

namespace mv8k::forms {

// A selection among plain objects, without forms.
class ListSelectionGroup : public engine::SceneBehaviour, public ISelectionGroup {
public:
    class SelectionItem : public ISelectionItem, public foundation::IChangeable {
    public:
        ISelectionGroup* selectionGroup() const override { return _selectionGroup; }
        void SetSelectionGroup(ISelectionGroup* group) override { _selectionGroup = group; }
        const engine::Value& item() const override { return _item; }
        void SetItem(engine::Value item) override { _item = std::move(item); }

        static void Describe(engine::TypeBuilder<SelectionItem>& type);

    private:
        ISelectionGroup* _selectionGroup = nullptr;
        engine::Value _item;
    };

    engine::Event<> listChanged;
    engine::Event<> selectionChanged;

    engine::Event<>& listChangedEvent() override { return listChanged; }
    engine::Event<>& selectionChangedEvent() override { return selectionChanged; }
    std::vector<ISelectionItem*> list() const override;
    bool IsSelected(const ISelectionItem* entry) const override;
    void Select(ISelectionItem* entry) override;
    void Unselect(ISelectionItem* entry) override;
    // New entries, one per object; the selection is cleared without telling anyone; only listChanged.
    void SetList(const engine::ValueList& items);

    static void Describe(engine::TypeBuilder<ListSelectionGroup>& type);

private:
    SelectionItem* Cast(ISelectionItem* entry) const;

    bool _multiselection = false;
    bool _canReselect = false;
    std::vector<std::shared_ptr<SelectionItem>> _items;
    std::vector<SelectionItem*> _selected;  // in selection order; SetList empties it with _items
};

}  // namespace mv8k::forms
