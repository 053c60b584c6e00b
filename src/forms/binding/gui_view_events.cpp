/*
 * Runs lists of bound messages when a view is shown or hidden. The stack variant chooses between
 * two lists by flags that the save and load callbacks leave behind, so a save has to come before
 * the hide it explains, and a load before the show it explains.
 */
#include "forms/binding/gui_view_events.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void GUIViewOnShowEvent::OnShow() {
    if (isActiveAndEnabled()) binding::MessageDelegateUtils::Invoke(messages);
}

void GUIViewOnShowEvent::Describe(engine::TypeBuilder<GUIViewOnShowEvent>& type) {
    type.Base<GUIView>().Field("messages", &GUIViewOnShowEvent::messages);
}

void GUIViewOnHideEvent::OnHide() {
    if (isActiveAndEnabled()) binding::MessageDelegateUtils::Invoke(messages);
}

void GUIViewOnHideEvent::Describe(engine::TypeBuilder<GUIViewOnHideEvent>& type) {
    type.Base<GUIView>().Field("messages", &GUIViewOnHideEvent::messages);
}

void GUIViewStackEvents::OnLoadData(const std::shared_ptr<foundation::Hash>& data) {
    (void)data;
    _isDequeue = true;
}

void GUIViewStackEvents::OnSaveData(const std::shared_ptr<foundation::Hash>& data) {
    (void)data;
    _isEnqueue = true;
}

void GUIViewStackEvents::OnShow() {
    if (isActiveAndEnabled()) binding::MessageDelegateUtils::Invoke(_isDequeue ? _showDequeue : _showEnqueue);
    // Both flags are cleared even when an inactive view skipped its messages. After save, hide,
    // load and show both are false again, so a following hide without a save picks _hideDequeue.
    _isEnqueue = false;
    _isDequeue = false;
}

void GUIViewStackEvents::OnHide() {
    if (isActiveAndEnabled()) binding::MessageDelegateUtils::Invoke(_isEnqueue ? _hideEnqueue : _hideDequeue);
}

void GUIViewStackEvents::Describe(engine::TypeBuilder<GUIViewStackEvents>& type) {
    type.Base<GUIView>()
        .Base<IGUIViewSavable>()
        .Field("_showEnqueue", &GUIViewStackEvents::_showEnqueue)
        .Field("_showDequeue", &GUIViewStackEvents::_showDequeue)
        .Field("_hideEnqueue", &GUIViewStackEvents::_hideEnqueue)
        .Field("_hideDequeue", &GUIViewStackEvents::_hideDequeue);
}

}  // namespace mv8k::forms
