#pragma once

#include <memory>

#include "app/components/app_component.h"

namespace mv8k::forms {
class IGUIFormInfo;
}

namespace mv8k::race {

class RacePlayerManager;
class RaceUIMap;

// Opens and closes the four race screens, each on its own layer, and shows the penalty widget.
class RaceUIManager : public app::AppComponent {
public:
    static constexpr float penaltyWidgetLifetime = 3;  // s

    const std::shared_ptr<RaceUIMap>& uiMap() const { return _uiMap; }

    void PrepareUI();
    void OpenGameScreen();
    void CloseGameScreen();
    void OpenFailScreen();
    void CloseFailScreen();
    void OpenPauseScreen();
    void ClosePauseScreen();
    void OpenFinishScreen();
    void CloseFinishScreen();
    // A copy of the "PenaltyTimeWidget" record's template at the local bike, destroyed 3 s later.
    void ShowPenaltyTime(const RacePlayerManager& playerManager);

    static void Describe(engine::TypeBuilder<RaceUIManager>& type);

protected:
    void OnConstruct() override;

private:
    std::shared_ptr<RaceUIMap> _uiMap;
};

}  // namespace mv8k::race
