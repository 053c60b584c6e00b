#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Tints of a control's target graphic in each state, multiplied by colorMultiplier, faded over fadeDuration.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// A control that the pointer can highlight and press: its target graphic shows the state, and while pressed
// the control gives way (shrinks to pressScale about its pivot).
class Selectable : public SceneBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : uint8_t { None, ColorTint };
    enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;
    float pressScale = 0.95f;  // the size while pressed, a fraction

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and under every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    // Raised on every press of any control that is interactable: the sound of a click.
    static Event<Selectable&>& pressed();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Select();

    // A canvas group above changed what it allows.
    void OnCanvasGroupChanged() { UpdateState(false); }

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    Selectable() = default;
    void OnEnabled() override;
    void OnDisabled() override;
    // Shows the current state; instant skips the fade.
    void UpdateState(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool isPointerDown() const { return _pointerDown; }

private:
    void GiveWay(bool pressed);

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
    bool _givenWay = false;
    glm::vec3 _restScale{1};
};

}  // namespace mv8k::engine
