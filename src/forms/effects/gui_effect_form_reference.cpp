/*
 * Passes its own effect time on to the effect of a hosted form. Initialize finds the form
 * reference on the same object and fails without one; ShowTime looks up the hosted form each time,
 * so a replaced form is picked up.
 */
#include "forms/effects/gui_effect_form_reference.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "forms/references/gui_view_form_reference.h"

namespace mv8k::forms {

bool GUIEffectFormReference::Initialize() {
    _formReference = engine::Handle<GUIViewFormReference>(GetComponent<GUIViewFormReference>());
    return _formReference.TryGet() != nullptr;
}

void GUIEffectFormReference::ShowTime(float time) {
    GUIViewFormReference* reference = _formReference.TryGet();
    GUIForm* hosted = reference ? reference->instance() : nullptr;
    // A time shown while no form is hosted is dropped.
    if (!hosted) return;
    if (auto* effect = hosted->sceneObject().GetComponent<uikit::GUIEffect>())
        uikit::ScriptableEffectUtils::SetNormalizedTime(*effect, true, time);
}

void GUIEffectFormReference::Describe(engine::TypeBuilder<GUIEffectFormReference>& type) {
    type.Base<uikit::GUIEffect>();
}

}  // namespace mv8k::forms
