/*
 * Runs the tutorial of a race: it shows key hints, hides each one once its key is pressed, and
 * stops time once when the bike pitches too far. OnRaceCreated fills _activeKeyCodes and decides
 * whether lessons run at all. Update then polls the keys and passes the bike's angle to
 * CheckPitch, which can lead to ShowPitchHint. That puts the saving key in _awaitKeyCodes, and the
 * next Update that sees it pressed restores the time scale.
 */
#include "race/tutorial/race_tutorial_manager.h"

#include <cmath>

#include "app/events/game_events_registry.h"
#include "app/events/race_input_game_event_data.h"
#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_helper_utils.h"
#include "race/core/race_params.h"
#include "race/input/race_input.h"
#include "race/input/race_input_manager.h"
#include "race/input/race_key_code.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_entry.h"
#include "race/screens/race_ui_manager.h"

namespace mv8k::race {

namespace {
// Drops the codes whose key is pressed now and hides their hints; true when one was dropped.
bool DropPressed(std::vector<int32_t>& codes, void (*hide)(int32_t, bool)) {
    bool dropped = false;
    // The index advances only when nothing is erased, because erasing moves the next code into
    // slot i. With {4, 7, 9} and 4 pressed, slot 0 then holds 7 and is checked next.
    for (std::size_t i = 0; i < codes.size();) {
        if (RaceInput::GetKeyValue(codes[i]) > 0) {
            const int32_t code = codes[i];
            codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(i));
            hide(code, false);
            dropped = true;
        } else {
            ++i;
        }
    }
    return dropped;
}
}  // namespace

void RaceTutorialManager::ContinueRace() {
    engine::Time::SetTimeScale(1);
}

void RaceTutorialManager::SendActivation(int32_t code, bool isActive) {
    app::GameEventsRegistry::Invoke(app::ActivationRaceInputKeyGameEventData{{}, code, isActive});
}

void RaceTutorialManager::OnRaceCreated(const std::shared_ptr<RacePlayerEntry>& localPlayer,
                                        const std::shared_ptr<RaceParams>& params) {
    _playerEntry = localPlayer;
    _showTutorial = params && params->showTutorial;
    for (int32_t code : RaceKeyCode::allCodes()) {
        _activeKeyCodes.push_back(code);
        // Without a tutorial the same loop sends false for every key, which switches the hints
        // off.
        SendActivation(code, _showTutorial);
    }
    if (_showTutorial)
        app::GameEventsRegistry::Invoke(app::HighlightRaceInputKeyGameEventData{{}, RaceKeyCode::Throttle()});
}

void RaceTutorialManager::Update() {
    if (!_showTutorial || !_playerEntry || !_playerEntry->isAlive) return;
    DropPressed(_activeKeyCodes, &SendActivation);
    // Only a key from the await list restarts time; dropping an ordinary hint leaves the time
    // scale alone.
    if (DropPressed(_awaitKeyCodes, &SendActivation)) engine::Time::SetTimeScale(1);
    if (const engine::Transform* root = _playerEntry->vehiclePhysicsRoot.TryGet()) {
        // fmod keeps the sign of its input, so 360 is added and the remainder taken again to land
        // in 0..360: -30 becomes 330, and 390 becomes 30.
        const float pitch = std::fmod(std::fmod(root->eulerAngles().x, 360.0f) + 360.0f, 360.0f);
        CheckPitch(pitch);
    }
}

void RaceTutorialManager::CheckPitch(float pitch) {
    // Both limits are exclusive, so 60 and 300 do not trigger. The flag is never reset here, which
    // limits the hint to one per manager.
    if (pitch > pitchLimitLow && pitch < pitchLimitHigh && !_tiltTooHighSent) {
        _tiltTooHighSent = true;
        // A pitch of 250 asks for the right tilt key and 100 for the left; exactly 180 counts as
        // left.
        ShowPitchHint(pitch > 180);
    }
}

void RaceTutorialManager::ShowPitchHint(bool right) {
    // Update has to keep running at time scale 0, because its key poll is what ends this pause
    // unless ContinueRace is called.
    engine::Time::SetTimeScale(0);
    // The message screen may hold the callback longer than this manager lives, so it keeps only a
    // weak pointer. The manager must be owned by a shared_ptr, or the lock fails and no key is
    // ever awaited.
    std::weak_ptr<RaceTutorialManager> self = weak_from_this();
    auto confirm = [self, right] {
        auto manager = self.lock();
        if (!manager) return;
        const int32_t code = right ? RaceKeyCode::TiltRight() : RaceKeyCode::TiltLeft();
        // The race stands still until this key: its button shows the hint that names the key, and draws the eye.
        SendActivation(code, true);
        app::GameEventsRegistry::Invoke(app::HighlightRaceInputKeyGameEventData{{}, code});
        manager->_awaitKeyCodes.push_back(code);
    };
    // Without a form manager or a message screen the lesson goes straight to the key it asks for, so the
    // pause can end.
    const auto map = forms::UIHelperUtils::Map();
    if (!forms::GUIForms::GetInstances().empty() && map && map->messageScreenFormInfo())
        forms::UIHelperUtils::ShowMessageScreen(pitchHintText, confirm);
    else
        confirm();
}

void RaceTutorialManager::OnConstruct() {
    if (auto owner = node()) {
        _loopManager = owner->GetComponent<app::EngineLoopManager>();
        _uiManager = owner->GetComponent<RaceUIManager>();
        _inputManager = owner->GetComponent<RaceInputManager>();
        _raceManager = owner->GetComponent<RaceManager>();
    }
    if (_loopManager) _loopManager->AddUpdatable(*this);
    if (_raceManager)
        _raceCreated = _raceManager->raceCreated.Subscribe(
            [this](const std::shared_ptr<RacePlayerEntry>& player, const std::shared_ptr<RaceParams>& params) {
                OnRaceCreated(player, params);
            });
}

void RaceTutorialManager::OnDeconstruct() {
    _playerEntry = nullptr;
    _raceCreated = {};
    _uiManager = nullptr;
    _inputManager = nullptr;
    _raceManager = nullptr;
    // The loop was given a reference to this object, so it must be told to drop it before the
    // pointer to the loop is released.
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
}

void RaceTutorialManager::Describe(engine::TypeBuilder<RaceTutorialManager>& type) {
    type.Base<app::AppComponent>().Method("ContinueRace", &RaceTutorialManager::ContinueRace);
}

}  // namespace mv8k::race
