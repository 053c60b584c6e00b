/*
 * Runs one tutorial step at a time: it marks a button, lets the click filter pass it and waits for
 * the click. SetActiveButton installs the step, and the filter's clickDetected event leads to
 * OnClick, which ends the step and calls the callback. Changes of step are announced, and the data
 * source at the end turns them into a hasTutorial value for bindings.
 */
#include "forms/tutorial/tutorial_ui_helper.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "forms/tutorial/tutorial_highlight.h"
#include "forms/tutorial/ui_screen_click_filter.h"

namespace mv8k::forms {

void TutorialUIHelper::SetActiveButton(engine::RectTransform* click, engine::RectTransform* point, bool skipClick,
                                       std::function<void()> clickCallback) {
    // A partial clear leaves the overlay on, so it does not go off and on between two steps. It
    // also empties the callback, so the new one must be stored after it.
    ClearState(false);
    _clickCallback = std::move(clickCallback);
    InstallActiveButton(click, point, skipClick);
    MarkAsChanged();
}

void TutorialUIHelper::Clear() {
    ClearState(true);
    MarkAsChanged();
}

engine::RectTransform* TutorialUIHelper::activeButton() const {
    return _activeButton.TryGet();
}

void TutorialUIHelper::InstallActiveButton(engine::RectTransform* click, engine::RectTransform* point, bool skipClick) {
    if (auto* filter = _clickFilter.TryGet()) {
        if (click) filter->AddToWhiteList(click->sceneObject());
        filter->SetSkipClick(skipClick);
    }
    _activeButton = engine::Handle<engine::RectTransform>(click);
    _activeButtonPoint = engine::Handle<engine::RectTransform>(point);
    // The target is set before the overlay is shown, so the effect has its target by the time it
    // appears.
    if (auto* effect = _clickEffect.TryGet(); effect && point) effect->SetTarget(point->sceneObject());
    ShowOverlay(true);
    // Set even for a null click. No target then matches in OnClick, and the step lasts until Clear
    // or the next SetActiveButton.
    _hasActiveButton = true;
}

void TutorialUIHelper::ClearState(bool full) {
    if (auto* filter = _clickFilter.TryGet()) filter->Clear();
    _activeButton = {};
    _activeButtonPoint = {};
    _clickCallback = nullptr;
    if (full) {
        ShowOverlay(false);
        if (auto* effect = _clickEffect.TryGet()) effect->ClearTarget();
    }
    _hasActiveButton = false;
}

void TutorialUIHelper::ShowOverlay(bool show) {
    if (auto* canvas = _canvas.TryGet()) canvas->SetEnabled(show);
    if (auto* effect = _clickEffect.TryGet(); effect && effect->sceneObject().activeSelf() != show)
        effect->sceneObject().SetActive(show);
}

void TutorialUIHelper::OnClick(engine::SceneObject* target) {
    engine::RectTransform* active = _activeButton.TryGet();
    if (!_hasActiveButton || !active || &active->sceneObject() != target) return;
    // ClearState empties the member, so the callback is moved out first. It runs last, which lets
    // it call SetActiveButton for the next step without that step being cleared here.
    auto callback = std::move(_clickCallback);
    ClearState(true);
    MarkAsChanged();
    if (callback) callback();
}

void TutorialUIHelper::OnEnabled() {
    BaseAppComponent::OnEnabled();
    // A step installed before the helper was enabled is kept; otherwise the overlay is hidden.
    if (!_hasActiveButton) Clear();
    if (auto* filter = _clickFilter.TryGet())
        _clickSubscription = filter->clickDetected.Subscribe(
            *this, [this](engine::SceneObject* target, engine::PointerEventData&) { OnClick(target); });
}

void TutorialUIHelper::OnDisabled() {
    // Only the subscription ends. The current step stays, and OnEnabled picks it up again.
    _clickSubscription.End();
    BaseAppComponent::OnDisabled();
}

void TutorialUIHelper::Describe(engine::TypeBuilder<TutorialUIHelper>& type) {
    type.Base<app::BaseAppComponent>()
        .Field("_clickFilter", &TutorialUIHelper::_clickFilter)
        .Field("_canvas", &TutorialUIHelper::_canvas)
        .Field("_clickEffect", &TutorialUIHelper::_clickEffect)
        .Method("Clear", &TutorialUIHelper::Clear);
}

bool DataSourceTutorialState::hasTutorial() const {
    const auto* helper = _tutorialUIHelper.TryGet();
    return helper && helper->hasActiveButton();
}

void DataSourceTutorialState::OnEnabled() {
    // A helper that is already set takes precedence over the registry. Only a handle is kept, so
    // this object does not keep the helper alive.
    if (!_tutorialUIHelper.TryGet())
        if (const auto found = app::AppComponentRegistry::Get<TutorialUIHelper>())
            _tutorialUIHelper = engine::Handle<TutorialUIHelper>(found.get());
    if (auto* helper = _tutorialUIHelper.TryGet())
        _changes = helper->changed.Subscribe(*this, [this] { MarkAsChanged(); });
    // Announced even without a helper, so that bindings reread a value that may have changed while
    // this was disabled.
    MarkAsChanged();
}

void DataSourceTutorialState::OnDisabled() {
    _changes.End();
}

void DataSourceTutorialState::Describe(engine::TypeBuilder<DataSourceTutorialState>& type) {
    type.Base<binding::DataSource>().Property("hasTutorial", &DataSourceTutorialState::hasTutorial);
}

}  // namespace mv8k::forms
