/*
 * Puts click sounds on form buttons and plays them through one shared player. On construction the
 * manager creates the player and registers one handler per form pool; each handler passes the
 * pool's instances to InitForm, which adds a SfxButtonClick to the buttons. A click then looks up
 * the manager in the registry and ends in PlaySfx. The feature at the end supplies the components,
 * and the model exposes the mute to bindings.
 */
#include "forms/sound/ui_sound_manager.h"

#include <algorithm>

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/pool/gui_forms_pool.h"

namespace mv8k::forms {

void UISoundManager::PoolHandler::Construct() {
    pool->AddEventHandler(this);
}

void UISoundManager::PoolHandler::Deconstruct() {
    pool->RemoveEventHandler(this);
}

void UISoundManager::PoolHandler::OnBeforeInstanceCreate(const FormPoolCreateHandlerParams& params) {
    if (params.instance) manager->InitForm(params.instance->transform());
}

void UISoundManager::OnConstruct() {
    const auto owner = node();
    engine::Transform* root = owner ? owner->root().TryGet() : nullptr;
    auto& object = engine::SceneObject::Create("UISfxPlayer", root);
    // Without a parent the player belongs to no longer-lived object, so it has to be kept across
    // scene changes itself.
    if (!root) object.KeepAcrossScenes();
    auto& player = object.AddComponent<uikit::SfxPlayer>();
    player.SetScheme(sfxScheme);
    if (!object.GetComponent<uikit::SfxPlayerMute>()) object.AddComponent<uikit::SfxPlayerMute>();
    _sfxPlayer = engine::Handle<uikit::SfxPlayer>(&player);
    for (GUIFormManager* manager : GUIForms::GetInstances()) {
        const auto& pool = manager ? manager->formsPool() : nullptr;
        if (!pool) continue;
        // Managers can share a pool. Comparing pools, not managers, keeps it at one handler each:
        // three managers on two pools give two handlers.
        const bool known = std::any_of(_poolHandlers.begin(), _poolHandlers.end(),
                                       [&](const auto& handler) { return handler->pool == pool; });
        if (!known) _poolHandlers.push_back(std::make_unique<PoolHandler>(*this, pool));
    }
    for (const auto& handler : _poolHandlers) handler->Construct();
}

void UISoundManager::OnDeconstruct() {
    // The pools were given raw pointers to the handlers, so each handler is removed from its pool
    // before clear() destroys it. The handler's shared pointer keeps the pool alive until then.
    for (auto handler = _poolHandlers.rbegin(); handler != _poolHandlers.rend(); ++handler) (*handler)->Deconstruct();
    _poolHandlers.clear();
    if (auto* player = _sfxPlayer.TryGet()) engine::ObjectStore::Instance().Destroy(player->sceneObject());
    _sfxPlayer = {};
}

void UISoundManager::InitForm(engine::Transform& root) {
    std::vector<engine::Button*> buttons;
    root.sceneObject().GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) SubscribeClick(*button);
}

void UISoundManager::SubscribeClick(engine::Button& button) {
    // An existing component counts even when its trigger is empty; such a button stays silent,
    // because Play returns on an empty trigger. The check also makes a second InitForm on the same
    // form harmless.
    if (button.sceneObject().GetComponent<SfxButtonClick>()) return;
    button.sceneObject().AddComponent<SfxButtonClick>().trigger = ClickTrigger;
}

void UISoundManager::PlaySfx(const std::string& trigger) {
    // A request is dropped, not queued, when the player is gone or inactive.
    if (auto* player = _sfxPlayer.TryGet(); player && player->isActiveAndEnabled()) player->SetTrigger(trigger);
}

void UISoundManager::Describe(engine::TypeBuilder<UISoundManager>& type) {
    type.Base<app::AppComponent>().Method("PlaySfx", &UISoundManager::PlaySfx);
}

void SfxButtonClick::OnPointerClick(engine::PointerEventData&) {
    Play();
}

void SfxButtonClick::Play() {
    if (trigger.empty()) return;
    // Looked up at each click, so a button may exist before the manager does and may outlive it;
    // without a manager the click is silent.
    if (const auto manager = app::AppComponentRegistry::Get<UISoundManager>()) manager->PlaySfx(trigger);
}

void SfxButtonClick::Describe(engine::TypeBuilder<SfxButtonClick>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<engine::IPointerClickHandler>()
        .Field("trigger", &SfxButtonClick::trigger)
        .Method("Play", &SfxButtonClick::Play);
}

void SoundFeature::OnConstruct() {
    AddComponent(std::make_shared<uikit::SoundManager>());
    AddComponent(std::make_shared<UISoundManager>(_uiSfxScheme));
}

void SoundFeature::Describe(engine::TypeBuilder<SoundFeature>& type) {
    type.Base<app::AssetFeature>().Field("_uiSfxScheme", &SoundFeature::_uiSfxScheme);
}

std::shared_ptr<uikit::AudioMute> SoundManagerModel::mute() const {
    const auto sound = manager();
    // The result points at the mute inside the manager but shares the manager's ownership, so
    // holding it keeps the whole manager alive.
    return sound ? std::shared_ptr<uikit::AudioMute>(sound, &sound->mute()) : nullptr;
}

void SoundManagerModel::OnUpdateItem() {
    // The subscription to the previous manager ends first, so that without a new one the model no
    // longer reacts to the old.
    _changes.End();
    if (const auto sound = manager()) _changes = sound->changed.Subscribe(*this, [this] { MarkAsChanged(); });
}

void SoundManagerModel::Describe(engine::TypeBuilder<SoundManagerModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("manager", &SoundManagerModel::manager)
        .Property("mute", &SoundManagerModel::mute);
}

}  // namespace mv8k::forms
