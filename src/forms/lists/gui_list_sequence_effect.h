#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms {

class GUIList;

// Staggers the effects on the item forms of lists: each element's effect starts one delay after the
// previous one. The elements are found again on every list change.
class GUIListSequenceEffect : public uikit::GUIEffectBase {
public:
    float length() const override { return _length; }
    // The effects found on the lists' item forms, in list and element order.
    std::size_t elementCount() const { return _elements.size(); }
    void UpdateList();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<GUIListSequenceEffect>& type);

protected:
    bool Initialize() override;
    // The element times follow the stored normalised time, not the curved one.
    void ShowTime(float time) override;

private:
    struct Element {
        uikit::IScriptableEffect* effect;
        engine::Handle<engine::Component> component;
    };

    float _elementEffectLength = 0.2f;  // seconds
    float _elementEffectDelay = 0.2f;   // seconds
    std::vector<engine::Handle<GUIList>> _lists;
    std::vector<Element> _elements;
    float _length = 0;      // seconds
    int32_t _lengthMS = 0;  // milliseconds
    engine::Subscriptions _listSubscriptions;
};

}  // namespace mv8k::forms
