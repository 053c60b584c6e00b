/*
 * Turns a running count of show and hide requests into open and close calls for one form.
 */
#include "forms/loading/form_state_controller.h"

#include "forms/manager/gui_form_manager_utils.h"

namespace mv8k::forms {

void FormStateController::ChangeStateIndex(int32_t delta) {
    const int32_t old = _stateIndex;
    _stateIndex = old + delta;
    // Only a step between 0 and 1 acts: 1 to 2 does nothing, and a show at -1 reaches 0 without
    // opening.
    if ((old <= 0) == (_stateIndex <= 0)) return;
    if (_stateIndex <= 0)
        HideInternal();
    else
        ShowInternal();
}

void FormStateController::ShowInternal() {
    GUIFormManagerUtils::SimpleOpen(formInfo);
}

void FormStateController::HideInternal() {
    GUIFormManagerUtils::SimpleClose(formInfo);
}

}  // namespace mv8k::forms
