#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/model/form_states.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::forms {

class GUIFormsPool;
class IGUIView;

class IGUIForm {
public:
    virtual ~IGUIForm() = default;
    virtual const std::vector<engine::Handle<IGUIView>>& GetViews() = 0;
    virtual void SetPool(const std::shared_ptr<GUIFormsPool>& pool) = 0;
};

// Plays a form's show and hide. isReady is false while a transition runs, true once it ended (at once when
// immediate).
class IFormAppearance {
public:
    virtual ~IFormAppearance() = default;
    virtual engine::SceneObject& appearanceObject() const = 0;
    virtual bool isReady() const = 0;
    virtual void Show(bool immediate) = 0;
    virtual void Hide(bool immediate) = 0;
};

class IGUIFormClose {
public:
    virtual ~IGUIFormClose() = default;
    virtual void Close() = 0;
};

class BaseGUIForm : public engine::SceneBehaviour, public IGUIForm {
public:
    bool dynamicGroup() const { return _dynamicGroup; }
    const std::shared_ptr<GUIFormsPool>& formsPool() const { return _formsPool; }

    // Collects the views when needed; views destroyed by other code are left out.
    const std::vector<engine::Handle<IGUIView>>& GetViews() override;
    void SetPool(const std::shared_ptr<GUIFormsPool>& pool) override { _formsPool = pool; }
    // Collects the views of the hierarchy (inactive included, nested forms' views left out), sorted by
    // priority; once in the form's life unless dynamic or forced.
    void InitGroup(bool force);
    bool IsParent(const IGUIView& view) const;
    bool IsParent(const engine::SceneObject& object) const;

    static void Describe(engine::TypeBuilder<BaseGUIForm>& type);

protected:
    // Runs after each collection of the views.
    virtual void Init() {}

    bool _dynamicGroup = false;  // recollect views and appearances on every use

private:
    bool _inited = false;
    std::vector<engine::Handle<IGUIView>> _views;
    std::shared_ptr<GUIFormsPool> _formsPool;
};

class GUIForm : public BaseGUIForm {
public:
    engine::Event<> stateChanged;

    GUIFormState state() const { return _state; }
    bool showed() const { return _state == GUIFormState::Showed; }
    bool hided() const { return _state == GUIFormState::Hided; }
    bool showing() const { return _state == GUIFormState::Showing; }
    bool hiding() const { return _state == GUIFormState::Hiding; }

    // Start the transition; a transition still waiting is abandoned. Both answer true.
    bool Show(bool immediate);
    bool Hide(bool immediate);
    // Through the root's close component, when it has one with a closer.
    void Close();

    static void Describe(engine::TypeBuilder<GUIForm>& type);

protected:
    virtual void OnStateChanged() {}

private:
    bool Transit(bool show, bool immediate);
    void CollectAppearances();
    bool AppearancesReady() const;
    void SetState(GUIFormState state);
    static engine::Routine C_WaitAppearances(engine::Handle<GUIForm> form, GUIFormState end);

    GUIFormState _state = GUIFormState::None;
    std::vector<engine::Handle<IFormAppearance>> _appearances;
    bool _hasAppearanceComponents = false;
};

// On a form's root: closes the form's record on its layer.
class GUIFormCloseComponent : public engine::Component {
public:
    const std::shared_ptr<IGUIFormClose>& formClose() const { return _formClose; }
    void SetFormClose(std::shared_ptr<IGUIFormClose> close) { _formClose = std::move(close); }
    void Close();

    static void Describe(engine::TypeBuilder<GUIFormCloseComponent>& type);

private:
    std::shared_ptr<IGUIFormClose> _formClose;
};

}  // namespace mv8k::forms
