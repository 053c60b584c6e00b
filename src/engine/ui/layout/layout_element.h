#pragma once

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/canvas_update_registry.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// Something with sizes for the layout: minimum, preferred and flexible (a share of the space left over), each
// negative for "no opinion". The input pass runs horizontally for the whole tree, children before parents,
// then vertically, so a height may depend on the width just set.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Of several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const = 0;
};

// Sets rectangles, parents before children: a group its children's, a self controller its own. A controller
// is also the canvas element through which its layout root is rebuilt at the canvas update's layout stage.
class ILayoutController : public ICanvasElement {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    void Rebuild(CanvasUpdate stage) override;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An object whose layout groups leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Sizes given by hand, overriding what the object's other elements say (priority 1).
class LayoutElement : public SceneBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(_ignoreLayout, value); }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(_layoutPriority, value); }

    static void Describe(TypeBuilder<LayoutElement>& type);

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
};

}  // namespace mv8k::engine
