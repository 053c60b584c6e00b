#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/frames/ui_frame.h"
#include "forms/model/gui_layer.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::forms {

class GUIForm;
class GUIFormTemplatePool;

// On a layer's object: every form of the layer gets a frame of its own, the one its template brings or an
// internal one from a pool, and the frames manager orders them with those of other layers.
class UIFramesInstanceExtension : public engine::SceneBehaviour,
                                  public IUIFrameSource,
                                  public IGUILayerInstanceExtension {
public:
    struct FrameRecordInternalData {
        engine::Handle<GUIForm> form;
        IUIFrame* uiFrame = nullptr;
        engine::Handle<engine::Component> uiFrameComponent;
        engine::Handle<engine::SceneObject> internalFrameInstance;  // unset when the form brings its frame
    };

    void GetFrames(std::vector<UIFrameRecord>& frames) override;
    bool CreateForm(GUIFormRecord& record, int32_t templateId, engine::Transform* formRoot,
                    GUIFormsPool& pool) override;
    bool DestroyForm(GUIFormRecord& record, GUIFormsPool& pool) override;
    void PlaceFormToTop(const GUIFormRecord& record) override;

    const std::vector<FrameRecordInternalData>& frameRecords() const { return _frameRecords; }

    static void Describe(engine::TypeBuilder<UIFramesInstanceExtension>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool CreateWithInternalFrame(GUIFormRecord& record, int32_t templateId, GUIFormsPool& pool);
    void UpdateFrames();
    void MarkToKeep(engine::SceneObject& object) const;

    engine::Handle<UIFramesManager> _framesManager;
    engine::Handle<engine::SceneObject> _frameTemplate;
    int32_t _baseDepth = 0;
    bool _markAsDontDestroy = false;
    std::vector<FrameRecordInternalData> _frameRecords;  // stacking order, the last on top
    std::shared_ptr<GUIFormTemplatePool> _canvasFramePool;
    int32_t _frameInstanceIndex = 0;
};

}  // namespace mv8k::forms
