#pragma once

#include <functional>

#include "app/components/base_app_component.h"
#include "binding/core/data_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace mv8k::engine

namespace mv8k::forms {

class TutorialHighlightBase;
class UIScreenClickFilter;

// The tutorial overlay: covers the screen, highlights one control and lets only that control be tapped.
// Idle (canvas off, highlight hidden) or active (one control white-listed). A tap on the control returns it
// to idle and then runs the step's callback.
class TutorialUIHelper : public app::BaseAppComponent {
public:
    void SetActiveButton(engine::RectTransform* click, engine::RectTransform* point, bool skipClick,
                         std::function<void()> clickCallback);
    void Clear();
    engine::RectTransform* activeButton() const;
    bool hasActiveButton() const { return _hasActiveButton; }

    static void Describe(engine::TypeBuilder<TutorialUIHelper>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ClearState(bool full);
    void InstallActiveButton(engine::RectTransform* click, engine::RectTransform* point, bool skipClick);
    void ShowOverlay(bool show);
    void OnClick(engine::SceneObject* target);

    engine::Handle<UIScreenClickFilter> _clickFilter;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<TutorialHighlightBase> _clickEffect;
    bool _hasActiveButton = false;
    engine::Handle<engine::RectTransform> _activeButton;
    engine::Handle<engine::RectTransform> _activeButtonPoint;
    std::function<void()> _clickCallback;
    engine::Subscription _clickSubscription;
};

// Tells bound views whether the tutorial overlay is up with a control to tap.
class DataSourceTutorialState : public binding::DataSource {
public:
    bool hasTutorial() const;

    static void Describe(engine::TypeBuilder<DataSourceTutorialState>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Handle<TutorialUIHelper> _tutorialUIHelper;
    engine::Subscription _changes;
};

}  // namespace mv8k::forms
