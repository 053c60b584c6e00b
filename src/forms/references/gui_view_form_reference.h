#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"
#include "forms/model/gui_view.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::forms {

class GUIForm;
class IGUIFormInfo;

// Adjusts a newly created hosted form; components on the reference's own object.
class IFormReferenceInitializer {
public:
    virtual ~IFormReferenceInitializer() = default;
    virtual void InitForm(engine::SceneObject& formRoot) = 0;
};

// A data asset by which a record names a form.
class GUIFormReferenceInfo {
public:
    app::DBItemReference formReference;
    // Null when the reference does not resolve.
    std::shared_ptr<IGUIFormInfo> formInfo() const;

    static void Describe(engine::TypeBuilder<GUIFormReferenceInfo>& type);
};

// A view that hosts another form as its child, made from its form's pool, shown and hidden with itself. A
// reference without a pool hosts nothing.
class GUIViewFormReference : public GUIView, public IGUIViewParamsHandler, public IGUIViewProducible {
public:
    bool useFormArgs = false;  // pass the containing form's arguments on

    GUIForm* instance() const { return _instance.TryGet(); }
    std::shared_ptr<IGUIFormInfo> currentGUIFormInfo() const;
    void SetCurrentGUIFormInfo(const IGUIFormInfo* info);

    // Points at another form info, dropping the context arguments when asked, then checks and shows.
    void Init(const std::shared_ptr<IGUIFormInfo>& info, bool clearArgs);
    void SetContextParams(std::shared_ptr<GUIFormArgArray> args);
    void OnParams(const std::shared_ptr<GUIFormArgArray>& args) override;
    void SetPool(const std::shared_ptr<GUIFormsPool>& pool) override { _formsPool = pool; }
    void RestartAppearance();
    // Places a new hosted form under this view and lets the initializers adjust it.
    void InitInstance();

    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(engine::TypeBuilder<GUIViewFormReference>& type);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void CheckInstanceAndShow(const std::shared_ptr<IGUIFormInfo>& info);
    void CheckInstance(const std::shared_ptr<IGUIFormInfo>& info);
    bool CreateInstance(const std::shared_ptr<IGUIFormInfo>& info);
    void ShowInstance();
    void HideInstance(bool immediate);
    void ClearCurrentInstance();

    app::DBItemReference _formReference;
    bool _disableAutoEditorInstance = false;  // editor only
    std::shared_ptr<GUIFormsPool> _formsPool;
    engine::Handle<GUIForm> _instance;
    std::shared_ptr<GUIFormArgArray> _contextArgs;
};

namespace GUIViewFormReferenceUtils {
void InitInstance(GUIViewFormReference& reference, GUIForm& instance);
}

}  // namespace mv8k::forms
