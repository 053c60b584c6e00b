#pragma once

#include <memory>
#include <span>
#include <vector>

#include "forms/layers/gui_default_layer.h"

namespace mv8k::foundation {
class Hash;
}

namespace mv8k::forms {

// A default layer with a back stack: opening another screen covers the top one (closed, its views' data
// saved), closing the top one brings back the one below (reopened, its views' data restored).
class GUIStackLayer : public GUIDefaultLayer {
public:
    struct StackElementData {
        std::shared_ptr<IGUIFormInfo> item;
        std::shared_ptr<foundation::Hash> data;  // the saved data of the screen's views
        bool saved = false;
        explicit StackElementData(std::shared_ptr<IGUIFormInfo> info);
        StackElementData(std::shared_ptr<IGUIFormInfo> info, std::shared_ptr<foundation::Hash> data);
    };

    // Bottom first.
    std::span<const StackElementData> stackElements() const { return _stackElements; }
    bool canGoBack() const { return _stackElements.size() > 1; }

    static void Describe(engine::TypeBuilder<GUIStackLayer>& type);

protected:
    void Initialize() override;
    void OnClear() override { _stackElements.clear(); }

private:
    class FormEventHandler final : public ILayerFormBeforeOpenHandler,
                                   public ILayerFormBeforeCloseHandler,
                                   public ILayerFormBeforeShow,
                                   public ILayerFormBeforeHide {
    public:
        GUIStackLayer* stackLayer = nullptr;
        void OnBeforeFormOpen(const OpenGUIFormParams& params, const IGUIFormRecord& record) override;
        void OnBeforeCloseOpen(const CloseGUIFormParams& params, const IGUIFormRecord& record) override;
        void OnBeforeFormShow(const IGUIFormRecord& record) override;
        void OnBeforeFormHide(const IGUIFormRecord& record) override;
    };

    void BeforeOpen(const OpenGUIFormParams& params, const IGUIFormRecord& record);
    void BeforeClose(const CloseGUIFormParams& params, const IGUIFormRecord& record);
    void BeforeShow(const IGUIFormRecord& record);
    void BeforeHide(const IGUIFormRecord& record);
    void Push(const IGUIFormRecord& record);
    StackElementData* FindTopElement(const IGUIFormInfo* info);

    std::vector<StackElementData> _stackElements;
    FormEventHandler _handler;
};

}  // namespace mv8k::forms
