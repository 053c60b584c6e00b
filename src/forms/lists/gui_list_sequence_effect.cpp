/*
 * Plays the effects found on the item forms of several lists as one staggered effect. UpdateList
 * gathers the effects and derives the total length from their number, and ShowTime turns the
 * stored normalised time into a share for each of them. While enabled, a change of a subscribed
 * list runs UpdateList again, so length and elements stay in step.
 */
#include "forms/lists/gui_list_sequence_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

void GUIListSequenceEffect::OnEnabled() {
    // A list that is not alive at this moment gets no subscription, though UpdateList looks at
    // every handle afresh.
    for (const auto& handle : _lists)
        if (GUIList* list = handle.TryGet())
            _listSubscriptions += list->listChanged.Subscribe([this] { UpdateList(); });
}

void GUIListSequenceEffect::OnDisabled() {
    _listSubscriptions = {};
}

bool GUIListSequenceEffect::Initialize() {
    UpdateList();
    return GUIEffectBase::Initialize();
}

void GUIListSequenceEffect::UpdateList() {
    _elements.clear();
    for (const auto& handle : _lists) {
        const GUIList* list = handle.TryGet();
        if (!list) continue;
        for (const auto& record : list->GetCurrentElements()) {
            const GUIForm* form = record.form.TryGet();
            if (!form) continue;
            // The interface pointer cannot tell whether its object still lives, so a handle to the
            // same component is stored beside it.
            if (auto* effect = form->sceneObject().GetComponent<uikit::IScriptableEffect>())
                _elements.push_back(
                    {effect, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(effect))});
        }
    }
    if (_elements.empty()) {
        _length = 0;
        return;
    }
    // The first element starts without a delay, hence the size less one. With 200 ms effects, 200
    // ms delays and 4 elements this is 200 + 200 * 3 = 800 ms.
    _lengthMS = uikit::EffectPlayerUtils::SecondsToMilliseconds(_elementEffectLength) +
                uikit::EffectPlayerUtils::SecondsToMilliseconds(_elementEffectDelay) *
                    static_cast<int32_t>(_elements.size() - 1);
    _length = uikit::EffectPlayerUtils::MillisecondsToSeconds(_lengthMS);
}

void GUIListSequenceEffect::ShowTime(float time) {
    (void)time;
    const int32_t length = uikit::EffectPlayerUtils::SecondsToMilliseconds(_elementEffectLength);
    const int32_t delay = uikit::EffectPlayerUtils::SecondsToMilliseconds(_elementEffectDelay);
    // The stored time is clamped to 0..1, so the product stays within the int32 length.
    const double stored = std::clamp(static_cast<double>(normalizedTime()), 0.0, 1.0);
    auto elapsed = static_cast<int64_t>(std::floor(stored * _lengthMS));
    const auto elements = _elements;  // an effect may run designer code
    // Each step takes one more delay off the elapsed time. Halfway through those 800 ms the
    // elements see 400, 200, 0 and -200 ms, which clamp to shares of 1, 1, 0 and 0.
    for (const auto& element : elements) {
        const float share = length > 0 ? static_cast<float>(elapsed) / static_cast<float>(length) : 0.0f;
        // The handle is asked right before the call, because an effect run earlier in this loop
        // may have destroyed this one.
        if (element.component.TryGet()) element.effect->SetNormalizedTime(std::clamp(share, 0.0f, 1.0f));
        elapsed -= delay;
    }
}

void GUIListSequenceEffect::Describe(engine::TypeBuilder<GUIListSequenceEffect>& type) {
    type.Base<uikit::GUIEffectBase>()
        .Field("_elementEffectLength", &GUIListSequenceEffect::_elementEffectLength)
        .Field("_elementEffectDelay", &GUIListSequenceEffect::_elementEffectDelay)
        .Field("_lists", &GUIListSequenceEffect::_lists)
        .Method("UpdateList", &GUIListSequenceEffect::UpdateList);
}

}  // namespace mv8k::forms
