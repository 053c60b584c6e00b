/*
 * Turns a left click into onClick. Pointer and code both go through Press, which does nothing
 * while the button is disabled or not interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/type_builder.h"

namespace mv8k::engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Event("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace mv8k::engine
