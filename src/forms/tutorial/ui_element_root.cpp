/*
 * Keeps a shared list of enabled roots and finds among them the one that carries a given set of
 * texts. Markers attach themselves to a root when enabled and detach when disabled, while roots
 * enter and leave the shared list in the same way. Texts are not stored with the root: a search
 * asks each live marker for its current text, so a changed text counts from the next search on.
 */
#include "forms/tutorial/ui_element_root.h"

#include <algorithm>

#include "app/db/db_item.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "forms/model/gui_form_arg_array.h"

namespace mv8k::forms {

namespace {
// Enabled roots in the order they were enabled.
std::vector<engine::Handle<UIElementRoot>>& Elements() {
    // Built on the first call, so it exists whichever root is enabled first.
    static std::vector<engine::Handle<UIElementRoot>> elements;
    return elements;
}
}  // namespace

void UIElementRoot::OnEnabled() {
    Elements().emplace_back(this);
}

void UIElementRoot::OnDisabled() {
    auto& elements = Elements();
    // Entries whose root is gone are swept out along with this one.
    std::erase_if(elements, [this](const auto& element) { return element == nullptr || element.TryGet() == this; });
}

void UIElementRoot::AddMarker(IUIElementMarker& marker) {
    // The handle tracks the marker's lifetime beside the raw pointer. A marker that is not a
    // component gets a null handle, and HasMarker then passes over it.
    _markers.push_back({&marker, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(&marker))});
}

void UIElementRoot::RemoveMarker(const IUIElementMarker& marker) {
    // Matches by address, so the text may have changed since AddMarker. One call removes one
    // entry, and an unknown marker is ignored.
    const auto found = std::find_if(_markers.begin(), _markers.end(),
                                    [&](const MarkerEntry& entry) { return entry.marker == &marker; });
    if (found != _markers.end()) _markers.erase(found);
}

engine::RectTransform* UIElementRoot::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

engine::RectTransform* UIElementRoot::GetElementPoint() const {
    // A custom point that is not a RectTransform gives null, without falling back to the root's
    // own rectangle.
    if (auto* point = _customPoint.TryGet()) return dynamic_cast<engine::RectTransform*>(point);
    return rectTransform();
}

bool UIElementRoot::HasMarker(const std::string& text) const {
    for (const auto& entry : _markers) {
        // The raw pointer may be followed only while the handle still finds its component.
        if (!entry.component.TryGet()) continue;
        if (GUIFormArgUtils::IsSameKey(entry.marker->GetMarker(), text)) return true;
    }
    return false;
}

UIElementRoot* UIElementRoot::FindElementWithMarkers(const std::vector<std::string>& markers) {
    // Walks a copy, because GetMarker is virtual and may run code that enables or disables roots,
    // which would change the shared list during the loop.
    const auto elements = Elements();
    for (const auto& handle : elements) {
        UIElementRoot* root = handle.TryGet();
        if (!root) continue;
        // Different markers may satisfy different texts. For "shop" and "buy", a root tagged only
        // "shop" fails and the search goes on to the next root.
        if (std::all_of(markers.begin(), markers.end(),
                        [root](const std::string& text) { return root->HasMarker(text); }))
            return root;
    }
    return nullptr;
}

void UIElementRoot::Reset() {
    // Roots that are still enabled cannot be found again until their next OnEnabled.
    Elements().clear();
}

void UIElementRoot::Describe(engine::TypeBuilder<UIElementRoot>& type) {
    type.Base<engine::SceneBehaviour>().Field("_customPoint", &UIElementRoot::_customPoint);
}

void UIElementMarker::OnEnabled() {
    if (auto* root = _elementRoot.TryGet()) root->AddMarker(*this);
}

void UIElementMarker::OnDisabled() {
    if (auto* root = _elementRoot.TryGet()) root->RemoveMarker(*this);
}

void UIElementMarker::Describe(engine::TypeBuilder<UIElementMarker>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IUIElementMarker>()
        .Field("_elementRoot", &UIElementMarker::_elementRoot)
        .Property("marker", &UIElementMarker::marker, &UIElementMarker::SetMarker);
}

std::string UIElementDBItemNameMarker::GetMarker() const {
    // An unbound property yields an empty text instead of being read.
    if (!_sourceProperty.CheckInitialization<engine::Value>()) return {};
    const engine::Value value = _sourceProperty.GetValue<engine::Value>();
    const auto* item = value.AsObject<app::IDBItem>();
    // A value that is null or not a database record also gives an empty text.
    return item ? item->name() : std::string();
}

void UIElementDBItemNameMarker::OnEnabled() {
    if (auto* root = _elementRoot.TryGet()) root->AddMarker(*this);
}

void UIElementDBItemNameMarker::OnDisabled() {
    if (auto* root = _elementRoot.TryGet()) root->RemoveMarker(*this);
}

void UIElementDBItemNameMarker::Describe(engine::TypeBuilder<UIElementDBItemNameMarker>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IUIElementMarker>()
        .Field("_elementRoot", &UIElementDBItemNameMarker::_elementRoot)
        .Field("_sourceProperty", &UIElementDBItemNameMarker::_sourceProperty);
}

}  // namespace mv8k::forms
