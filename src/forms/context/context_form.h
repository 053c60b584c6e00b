#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/db/db_item_reference.h"
#include "binding/delegates/binding_record.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIFormArgArray;
class IGUIFormInfo;

enum class ContextFormCloseOptions { ByClick = 0, ByPress = 1 };

// Asked once a frame while a context form is open.
class IContextFormCloseEvent {
public:
    virtual ~IContextFormCloseEvent() = default;
    virtual bool NeedClose() = 0;
};

// Any press (or release) of the mouse or a touch this frame; where it happened is not looked at.
class DefaultContextFormCloseEvent : public IContextFormCloseEvent {
public:
    explicit DefaultContextFormCloseEvent(ContextFormCloseOptions options = ContextFormCloseOptions::ByClick)
        : closeOptions(options) {}
    bool NeedClose() override;
    static void Describe(engine::TypeBuilder<DefaultContextFormCloseEvent>& type);

    ContextFormCloseOptions closeOptions = ContextFormCloseOptions::ByClick;

private:
    bool _needClose = false;
};

// A close event kept by its user: an own object, or a component that may go away.
struct ContextFormCloseEventRef {
    std::shared_ptr<IContextFormCloseEvent> owned;
    IContextFormCloseEvent* component = nullptr;
    engine::Handle<engine::Component> componentHandle;

    static ContextFormCloseEventRef Own(std::shared_ptr<IContextFormCloseEvent> event) { return {std::move(event)}; }
    static ContextFormCloseEventRef Of(IContextFormCloseEvent* component);
    IContextFormCloseEvent* get() const;
};

struct ContextFormData {
    engine::Value customData;  // the opener's record
    ContextFormCloseEventRef closeEvent;
    std::function<void()> close;
    engine::Handle<engine::Transform> followPoint;
    static void Describe(engine::TypeBuilder<ContextFormData>& type);
};

// On a context form's root: closes the form when its close event fires and follows its element.
class ContextForm : public engine::SceneBehaviour {
public:
    const std::shared_ptr<ContextFormData>& data() const { return _data; }
    void Init(std::shared_ptr<ContextFormData> data) { _data = std::move(data); }

    static void Describe(engine::TypeBuilder<ContextForm>& type);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    std::shared_ptr<ContextFormData> _data;
};

// Opens small forms at scene elements: placed at the element, following it, closed by the next click. A
// second open at the same element closes the form; an open at another one moves it there.
namespace ContextFormUtils {

struct OpenParams {
    std::shared_ptr<IGUIFormInfo> guiFormInfo;
    engine::Handle<engine::Transform> parent;
    engine::Handle<engine::Transform> point;
    std::shared_ptr<GUIFormArgArray> argArray;
    ContextFormCloseEventRef closeEvent;
};

struct ContextFormOwner {
    std::shared_ptr<IGUIFormInfo> guiFormInfo;
    engine::Handle<engine::Transform> point;
    int64_t _openedAt = 0;  // frame of the opening: a close asked for in it is ignored

    void Close() const;
    static void Describe(engine::TypeBuilder<ContextFormOwner>& type);
};

void Show(const OpenParams& params);

}  // namespace ContextFormUtils

// Invokes its messages on the next click, unless kept open or told to skip the current frame.
class ContextFormDefaultCloseEventProvider : public engine::SceneBehaviour {
public:
    bool keepOpen() const { return _keepOpen; }
    void SetKeepOpen(bool keepOpen) { _keepOpen = keepOpen; }
    // Ignores the clicks of this frame (bound to clicks on the form itself).
    void SkipCurrentClose() { _skipCurrentClose = true; }

    static void Describe(engine::TypeBuilder<ContextFormDefaultCloseEventProvider>& type);

protected:
    void OnUpdate() override;

private:
    std::vector<binding::MessageDelegate> _closeMessage;
    bool _keepOpen = false;
    bool _skipCurrentClose = false;
    DefaultContextFormCloseEvent _closeEvent{ContextFormCloseOptions::ByClick};
};

// Follows a point after all updates.
class FormContextFollower : public engine::SceneBehaviour {
public:
    engine::Transform* point() const { return _point.TryGet(); }
    void SetPoint(engine::Transform* point) { _point = engine::Handle<engine::Transform>(point); }

    static void Describe(engine::TypeBuilder<FormContextFollower>& type);

protected:
    void OnLateUpdate() override;

private:
    engine::Handle<engine::Transform> _point;
};

// Opens a context form from a button, at a bound element, with arguments read from bound properties.
class ShowContextForm : public engine::SceneBehaviour {
public:
    struct ArgData : binding::BindingRecord {
        std::string key = "Item";
        binding::PropertyDelegate property;
        static void Describe(engine::TypeBuilder<ArgData>& type);
    };

    ContextFormCloseOptions closeOptions = ContextFormCloseOptions::ByClick;
    engine::Handle<engine::Transform> parent;
    app::DBItemReference formInfo;
    binding::PropertyDelegate pointProperty;
    std::vector<ArgData> args;

    void Show();
    static void Describe(engine::TypeBuilder<ShowContextForm>& type);
};

}  // namespace mv8k::forms
