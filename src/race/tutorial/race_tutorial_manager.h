#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/loop/updatable.h"
#include "engine/core/event.h"

namespace mv8k::app {
class EngineLoopManager;
}

namespace mv8k::race {

class RaceInputManager;
class RaceManager;
class RaceParams;
class RacePlayerEntry;
class RaceUIManager;

// The first race's lessons: key hints until each key is used, and one pause when the bike pitches too far,
// held until the saving tilt key is pressed.
class RaceTutorialManager : public app::AppComponent,
                            public app::IUpdatable,
                            public std::enable_shared_from_this<RaceTutorialManager> {
public:
    static constexpr float pitchLimitLow = 60;    // degrees of the bike's x angle
    static constexpr float pitchLimitHigh = 300;  // degrees
    static constexpr const char* pitchHintText = "Save Yourself!!!\nUse the arrow keys to to avoid crashing.";

    bool showTutorial() const { return _showTutorial; }
    bool tiltTooHighSent() const { return _tiltTooHighSent; }
    const std::vector<int32_t>& activeKeyCodes() const { return _activeKeyCodes; }
    const std::vector<int32_t>& awaitKeyCodes() const { return _awaitKeyCodes; }

    void ContinueRace();
    void OnRaceCreated(const std::shared_ptr<RacePlayerEntry>& localPlayer, const std::shared_ptr<RaceParams>& params);
    // The pitch check of one frame, with the bike's x angle in degrees (0..360).
    void CheckPitch(float pitch);

    void Update() override;

    static void Describe(engine::TypeBuilder<RaceTutorialManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void ShowPitchHint(bool right);
    static void SendActivation(int32_t code, bool isActive);

    std::shared_ptr<app::EngineLoopManager> _loopManager;
    std::shared_ptr<RaceUIManager> _uiManager;
    std::shared_ptr<RaceInputManager> _inputManager;
    std::shared_ptr<RaceManager> _raceManager;
    std::shared_ptr<RacePlayerEntry> _playerEntry;
    bool _showTutorial = false;
    bool _tiltTooHighSent = false;
    std::vector<int32_t> _activeKeyCodes;
    std::vector<int32_t> _awaitKeyCodes;
    engine::Subscription _raceCreated;
};

}  // namespace mv8k::race
