#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/loop/updatable.h"
#include "race/input/race_input.h"

namespace mv8k::app {
class EngineLoopManager;
}
namespace mv8k::vehicles {
class MotoDynamic;
}

namespace mv8k::race {

class RaceParams;
class RacePlayerEntry;

// Reads the keyboard and the tilt sensor each frame, merges every input source and drives the local bike.
class RaceInputManager : public app::AppComponent, public app::IUpdatable {
public:
    bool tiltControlsEnabled() const { return _tiltControlsEnabled; }
    // Tilt steering as the params ask for it.
    void SetRaceParams(const RaceParams& params);
    void SetPlayer(std::shared_ptr<RacePlayerEntry> entry) { _playerEntry = std::move(entry); }
    void SetFinished(bool finished) { _isFinished = finished; }

    static void UpdateButtons(RaceInputContainer& container);
    // Tilt 0..1 around 0.5, on/off throttle and brake (the brake wins), and a jump request while held.
    static void UpdateControls(const RaceInputContainer& container, vehicles::MotoDynamic& moto, bool isFinished);
    // v = clamp(2 × x, −0.5, 0.5) × 2 of the sideways acceleration x (g).
    static void UpdateTilt(RaceInputContainer& container);

    void Update() override;

    static void Describe(engine::TypeBuilder<RaceInputManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<app::EngineLoopManager> _loopManager;
    std::shared_ptr<RacePlayerEntry> _playerEntry;
    bool _isFinished = false;
    bool _tiltControlsEnabled = false;
    std::shared_ptr<RaceInputContainer> _keyboardInput;
    std::shared_ptr<RaceInputContainer> _tiltInput;
    RaceInputContainer _mergedInput;
};

}  // namespace mv8k::race
