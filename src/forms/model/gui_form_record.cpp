/*
 * Wraps the form instance in a handle, which a null form clears.
 */
#include "forms/model/gui_form_record.h"

#include "forms/model/gui_form.h"

namespace mv8k::forms {

void GUIFormRecord::SetFormInstance(GUIForm* form) {
    _formInstance = engine::Handle<GUIForm>(form);
}

}  // namespace mv8k::forms
