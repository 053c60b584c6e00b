/*
 * Connects restriction containers to the interface through a button that either runs its messages
 * or explains what is missing, and an item model that offers the same test to bindings. Both leave
 * the judging to RestrictionUtils, which uses the controller list that RestrictionsFeature adds.
 * The model listens for restriction changes between OnEnabled and OnDisabled, while the button
 * reads its container again at each StartAction.
 */
#include "meta/restrictions/restriction_models.h"

#include "app/db/db_reference_fields.h"
#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_utils.h"

namespace mv8k::meta {

// Initializes the property on first use. If that fails the result is null, which StartAction
// treats as unlocked, and the next call tries again.
std::shared_ptr<RestrictionContainerData> RestrictionActionButton::Container() {
    if (!_restrictionProperty.isInitialized() &&
        !_restrictionProperty.Initialize<std::shared_ptr<RestrictionContainerData>>(true))
        return nullptr;
    return _restrictionProperty.GetValue<std::shared_ptr<RestrictionContainerData>>();
}

void RestrictionActionButton::StartAction() {
    auto container = Container();
    if (RestrictionUtils::IsUnlockedOrNull(container))
        ReleaseAction();
    else
        ShowRestrictions(container);
}

// Sends the messages without testing the conditions; the test is made in StartAction.
void RestrictionActionButton::ReleaseAction() {
    binding::MessageDelegateUtils::Invoke(std::span<binding::MessageDelegate>(_actionMessages));
}

void RestrictionActionButton::ShowRestrictions(const std::shared_ptr<RestrictionContainerData>& container) {
    if (container) RestrictionUtils::ShowRestrictions(*container);
}

// A model without a container reads as unlocked, by the same rule as the button.
bool RestrictionContainerDataModel::isUnlocked() const {
    return RestrictionUtils::IsUnlockedOrNull(containerData());
}

void RestrictionContainerDataModel::ShowRestrictions() {
    if (auto container = containerData()) RestrictionUtils::ShowRestrictions(*container);
}

void RestrictionContainerDataModel::OnEnabled() {
    ItemModel::OnEnabled();
    _gameEvents += app::GameEventsRegistry::Subscribe<app::RestrictionChangedGameEventData>(*this);
}

// Ends the subscription before the base class is disabled, so a later restriction event no longer
// marks this model as changed.
void RestrictionContainerDataModel::OnDisabled() {
    _gameEvents.Clear();
    ItemModel::OnDisabled();
}

void RestrictionsFeature::OnConstruct() {
    AddComponent(std::make_shared<RestrictionControllerList>());
}

void RestrictionContainerData::Describe(engine::TypeBuilder<RestrictionContainerData>&) {}

void RestrictionsUIMap::Describe(engine::TypeBuilder<RestrictionsUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_restrictionMessageScreenReference",
                                       &RestrictionsUIMap::_restrictionMessageScreenReference);
}

// StartAction is the one method described here, so a call through this description passes the
// condition test first.
void RestrictionActionButton::Describe(engine::TypeBuilder<RestrictionActionButton>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_restrictionProperty", &RestrictionActionButton::_restrictionProperty)
        .Field("_actionMessages", &RestrictionActionButton::_actionMessages)
        .Method("StartAction", &RestrictionActionButton::StartAction);
}

void RestrictionContainerDataModel::Describe(engine::TypeBuilder<RestrictionContainerDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("containerData", &RestrictionContainerDataModel::containerData)
        .Property("isUnlocked", &RestrictionContainerDataModel::isUnlocked)
        .Method("ShowRestrictions", &RestrictionContainerDataModel::ShowRestrictions);
}

void RestrictionsFeature::Describe(engine::TypeBuilder<RestrictionsFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
