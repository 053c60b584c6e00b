/*
 * Turns device input into bike controls once per frame. Update refreshes the keyboard and tilt
 * containers, merges them with the other registered sources into a private container, and applies
 * the result to the player's bike. Both containers are registered while the component is
 * constructed and handed back when it is deconstructed.
 */
#include "race/input/race_input_manager.h"

#include <algorithm>

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "race/core/race_params.h"
#include "race/input/race_key_code.h"
#include "race/players/race_player_entry.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::race {

void RaceInputManager::SetRaceParams(const RaceParams& params) {
    _tiltControlsEnabled = params.tileControls;
}

void RaceInputManager::UpdateButtons(RaceInputContainer& container) {
    const engine::Input& input = engine::Input::Instance();
    container.Clear();
    if (input.GetKey(engine::Key::Right)) container.SetKeyValue(RaceKeyCode::TiltRight(), 1);
    if (input.GetKey(engine::Key::Left)) container.SetKeyValue(RaceKeyCode::TiltLeft(), 1);
    if (input.GetKey(engine::Key::Up)) container.SetKeyValue(RaceKeyCode::Throttle(), 1);
    if (input.GetKey(engine::Key::Down)) container.SetKeyValue(RaceKeyCode::Brake(), 1);
    if (input.GetKey(engine::Key::Space)) container.SetKeyValue(RaceKeyCode::Jump(), 1);
}

void RaceInputManager::UpdateTilt(RaceInputContainer& container) {
    const engine::Input& input = engine::Input::Instance();
    container.Clear();
    if (!input.hasAccelerometer()) return;
    // Full steering is reached at a quarter of a g: x = 0.1 gives 0.4, while x = 0.3 is clamped to
    // 0.5 and gives 1. The sign picks the key, so the stored value is positive, and exactly 0 sets
    // neither key.
    const float v = std::clamp(input.acceleration().x * 2, -0.5f, 0.5f) * 2;
    if (v < 0) container.SetKeyValue(RaceKeyCode::TiltLeft(), -v);
    if (v > 0) container.SetKeyValue(RaceKeyCode::TiltRight(), v);
}

void RaceInputManager::UpdateControls(const RaceInputContainer& container, vehicles::MotoDynamic& moto,
                                      bool isFinished) {
    // After the finish the player's input is ignored: the bike is held at neutral tilt with full
    // brake, and no jump is requested.
    if (isFinished) {
        moto.tilt = 0.5f;
        moto.throttle = 0;
        moto.brake = 1;
        return;
    }
    const float brake = container.GetKeyValue(RaceKeyCode::Brake()) > 0 ? 1.0f : 0.0f;
    const float throttle = container.GetKeyValue(RaceKeyCode::Throttle()) > 0 && brake == 0 ? 1.0f : 0.0f;
    float tilt = 0.5f;
    const float left = container.GetKeyValue(RaceKeyCode::TiltLeft());
    const float right = container.GetKeyValue(RaceKeyCode::TiltRight());
    // Both sides are applied, so equal left and right cancel to 0.5. Right at 0.4 alone gives 0.7;
    // full left together with it gives 0.2.
    if (left > 0) tilt -= left * 0.5f;
    if (right > 0) tilt += right * 0.5f;
    moto.tilt = tilt;
    moto.throttle = throttle;
    moto.brake = brake;
    if (container.GetKeyValue(RaceKeyCode::Jump()) > 0) moto.Jump();
}

void RaceInputManager::Update() {
    if (!_playerEntry || !_playerEntry->isAlive) return;
    // The entry can outlive its bike, so the handle is resolved anew every frame.
    vehicles::MotoDynamic* moto = _playerEntry->motoDynamic.TryGet();
    if (!moto) return;
    UpdateButtons(*_keyboardInput);
    if (_tiltControlsEnabled) UpdateTilt(*_tiltInput);
    // Merging must follow the reads above, or the bike would be driven by the previous frame's
    // keys.
    RaceInput::MergeInput(_mergedInput);
    UpdateControls(_mergedInput, *moto, _isFinished);
}

void RaceInputManager::OnConstruct() {
    if (auto owner = node()) _loopManager = owner->GetComponent<app::EngineLoopManager>();
    if (_loopManager) _loopManager->AddUpdatable(*this);
    // Registration order sets precedence: the keyboard comes before the tilt sensor, so a held
    // arrow key overrides the sensor's value for the same direction.
    _keyboardInput = RaceInput::RegisterContainer();
    _tiltInput = RaceInput::RegisterContainer();
}

void RaceInputManager::OnDeconstruct() {
    _isFinished = false;
    _playerEntry = nullptr;
    // The containers are unregistered while the pointers still name them, since the list is
    // searched by pointer.
    RaceInput::UnregisterContainer(_tiltInput);
    RaceInput::UnregisterContainer(_keyboardInput);
    _tiltInput = _keyboardInput = nullptr;
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
}

void RaceInputManager::Describe(engine::TypeBuilder<RaceInputManager>& type) {
    type.Base<app::AppComponent>().Property("tiltControlsEnabled", &RaceInputManager::tiltControlsEnabled);
}

}  // namespace mv8k::race
