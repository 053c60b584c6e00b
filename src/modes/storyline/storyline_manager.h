#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/events/game_event_data.h"
#include "forms/screens/ui_helper_map.h"
#include "meta/core/menu_loader_interfaces.h"
#include "meta/prices/price_managers.h"
#include "modes/storyline/storyline_api.h"
#include "modes/storyline/storyline_entries.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/transaction_utils.h"

namespace mv8k::meta {
class RanksManager;
}  // namespace mv8k::meta

namespace mv8k::modes {

// The storyline's screens.
class StorylineUIMap : public app::DBItem, public forms::IUIMap {
public:
    app::DBItemReference _storylineScreenReference;
    app::DBItemReference _finishScreenReference;
    app::DBItemReference _levelCardScreenReference;

    static void Describe(engine::TypeBuilder<StorylineUIMap>& type);
};

namespace StorylineUIUtils {
// Opens the map at once.
void OpenStorylineScreen();
// The transition screen shown, the map opened, the transition screen hidden; then the callback.
void OpenStorylineScreenAsync(std::function<void()> callback);
}  // namespace StorylineUIUtils

namespace StorylineTextMap {
inline constexpr const char* LEVEL_RESTRICTED_BY_PREVIOUS = "LevelRestrictedPrevious";
inline constexpr const char* LEVEL_RESTRICTED_BY_DIVISION = "LevelRestrictedDivision";
inline constexpr const char* LEVEL_RESTRICTED_BY_TASKS = "LevelRestrictedStars";
}  // namespace StorylineTextMap

// The level that has to be completed first, for its screen entry to draw attention to it.
struct StorylineLevelCompleteRequireGameEventData : app::IGameEventData {
    std::shared_ptr<MapLevelEntry> level;
};

// Whether a level can be played, and why not.
class MapLevelRestrictionComponent : public app::AppComponent {
public:
    static constexpr const char* MAP_TASK_COUNTER_HIGHLIGHT_KEY = "HighlightMapTaskCounter";

    // One energy: checked here, charged by the server.
    const std::shared_ptr<server::IPriceData>& levelPlayPrice() const { return _levelPlayPrice; }

    bool CanPlay(const MapLevelEntry& level) const;
    // Explains the first condition that fails: the previous level, the division, the map's stars, the price.
    void ShowLevelLock(const std::shared_ptr<MapLevelEntry>& level, const server::TransactionContext& context) const;

    static void Describe(engine::TypeBuilder<MapLevelRestrictionComponent>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<server::IPriceData> _levelPlayPrice;
    std::shared_ptr<meta::IAnyPriceSpendController> _priceController;
    std::shared_ptr<meta::IAnyPriceLackController> _priceLackController;
};

// The map's points and levels, their unlocks, the active and last played points, the milestone and the races.
class StorylineManager : public app::AppComponent, public server::IDataObserver {
public:
    static constexpr const char* PLAY_SOURCE = "StorylineMenu";

    // Leaving a storyline race opens the map.
    class RaceMenuLoadExtenstion final : public meta::IMenuLoaderExtension {
    public:
        std::shared_ptr<foundation::IAsyncJob<>> Init() override;
    };

    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;
    void Clear() override;

    const std::vector<std::shared_ptr<MapPointEntry>>& mapPoints() const { return _mapPoints; }
    const std::vector<std::shared_ptr<MapLevelEntry>>& mapLevels() const { return _mapLevels; }
    int32_t totalTaskCount() const { return _totalTaskCount; }
    int32_t completedTaskCount() const { return _completedTaskCount; }
    const std::shared_ptr<MapPointEntry>& lastPlayedPoint() const { return _lastPlayedPoint; }
    const std::shared_ptr<MapPointEntry>& activePoint() const { return _activePoint; }
    const std::shared_ptr<StorylineMilestoneEntry>& currentMilestoneEntry() const { return _milestoneEntry; }
    const std::shared_ptr<MapLevelRestrictionComponent>& restrictionComponent() const { return _restrictionComponent; }
    // The level of this id on the current map; none when it is not there.
    std::shared_ptr<MapLevelEntry> FindLevel(const std::string& levelId) const;
    // The level the card shows, by id: every reload replaces the entries.
    const std::string& selectedLevelId() const { return _selectedLevelId; }
    void SelectLevel(std::string levelId);

    // The rebuild of the map.
    void SetPoints(std::vector<std::shared_ptr<MapPointEntry>> points);
    void SetMilestone(int32_t requiredTaskCount, const meta::RewardList& rewards);
    void Refresh();
    void MarkMapAsChanged();

    void OpenStorylineScreen(bool tryAsync, std::function<void()> callback);
    void Play(const std::shared_ptr<MapLevelEntry>& level);
    void PurchaseUnlockLevel(const MapLevelData& level);
    void ClaimMilestone();
    void ApplyFinishBonus(const std::string& actionId, std::function<void(bool)> callback);

    static void Describe(engine::TypeBuilder<StorylineManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void RefreshLevel(MapLevelEntry& level, const MapPointEntry& point, bool side, int32_t divisionIndex);

    std::shared_ptr<IStorylineApi> _storylineApi;
    std::shared_ptr<MapLevelRestrictionComponent> _restrictionComponent;
    std::shared_ptr<meta::IAnyPriceSpendController> _priceController;
    int32_t _lastPlayedPointIndex = -1;
    std::shared_ptr<MapPointEntry> _lastPlayedPoint;
    std::shared_ptr<MapPointEntry> _activePoint;
    int32_t _totalTaskCount = 0;
    int32_t _completedTaskCount = 0;
    std::vector<std::shared_ptr<MapPointEntry>> _mapPoints;
    std::vector<std::shared_ptr<MapLevelEntry>> _mapLevels;
    std::shared_ptr<StorylineMilestoneEntry> _milestoneEntry = std::make_shared<StorylineMilestoneEntry>();
    std::shared_ptr<meta::RanksManager> _ranksManager;
    bool _isStorylineScreenCreated = false;
    std::string _selectedLevelId;
};

}  // namespace mv8k::modes
