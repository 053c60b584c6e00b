/*
 * Implements the shared base of form views: a two-flag show state in front of the OnShow and
 * OnHide hooks, with errors logged under the view's type and path. A derived view puts its own
 * behaviour in the hooks, which run after the flags have changed.
 */
#include "forms/model/gui_view.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::forms {

void GUIView::SetParent(IGUIForm* parent) {
    _parent = parent;
}

const std::string& GUIView::name() const {
    return sceneObject().name();
}

// Both flags start false, so either Show or Hide is accepted as the first call; after that the two
// must alternate.
void GUIView::Show() {
    if (_showed) {
        PrintError("already showed");
        return;
    }
    // Set before the hook, so a Show made from inside OnShow ends in the error branch instead of
    // recursing.
    _showed = true;
    _hided = false;
    OnShow();
}

void GUIView::Hide() {
    if (_hided) {
        PrintError("already hided");
        return;
    }
    _showed = false;
    _hided = true;
    OnHide();
}

void GUIView::PrintError(std::string_view message) const {
    const engine::Type* type = engine::FindTypeOf(typeid(*this));
    const std::string typeName = type ? type->name() : std::string("GUIView");
    const std::string path = foundation::TransformUtils::GetPath(transform());
    // The placeholders are out of argument order: type BagView at path Root/Bag logs "already
    // showed in Root/Bag/BagView".
    engine::Log::Error(engine::LogContext{this}, "{2} in {1}/{0}", typeName, path, std::string(message));
}

void GUIView::Describe(engine::TypeBuilder<GUIView>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUIView>().Field("_priority", &GUIView::_priority);
}

}  // namespace mv8k::forms
