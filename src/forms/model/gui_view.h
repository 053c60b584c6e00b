#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::foundation {
class Hash;
}

namespace mv8k::forms {

class GUIFormArgArray;
class GUIFormsPool;
class IGUIForm;

// A part of a form that the form system shows, hides and fills together with the form's other views.
class IGUIView {
public:
    virtual ~IGUIView() = default;
    virtual const std::string& name() const = 0;
    virtual int32_t priority() const = 0;
    virtual IGUIForm* parent() const = 0;
    virtual void SetParent(IGUIForm* parent) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Receives the arguments of an open.
class IGUIViewParamsHandler : public virtual IGUIView {
public:
    virtual void OnParams(const std::shared_ptr<GUIFormArgArray>& args) = 0;
};

// Makes forms of its own and takes the pool of its form.
class IGUIViewProducible : public virtual IGUIView {
public:
    virtual void SetPool(const std::shared_ptr<GUIFormsPool>& pool) = 0;
};

// Keeps its data while its form is covered on a stack layer.
class IGUIViewSavable : public virtual IGUIView {
public:
    virtual void OnLoadData(const std::shared_ptr<foundation::Hash>& data) = 0;
    virtual void OnSaveData(const std::shared_ptr<foundation::Hash>& data) = 0;
};

class GUIView : public engine::SceneBehaviour, public virtual IGUIView {
public:
    const std::string& name() const override;
    int32_t priority() const override { return _priority; }
    // The form that collected the view; null once that form is gone.
    IGUIForm* parent() const override { return _parent.TryGet(); }
    void SetParent(IGUIForm* parent) override;
    // A repeated Show or Hide logs an error and changes nothing.
    void Show() override;
    void Hide() override;
    bool showed() const { return _showed; }
    bool hided() const { return _hided; }
    void Refresh() { OnRefresh(); }

    static void Describe(engine::TypeBuilder<GUIView>& type);

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnRefresh() {}
    // Logs "{2} in {1}/{0}": the view's type, its object's path and the message.
    void PrintError(std::string_view message) const;

    int32_t _priority = 0;

private:
    engine::Handle<IGUIForm> _parent;
    bool _showed = false;
    bool _hided = false;
};

}  // namespace mv8k::forms
