#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// A control that is clicked: a press and a release over it, without a drag in between.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as the pointer would, when it is interactable.
    void Press();

    static void Describe(TypeBuilder<Button>& type);
};

}  // namespace mv8k::engine
