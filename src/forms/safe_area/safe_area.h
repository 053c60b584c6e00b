#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/model/layer_events.h"
#include "foundation/change/changeable.h"
#include "foundation/change/dynamic_source_subscription.h"

namespace mv8k::engine {
class Canvas;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::forms {

class GUIBaseLayer;

// The safe area's insets from each screen edge, in whole screen pixels.
struct SafeAreaInput {
    float bottom = 0;
    float top = 0;
    float left = 0;
    float right = 0;
};

namespace SafeAreaUtils {
SafeAreaInput GetScreenSafeArea();
// From the safe rectangle (screen pixels) and the screen's size; halves round to even.
SafeAreaInput CreateSafeArea(engine::Rect safeArea, float screenWidth, float screenHeight);
}  // namespace SafeAreaUtils

namespace CanvasUtils {
// The enabled root canvas that draws the transform, or null.
engine::Canvas* GetRootCanvas(engine::Transform& transform);
}  // namespace CanvasUtils

class ISafeAreaProvider : public foundation::IChangeable {
public:
    virtual SafeAreaInput GetInput() const = 0;
};

class ISafeAreaHandler {
public:
    virtual ~ISafeAreaHandler() = default;
    virtual void Handle(const SafeAreaInput& input) = 0;
};

class LayerSafeAreaManager;

// Gives each form its layer creates a FormSafeArea fed by the manager.
class LayerSafeAreaLayerHandler final : public ILayerFormCreateHandler {
public:
    void OnAfterFormCreated(const IGUIFormRecord& record) override;
    LayerSafeAreaManager* manager = nullptr;
};

// On a layer's object: the screen's safe area for the layer's forms, announced again on every change.
class LayerSafeAreaManager : public engine::SceneBehaviour, public ISafeAreaProvider {
public:
    using LayerHandler = LayerSafeAreaLayerHandler;

    SafeAreaInput GetInput() const override { return SafeAreaUtils::GetScreenSafeArea(); }
    void MarkAsChanged() override { changed(); }

    static void Describe(engine::TypeBuilder<LayerSafeAreaManager>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Handle<GUIBaseLayer> _guiLayer;
    LayerHandler _layerHandler;
    engine::Subscription _screenChanged;
};

// On a form's root: hands the provider's insets to every safe-area handler of the form.
class FormSafeArea : public engine::SceneBehaviour, public foundation::ISubscriber<ISafeAreaProvider*> {
public:
    ISafeAreaProvider* provider() const { return _provider.TryGet(); }
    void SetProvider(ISafeAreaProvider* provider);
    void ForceUpdate();
    void ReInitialize();

    void Subscribe(ISafeAreaProvider* const& provider) override;
    void Unsubscribe(ISafeAreaProvider* const& provider) override;

    static void Describe(engine::TypeBuilder<FormSafeArea>& type);

protected:
    void OnEnabled() override { _providerSubscription.Enable(*this); }
    void OnDisabled() override { _providerSubscription.Disable(*this); }

private:
    engine::Handle<ISafeAreaProvider> _provider;
    foundation::DynamicSourceSubscription<ISafeAreaProvider*> _providerSubscription;
    engine::Subscription _changed;
    std::vector<engine::Handle<ISafeAreaHandler>> _handlers;
    bool _isInitialized = false;
};

}  // namespace mv8k::forms
