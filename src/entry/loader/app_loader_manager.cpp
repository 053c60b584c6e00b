/*
 * Tracks how far login and start-up have got, keeps the loader screen open until both are complete
 * and then announces the initialised application. AppLoaderFeature creates the manager, whose
 * OnConstruct finds the two sources, wraps them in a progress provider and subscribes to their
 * changes. OnLoaderStateChanged then opens or closes the screen to match. The provider travels as
 * the screen's "progress" argument to LoaderProgressProviderModel, which turns it into bindable
 * values and passes Restart back to the login.
 */
#include "entry/loader/app_loader_manager.h"

#include <cmath>

#include "app/db/db_reference_fields.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "app/startup/app_startup_initiator.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/core/value_traits.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "entry/login/login_manager.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/status/app_status.h"
#include "meta/core/meta_events.h"

namespace mv8k::entry {
namespace {

// Null means that no initiator turned up; OnConstruct then leaves the manager without a provider
// or subscriptions.
app::AppStartupInitiator* FindInitiator() {
    std::vector<app::AppStartupInitiator*> found;
    auto collect = [&](const engine::Scene& scene) {
        for (engine::SceneObject* root : scene.roots()) root->GetComponentsInChildren(found);
    };
    auto& manager = engine::SceneManager::Instance();
    for (const auto& scene : manager.scenes()) collect(*scene);
    collect(manager.keptScene());
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void ILoaderProgressProvider::Describe(engine::TypeBuilder<ILoaderProgressProvider>& type) {
    type.Base<foundation::IChangeable>();
}

// A missing part counts as 0, so one finished half gives only 0.5. A login that failed at 0.6 with
// the start-up at 0.25 gives 0.3 + 0.125 = 0.425.
float AppLoaderManager::AppLoaderProgressProvider::GetProgress() const {
    const float login = loginManager ? loginManager->GetLoginProgress() : 0;
    const float startup = startupInitiator ? startupInitiator->initializationProgress() : 0;
    return login * 0.5f + startup * 0.5f;
}

// Looks at the login alone, and a failed login counts as done too; callers tell the two apart with
// IsFailed.
bool AppLoaderManager::AppLoaderProgressProvider::IsDone() const {
    return loginManager && (loginManager->isConnectionFailed() || loginManager->isConnectionSucceed());
}

bool AppLoaderManager::AppLoaderProgressProvider::IsFailed() const {
    return loginManager && loginManager->isConnectionFailed();
}

std::string AppLoaderManager::AppLoaderProgressProvider::GetError() const {
    return loginManager ? loginManager->loginError() : std::string();
}

// Repeats the login only, the start-up carries on as it was. LoginManager refuses the call while a
// login is running.
void AppLoaderManager::AppLoaderProgressProvider::Restart() {
    if (loginManager) loginManager->Login();
}

void AppLoaderManager::OnConstruct() {
    _loginManager = node()->GetComponent<LoginManager>();
    app::AppStartupInitiator* initiator = FindInitiator();
    if (!initiator) {
        engine::Log::Warning("No {0} in scene", "AppStartupInitiator");
        return;
    }
    _startupInitiator = initiator;
    _progressProvider = std::make_shared<AppLoaderProgressProvider>();
    _progressProvider->startupInitiator = _startupInitiator;
    _progressProvider->loginManager = _loginManager;
    // The handlers use _progressProvider without a check, so they are attached only once it
    // exists.
    if (_loginManager) _subscriptions += _loginManager->changed.Subscribe([this] { OnLoaderStateChanged(); });
    _subscriptions += initiator->changed.Subscribe([this] { OnLoaderStateChanged(); });
    OpenScreen();
    // Subscriptions report later changes only, so the present state is evaluated once here. If
    // both halves are already at 1, this closes the screen again and marks the application
    // initialised.
    OnLoaderStateChanged();
}

void AppLoaderManager::OnDeconstruct() {
    _subscriptions.Clear();
}

void AppLoaderManager::OpenScreen() {
    if (_isScreenOpened || !_progressProvider) return;
    // The flag follows the wanted state even when screenInfo is null, so progress tracking works
    // without a screen.
    _isScreenOpened = true;
    auto args = std::make_shared<forms::GUIFormArgArray>();
    // Cast to the interface because the view model asks for its item as ILoaderProgressProvider.
    args->Add("progress", engine::Value(std::static_pointer_cast<ILoaderProgressProvider>(_progressProvider)));
    if (screenInfo) forms::GUIFormManagerUtils::SimpleOpen(screenInfo, false, args);
}

void AppLoaderManager::CloseScreen() {
    if (!_isScreenOpened) return;
    _isScreenOpened = false;
    if (screenInfo) forms::GUIFormManagerUtils::SimpleClose(screenInfo, false);
}

void AppLoaderManager::OnLoaderStateChanged() {
    _progressProvider->MarkAsChanged();
    // A new login after start-up pulls the sum back below 1, which brings the screen up again;
    // _isAppInited keeps the initialisation from being announced a second time.
    if (_progressProvider->GetProgress() < 1) {
        OpenScreen();
        return;
    }
    CloseScreen();
    if (_isAppInited) return;
    // Both flags are set before the event goes out, so its handlers already see an initialised
    // application and a nested call here stops at the check above.
    _isAppInited = true;
    forms::AppStatusHandler::isAppInitialized() = true;
    app::GameEventsRegistry::Invoke(meta::AppInitGameEventData{});
}

void AppLoaderManager::Describe(engine::TypeBuilder<AppLoaderManager>& type) {
    type.Base<app::AppComponent>().Property("isAppInited", &AppLoaderManager::isAppInited);
}

void AppLoaderFeature::OnConstruct() {
    auto manager = std::make_shared<AppLoaderManager>();
    // Filled in before the component is added, since the manager's OnConstruct opens the screen
    // with it.
    manager->screenInfo = app::DBItemReferenceUtils::Get<forms::GUIFormInfo>(&_loaderScreenRefernce);
    AddComponent(manager);
}

void AppLoaderFeature::Describe(engine::TypeBuilder<AppLoaderFeature>& type) {
    type.Base<app::AssetFeature>();
    app::ReferenceField(type, "_loaderScreenRefernce", &AppLoaderFeature::_loaderScreenRefernce);
}

// Without a provider the model reads as 0, not failed and no error, so bindings work before an
// item is set.
float LoaderProgressProviderModel::progress() const {
    auto provider = GetItem<ILoaderProgressProvider>();
    return provider ? provider->GetProgress() : 0;
}

std::string LoaderProgressProviderModel::progressFormatted() const {
    // Clamped first so that the text stays within 0% and 100%; 0.425 becomes 42.5 and shows as
    // "42%".
    const float value = std::clamp(progress(), 0.0f, 1.0f) * 100.0f;
    return engine::text::Format("{0}%", static_cast<int32_t>(std::floor(value)));
}

bool LoaderProgressProviderModel::isFailed() const {
    auto provider = GetItem<ILoaderProgressProvider>();
    return provider && provider->IsFailed();
}

std::string LoaderProgressProviderModel::error() const {
    auto provider = GetItem<ILoaderProgressProvider>();
    return provider ? provider->GetError() : std::string();
}

void LoaderProgressProviderModel::Restart() {
    if (auto provider = GetItem<ILoaderProgressProvider>()) provider->Restart();
}

void LoaderProgressProviderModel::Describe(engine::TypeBuilder<LoaderProgressProviderModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("progressProvider", &LoaderProgressProviderModel::progressProvider)
        .Property("progress", &LoaderProgressProviderModel::progress)
        .Property("progressFormatted", &LoaderProgressProviderModel::progressFormatted)
        .Property("isFailed", &LoaderProgressProviderModel::isFailed)
        .Property("error", &LoaderProgressProviderModel::error)
        .Method("Restart", &LoaderProgressProviderModel::Restart);
}

}  // namespace mv8k::entry
