#pragma once

#include <memory>
#include <vector>

#include "binding/delegates/message_delegate.h"
#include "forms/model/gui_view.h"

namespace mv8k::forms {

// Calls its methods, without arguments, whenever its form is shown; nothing while inactive or disabled.
class GUIViewOnShowEvent : public GUIView {
public:
    std::vector<binding::MessageDelegate> messages;

    static void Describe(engine::TypeBuilder<GUIViewOnShowEvent>& type);

protected:
    void OnShow() override;
};

// Calls its methods, without arguments, whenever its form is hidden; nothing while inactive or disabled.
class GUIViewOnHideEvent : public GUIView {
public:
    std::vector<binding::MessageDelegate> messages;

    static void Describe(engine::TypeBuilder<GUIViewOnHideEvent>& type);

protected:
    void OnHide() override;
};

// Tells apart the four ways a form on a stack layer appears and disappears: opened anew (show enqueue),
// covered by a newer form (hide enqueue), uncovered again (show dequeue) and closed off the stack (hide
// dequeue).
class GUIViewStackEvents : public GUIView, public IGUIViewSavable {
public:
    void OnLoadData(const std::shared_ptr<foundation::Hash>& data) override;
    void OnSaveData(const std::shared_ptr<foundation::Hash>& data) override;

    static void Describe(engine::TypeBuilder<GUIViewStackEvents>& type);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    std::vector<binding::MessageDelegate> _showEnqueue;
    std::vector<binding::MessageDelegate> _showDequeue;
    std::vector<binding::MessageDelegate> _hideEnqueue;
    std::vector<binding::MessageDelegate> _hideDequeue;
    bool _isEnqueue = false;  // saved while covered
    bool _isDequeue = false;  // loaded before showing again
};

}  // namespace mv8k::forms
