#pragma once

#include <string>
#include <vector>

#include "binding/delegates/property_delegate.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class RectTransform;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::forms {

// A text that tags a control, so that a tutorial step can name the control without its scene path.
class IUIElementMarker {
public:
    virtual ~IUIElementMarker() = default;
    // May be empty.
    virtual std::string GetMarker() const = 0;
};

// One taggable control: findable by its markers while enabled.
class UIElementRoot : public engine::SceneBehaviour {
public:
    void AddMarker(IUIElementMarker& marker);
    void RemoveMarker(const IUIElementMarker& marker);
    std::size_t markerCount() const { return _markers.size(); }
    // The point to highlight: the custom point when set, else the root's own rectangle.
    engine::RectTransform* GetElementPoint() const;
    engine::RectTransform* rectTransform() const;

    // The first enabled root, in enabling order, of which every text equals (ignoring case) one of its
    // markers; an empty list gives the first enabled root; null when none matches.
    static UIElementRoot* FindElementWithMarkers(const std::vector<std::string>& markers);
    static void Reset();

    static void Describe(engine::TypeBuilder<UIElementRoot>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool HasMarker(const std::string& text) const;

    engine::Handle<engine::Transform> _customPoint;
    struct MarkerEntry {
        IUIElementMarker* marker = nullptr;
        engine::Handle<engine::Component> component;
    };
    std::vector<MarkerEntry> _markers;
};

// A fixed marker text for a root.
class UIElementMarker : public engine::SceneBehaviour, public IUIElementMarker {
public:
    std::string GetMarker() const override { return _marker; }
    const std::string& marker() const { return _marker; }
    void SetMarker(std::string marker) { _marker = std::move(marker); }

    static void Describe(engine::TypeBuilder<UIElementMarker>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Handle<UIElementRoot> _elementRoot;
    std::string _marker;
};

// The name of the database record that a bound property yields, as a marker.
class UIElementDBItemNameMarker : public engine::SceneBehaviour, public IUIElementMarker {
public:
    std::string GetMarker() const override;

    static void Describe(engine::TypeBuilder<UIElementDBItemNameMarker>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Handle<UIElementRoot> _elementRoot;
    mutable binding::PropertyDelegate _sourceProperty;
};

}  // namespace mv8k::forms
