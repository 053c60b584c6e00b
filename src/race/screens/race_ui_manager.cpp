/*
 * Opens and closes the race screens named by the UI map and drops a short-lived penalty widget
 * into the scene. OnConstruct picks the map, and each screen method looks its form up there at the
 * time of the call, then hands it to Open or Close. ShowPenaltyTime does not use the map: it finds
 * its template through a database record.
 */
#include "race/screens/race_ui_manager.h"

#include "app/db/db_list.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"
#include "forms/screens/ui_map_utils.h"
#include "race/players/race_player_manager.h"
#include "race/screens/race_ui_map.h"

namespace mv8k::race {

namespace {
// A screen that did not resolve arrives here as null and is skipped, so callers need no check of
// their own.
void Open(const std::shared_ptr<forms::IGUIFormInfo>& info) {
    if (info) forms::GUIFormManagerUtils::SimpleOpen(info);
}
void Close(const std::shared_ptr<forms::IGUIFormInfo>& info) {
    if (info) forms::GUIFormManagerUtils::SimpleClose(info);
}
}  // namespace

void RaceUIManager::PrepareUI() {
    auto start = forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::startScreenReference);
    // Clears whatever forms are still on the start screen's layer before opening it, so the order
    // of these two steps matters: reversed, the new screen would be closed as well.
    if (forms::IGUILayer* layer = start ? forms::GUIFormManagerUtils::LayerOf(start.get()) : nullptr)
        layer->CloseAllForms();
    OpenGameScreen();
}

void RaceUIManager::OpenGameScreen() {
    Open(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::startScreenReference));
}
void RaceUIManager::CloseGameScreen() {
    Close(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::startScreenReference));
}
void RaceUIManager::OpenFailScreen() {
    Open(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::failScreenReference));
}
void RaceUIManager::CloseFailScreen() {
    Close(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::failScreenReference));
}
void RaceUIManager::OpenPauseScreen() {
    Open(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::pauseScreenReference));
}
void RaceUIManager::ClosePauseScreen() {
    Close(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::pauseScreenReference));
}
void RaceUIManager::OpenFinishScreen() {
    Open(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::finishScreenReference));
}
void RaceUIManager::CloseFinishScreen() {
    Close(forms::UIMapUtils::Screen(_uiMap, &RaceUIMap::finishScreenReference));
}

void RaceUIManager::ShowPenaltyTime(const RacePlayerManager& playerManager) {
    const auto& local = playerManager.localPlayer();
    // The physics root gives the bike's place; with no local player or a root that is gone, no
    // widget appears.
    const engine::Transform* bike = local ? local->vehiclePhysicsRoot.TryGet() : nullptr;
    auto record = app::DBList::GetItem<app::IDBItem>("PenaltyTimeWidget");
    const std::string* guid = record ? app::DBList::GetItemGuid(record.get()) : nullptr;
    if (!bike || !guid) return;
    // The template's asset key is the record's guid followed by "@Template", so the asset must be
    // registered under that form.
    engine::SceneObject* widget = engine::SceneContent::Instantiate(*guid + "@Template");
    if (!widget) return;
    // The identity rotation keeps the widget upright however the bike is tilted. It takes the
    // position once and does not follow the bike.
    widget->transform().SetPositionAndRotation(bike->position(), glm::quat(1, 0, 0, 0));
    // DestroyAfter is given a point in time, not a duration: a widget made at 10 s gets 13 s.
    engine::ObjectStore::Instance().DestroyAfter(*widget, engine::Time::time() + penaltyWidgetLifetime);
}

void RaceUIManager::OnConstruct() {
    const auto& maps = app::DBList::GetItems<RaceUIMap>();
    // The first map is used and the rest are ignored; with none, _uiMap stays null.
    _uiMap = maps.empty() ? nullptr : maps.front();
}

void RaceUIManager::Describe(engine::TypeBuilder<RaceUIManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
