/*
 * Turns the reward points placed in a level into a numbered list, shows the ones a race still
 * offers and records pickups. OnConstruct builds the list and subscribes to race creation and
 * claim events; OnRaceCreated then switches the objects and keeps the local player, whose
 * collected list HandleEvent extends. A point's number is its position in _rewardPoints, so any
 * change to the sort changes which object a stored number means.
 */
#include "race/rewards/race_reward_points_manager.h"

#include <algorithm>

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "race/core/level_objects.h"
#include "race/core/track_point_contracts.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_entry.h"

namespace mv8k::race {

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

bool RaceRewardPointsManager::hasCollectedRewards() const {
    return _localPlayer && !_localPlayer->collectedRewardPoints.empty();
}

void RaceRewardPointsManager::OnRaceCreated(const std::shared_ptr<RacePlayerEntry>& localPlayer,
                                            const std::shared_ptr<RaceParams>& params) {
    _localPlayer = localPlayer;
    for (std::size_t i = 0; i < _rewardPoints.size(); ++i) {
        engine::Transform* point = _rewardPoints[i].TryGet();
        // A point whose object is gone keeps its slot, so the numbers of the points after it do
        // not shift.
        if (!point) continue;
        const auto index = static_cast<int32_t>(i);
        // With active numbers {0, 2} and collected {2}, only point 0 is shown. Null params hide
        // every point.
        const bool active =
            params && Contains(params->activeRewardPoints, index) && !Contains(params->collectedRewardPoints, index);
        if (point->sceneObject().activeSelf() != active) point->sceneObject().SetActive(active);
    }
    // Seeding the list with earlier pickups lets HandleEvent reject them as duplicates.
    if (_localPlayer && params) _localPlayer->collectedRewardPoints = params->collectedRewardPoints;
    MarkAsChanged();
}

void RaceRewardPointsManager::HandleEvent(const RaceRewardClaimGameEventData& eventData) {
    auto it = std::find(_rewardPoints.begin(), _rewardPoints.end(), eventData.rewardPoint);
    // A claim is ignored when its point is not in the list or no race has supplied a local player
    // yet.
    if (!eventData.rewardPoint || it == _rewardPoints.end() || !_localPlayer) return;
    const auto index = static_cast<int32_t>(it - _rewardPoints.begin());
    if (Contains(_localPlayer->collectedRewardPoints, index)) return;
    _localPlayer->collectedRewardPoints.push_back(index);
    MarkAsChanged();
}

void RaceRewardPointsManager::OnConstruct() {
    std::vector<IRaceRewardPoint*> found = LevelObjects::FindAll<IRaceRewardPoint>(true);
    // Sibling indices are only unique under one parent; the stable sort leaves ties in the order
    // FindAll gave them.
    std::stable_sort(found.begin(), found.end(), [](IRaceRewardPoint* a, IRaceRewardPoint* b) {
        return a->rewardTransform().GetSiblingIndex() < b->rewardTransform().GetSiblingIndex();
    });
    _rewardPoints.clear();
    for (IRaceRewardPoint* point : found) _rewardPoints.emplace_back(&point->rewardTransform());
    if (auto owner = node()) _raceManager = owner->GetComponent<RaceManager>();
    if (_raceManager)
        _raceCreated = _raceManager->raceCreated.Subscribe(
            [this](const std::shared_ptr<RacePlayerEntry>& player, const std::shared_ptr<RaceParams>& params) {
                OnRaceCreated(player, params);
            });
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceRewardClaimGameEventData>(*this);
}

void RaceRewardPointsManager::OnDeconstruct() {
    _gameEvents.Clear();
    // The callback captures a raw this, so the subscription must not outlive the component.
    _raceCreated = {};
    _raceManager = nullptr;
}

void RaceRewardPointsManager::Describe(engine::TypeBuilder<RaceRewardPointsManager>& type) {
    type.Base<app::AppComponent>().Property("hasCollectedRewards", &RaceRewardPointsManager::hasCollectedRewards);
}

}  // namespace mv8k::race
