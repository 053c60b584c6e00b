/*
 * Works out which form is the current screen and signals when that changes. Construct makes one
 * handler for the popup layer and one for the base layer; a form shown or hidden on either calls
 * Refresh, which asks the handlers in that order for their CurrentScreen. The first screen found
 * is compared with the stored one, and only a different one is stored and announced.
 */
#include "forms/tracking/active_form_listener.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "forms/frames/ui_frame.h"
#include "forms/layers/gui_base_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms {

ActiveFormListener::LayerHandler::LayerHandler(GUIBaseLayer* layer, ActiveFormListener* listener)
    : layer(layer), eventHandler(listener) {}

void ActiveFormListener::LayerHandler::Construct() {
    if (auto* live = layer.TryGet()) live->AddEventHandler(this);
}

// A layer destroyed in the meantime is skipped, since the handle then yields null.
void ActiveFormListener::LayerHandler::Deconstruct() {
    if (auto* live = layer.TryGet()) live->RemoveEventHandler(this);
}

void ActiveFormListener::LayerHandler::OnAfterFormShow(const IGUIFormRecord&) {
    if (eventHandler) eventHandler->Refresh();
}

void ActiveFormListener::LayerHandler::OnAfterFormHide(const IGUIFormRecord&) {
    if (eventHandler) eventHandler->Refresh();
}

std::shared_ptr<IGUIFormInfo> ActiveFormListener::LayerHandler::CurrentScreen() const {
    const GUIBaseLayer* live = layer.TryGet();
    if (!live) return nullptr;
    auto records = foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Get();
    live->GetRecords(records);
    std::shared_ptr<IGUIFormInfo> screen;
    float depth = 0;
    for (const auto& record : records) {
        const GUIForm* form = record ? record->formInstance() : nullptr;
        if (!form) continue;
        const float formDepth = CameraDepth(*form);
        // The first form is taken whatever its depth, so negative depths work too. After that only
        // a greater depth wins: with depths -1, 3 and 3 the second record is chosen, and the tie
        // does not replace it.
        if (!screen || formDepth > depth) {
            screen = record->formInfo();
            depth = formDepth;
        }
    }
    // The list is borrowed from the pool and has to go back, so the loop must not return early.
    foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Release(std::move(records));
    return screen;
}

ActiveFormListener::ActiveFormListener(std::shared_ptr<IGUIFormLayerInfo> popupLayerInfo,
                                       std::shared_ptr<IGUIFormLayerInfo> baseLayerInfo)
    : _popupLayerInfo(std::move(popupLayerInfo)), _baseLayerInfo(std::move(baseLayerInfo)) {}

void ActiveFormListener::Construct() {
    // The map is asked only when both infos are missing. If just one was given, the other layer
    // stays unwatched.
    if (!_popupLayerInfo && !_baseLayerInfo) {
        if (const auto map = UIHelperUtils::Map()) {
            _popupLayerInfo = map->popupLayerInfo();
            _baseLayerInfo = map->baseLayerInfo();
        }
    }
    // The order matters: Refresh stops at the first handler with a screen, so the popup layer has
    // to come before the base layer.
    for (const auto& info : {_popupLayerInfo, _baseLayerInfo}) {
        // A missing layer or one of another type becomes null; its handler registers nowhere and
        // reports no screen.
        auto* layer = dynamic_cast<GUIBaseLayer*>(info ? GUIForms::GetLayer(info.get()) : nullptr);
        _layerHandlers.push_back(std::make_unique<LayerHandler>(layer, this));
    }
    for (auto& handler : _layerHandlers) handler->Construct();
}

void ActiveFormListener::Deconstruct() {
    for (auto handler = _layerHandlers.rbegin(); handler != _layerHandlers.rend(); ++handler) (*handler)->Deconstruct();
    _layerHandlers.clear();
}

float ActiveFormListener::CameraDepth(const GUIForm& form) {
    const engine::SceneObject& object = form.sceneObject();
    // A form with a MultiUIFrame has its camera searched from the form downwards, any other form
    // from the form upwards. A form without a camera gets 0 and so ranks above cameras with a
    // negative depth.
    const engine::Camera* camera = object.GetComponent<MultiUIFrame>() ? object.GetComponentInChildren<engine::Camera>()
                                                                       : object.GetComponentInParent<engine::Camera>();
    return camera ? camera->depth : 0;
}

void ActiveFormListener::Refresh() {
    std::shared_ptr<IGUIFormInfo> screen;
    for (const auto& handler : _layerHandlers)
        if ((screen = handler->CurrentScreen())) break;
    // When neither layer has a screen, the last one is kept and nothing is announced.
    if (!screen || screen == _activeScreenInfo) return;
    _activeScreenInfo = std::move(screen);
    MarkAsChanged();
}

void ActiveFormListener::Describe(engine::TypeBuilder<ActiveFormListener>& type) {
    type.Base<foundation::IChangeable>();
}

}  // namespace mv8k::forms
