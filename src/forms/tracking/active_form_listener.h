#pragma once

#include <memory>
#include <vector>

#include "app/components/constructable.h"
#include "engine/core/handle.h"
#include "forms/model/layer_events.h"
#include "foundation/change/changeable.h"

namespace mv8k::forms {

class ActiveFormListener;
class GUIBaseLayer;
class GUIForm;
class IGUIFormInfo;
class IGUIFormLayerInfo;

// Follows the screens of the popup and the base layer and announces the topmost one when it changed: a
// popup when one is open, else the base screen; within a layer the form drawn by the deepest camera.
class ActiveFormListener : public app::IConstructable, public foundation::IChangeable {
public:
    // Registered with one layer while constructed.
    class LayerHandler : public app::IConstructable, public ILayerFormAfterShow, public ILayerFormAfterHide {
    public:
        LayerHandler(GUIBaseLayer* layer, ActiveFormListener* listener);
        void Construct() override;
        void Deconstruct() override;
        void OnAfterFormShow(const IGUIFormRecord& record) override;
        void OnAfterFormHide(const IGUIFormRecord& record) override;
        // The form info of the layer's current screen, or null.
        std::shared_ptr<IGUIFormInfo> CurrentScreen() const;

        engine::Handle<GUIBaseLayer> layer;
        ActiveFormListener* eventHandler = nullptr;
    };

    // The layers to watch; without them, those of the common-screen map at construction.
    explicit ActiveFormListener(std::shared_ptr<IGUIFormLayerInfo> popupLayerInfo = nullptr,
                                std::shared_ptr<IGUIFormLayerInfo> baseLayerInfo = nullptr);

    void Construct() override;
    void Deconstruct() override;
    const std::shared_ptr<IGUIFormInfo>& activeScreenInfo() const { return _activeScreenInfo; }

    static void Describe(engine::TypeBuilder<ActiveFormListener>& type);

private:
    void Refresh();
    // The depth of the camera that draws the form; 0 without one.
    static float CameraDepth(const GUIForm& form);

    std::shared_ptr<IGUIFormLayerInfo> _popupLayerInfo;
    std::shared_ptr<IGUIFormLayerInfo> _baseLayerInfo;
    std::vector<std::unique_ptr<LayerHandler>> _layerHandlers;
    std::shared_ptr<IGUIFormInfo> _activeScreenInfo;
};

}  // namespace mv8k::forms
