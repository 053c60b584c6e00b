/*
 * Turns the window's safe rectangle into edge insets and brings them to the forms of a layer. The
 * layer manager registers a handler that gives each newly created form a FormSafeArea with the
 * manager as provider. When the screen's safe area changes, the manager raises its own change
 * event, and each subscribed form asks for the insets again and passes them to its handlers.
 * Handles guard against providers, layers and handlers destroyed in between.
 */
#include "forms/safe_area/safe_area.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "forms/layers/gui_base_layer.h"
#include "forms/screen/screen_events.h"

namespace mv8k::forms {

namespace {
float RoundEven(float value) {
    // Follows the current floating-point rounding mode; the default one sends 2.5 to 2 and 3.5 to
    // 4.
    return std::nearbyint(value);
}
}  // namespace

SafeAreaInput SafeAreaUtils::CreateSafeArea(engine::Rect safeArea, float screenWidth, float screenHeight) {
    SafeAreaInput input;
    input.left = RoundEven(safeArea.x);
    input.bottom = RoundEven(safeArea.y);
    // Width lost on both sides, less the left part, so left must be set first. A 2400 wide screen
    // with a safe area at x 100 and width 2200 gives left 100 and right 200 - 100 = 100.
    input.right = RoundEven(screenWidth - safeArea.width) - input.left;
    input.top = RoundEven(screenHeight - safeArea.height) - input.bottom;
    return input;
}

SafeAreaInput SafeAreaUtils::GetScreenSafeArea() {
    const glm::ivec2 size = engine::Camera::screenSize();
    engine::Rect area{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    // Without a window the area stays the whole screen, and all insets come out as 0.
    if (const auto* window = engine::Window::current()) area = window->safeArea();
    return CreateSafeArea(area, static_cast<float>(size.x), static_cast<float>(size.y));
}

engine::Canvas* CanvasUtils::GetRootCanvas(engine::Transform& transform) {
    for (engine::Transform* from = &transform; from;) {
        auto* canvas = from->sceneObject().GetComponentInParent<engine::Canvas>();
        if (!canvas) return nullptr;
        if (!canvas->isRootCanvas()) return &canvas->rootCanvas();
        if (canvas->enabled()) return canvas;
        // A disabled root canvas is passed over and the search goes on above it, ending with null
        // when there is no parent.
        from = canvas->transform().parent();
    }
    return nullptr;
}

void LayerSafeAreaLayerHandler::OnAfterFormCreated(const IGUIFormRecord& record) {
    GUIForm* form = record.formInstance();
    if (!form || !manager) return;
    auto* safeArea = form->sceneObject().GetComponent<FormSafeArea>();
    if (!safeArea) safeArea = &form->sceneObject().AddComponent<FormSafeArea>();
    safeArea->SetProvider(manager);
    // Hands over the insets at once, as the new form would otherwise wait for the next change. The
    // provider must be set before, or this does nothing.
    safeArea->ForceUpdate();
}

void LayerSafeAreaManager::OnEnabled() {
    // Set before the handler is registered, since the handler ignores forms while it has no
    // manager.
    _layerHandler.manager = this;
    if (auto* layer = GetComponent<GUIBaseLayer>()) {
        _guiLayer = engine::Handle<GUIBaseLayer>(layer);
        layer->AddEventHandler(&_layerHandler);
    }
    _screenChanged =
        ScreenEvents::safeAreaChanged().Subscribe([this](const ScreenEvents::SafeAreaChangeData&) { MarkAsChanged(); });
}

void LayerSafeAreaManager::OnDisabled() {
    _screenChanged = {};
    // The layer was given a pointer to a member of this object, so it must be withdrawn; the
    // handle covers a layer that is already gone.
    if (auto* layer = _guiLayer.TryGet()) layer->RemoveEventHandler(&_layerHandler);
    _guiLayer = {};
}

void LayerSafeAreaManager::Describe(engine::TypeBuilder<LayerSafeAreaManager>& type) {
    type.Base<engine::SceneBehaviour>().Base<ISafeAreaProvider>();
}

void FormSafeArea::SetProvider(ISafeAreaProvider* provider) {
    // Stored first because Subscribe turns away a provider that is not the one held here.
    _provider = provider;
    _providerSubscription.UpdateSource(provider, *this);
}

void FormSafeArea::Subscribe(ISafeAreaProvider* const& provider) {
    if (!provider || provider != _provider.TryGet()) return;
    _changed = provider->changed.Subscribe([this] { ForceUpdate(); });
}

void FormSafeArea::Unsubscribe(ISafeAreaProvider* const&) {
    _changed = {};  // the provider may be gone: the subscription alone is ended
}

void FormSafeArea::ReInitialize() {
    std::vector<ISafeAreaHandler*> found;
    sceneObject().GetComponentsInChildren(found, true);
    // Found once and kept: handlers added to the form later get no insets until ReInitialize runs
    // again.
    _handlers.assign(found.begin(), found.end());
    _isInitialized = true;
}

void FormSafeArea::ForceUpdate() {
    ISafeAreaProvider* provider = _provider.TryGet();
    if (!provider) return;
    if (!_isInitialized) ReInitialize();
    const SafeAreaInput input = provider->GetInput();
    // Works on a copy, because a handler may cause ReInitialize, which would replace the list
    // during the loop.
    const auto handlers = _handlers;
    for (const auto& handler : handlers)
        if (auto* live = handler.TryGet()) live->Handle(input);
}

void FormSafeArea::Describe(engine::TypeBuilder<FormSafeArea>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::forms
