/*
 * Remembers which state number of each keyed thing was last seen, and turns a difference from the
 * current number into a mark. The manager loads its list from the preferences and writes it back
 * as one JSON text. A translator takes the current number from a bound property and the last-seen
 * one from the manager. Storing a number goes through SetRemarkState, whose game event updates the
 * enabled translators with the same key.
 */
#include "meta/remarks/remarks.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/os/preferences.h"
#include "foundation/json/hash.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/meta_hash.h"

namespace mv8k::meta {

// An unknown key and a key stored with 0 both give state 0; only the return value tells them
// apart.
bool RemarksManager::GetRemarkState(std::string_view key, int32_t& state) const {
    for (const auto& remark : _remarks)
        if (remark.key == key) {
            state = remark.state;
            return true;
        }
    state = 0;
    return false;
}

void RemarksManager::SetRemarkState(const std::string& key, int32_t state) {
    engine::Check(!key.empty(), "Value cannot be null. (Parameter 'key')");
    RemarkData* remark = nullptr;
    for (auto& entry : _remarks)
        if (entry.key == key) remark = &entry;
    // A new entry starts at 0, so setting an unknown key to 0 adds the entry but leaves at the
    // next test, with no event and no change mark.
    if (!remark) remark = &_remarks.emplace_back(RemarkData{key, 0});
    if (remark->state == state) return;
    // Written before the event goes out, so a handler that asks the manager gets the new number.
    // The pointer must not be used after Invoke, since a handler that adds a key can move the
    // vector's entries.
    remark->state = state;
    app::GameEventsRegistry::Invoke(app::RemarkStateChangedGameEventData{.key = key, .state = state});
    MarkAsChanged();
}

// A stored text that is not a JSON object, or a member that is no number, reads as nothing seen.
void RemarksManager::Load() {
    _remarks.clear();
    auto json = foundation::Hash::FromString(engine::Preferences::Instance().GetString(prefsKey));
    if (!json) return;
    for (const auto& [key, value] : *json) {
        int32_t state = 0;
        if (!foundation::JsonValuesUtils::ConvertToInt32(value, state)) state = 0;
        _remarks.push_back({key, state});
    }
}

void RemarksManager::Save() const {
    foundation::Hash json;
    for (const auto& remark : _remarks) json.Set(remark.key, foundation::JsonValue(remark.state));
    engine::Preferences::Instance().SetString(prefsKey, json.ToString());
}

int32_t RemarkStatHash::Merge(int32_t key) {
    _hash = MetaHash::Merge(_hash, key);
    return _hash;
}

// Chains two single merges, id first: Merge(7, 3) leaves the same hash as Merge(7) followed by
// Merge(3).
int32_t RemarkStatHash::Merge(int32_t id, int32_t key) {
    Merge(id);
    return Merge(key);
}

bool RemarkStateDataTranslator::Init() {
    return _stateProperty.Initialize<int32_t>(true);
}

void RemarkStateDataTranslator::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_stateProperty.GetTarget());
}

// Sets `changed` but does not reset it, so a change already noted by the caller is kept.
void RemarkStateDataTranslator::PrepareData(bool& changed) {
    const int32_t state = _stateProperty.GetValue<int32_t>();
    if (state == _currentState) return;
    _currentState = state;
    changed = true;
}

void RemarkStateDataTranslator::HandleEnable() {
    DataTranslator::HandleEnable();
    _gameEvents += app::GameEventsRegistry::Subscribe<app::RemarkStateChangedGameEventData>(*this);
    // Events raised while disabled were missed, so the last-seen number is read again here.
    // Without a manager it counts as 0.
    int32_t state = 0;
    if (auto manager = app::AppComponentRegistry::Get<RemarksManager>()) manager->GetRemarkState(_key, state);
    if (state != _remarkState) {
        _remarkState = state;
        OnDataChanged();
    }
}

void RemarkStateDataTranslator::HandleDisable() {
    _gameEvents.Clear();
    DataTranslator::HandleDisable();
}

void RemarkStateDataTranslator::HandleEvent(const app::RemarkStateChangedGameEventData& eventData) {
    if (eventData.key != _key || eventData.state == _remarkState) return;
    _remarkState = eventData.state;
    OnDataChanged();
}

// Leaves _remarkState alone and relies on the event coming back through HandleEvent. With 5
// current and 3 last seen, the manager stores 5, the event sets _remarkState to 5 and hasRemark
// turns false.
void RemarkStateDataTranslator::UpdateRemarkState() {
    if (auto manager = app::AppComponentRegistry::Get<RemarksManager>()) manager->SetRemarkState(_key, _currentState);
}

void RemarksManager::Describe(engine::TypeBuilder<RemarksManager>& type) {
    type.Base<app::AppComponent>().Field("prefsKey", &RemarksManager::prefsKey);
}

void RemarksFeature::Describe(engine::TypeBuilder<RemarksFeature>& type) {
    type.Base<app::AssetFeature>();
}

void RemarkStateDataTranslator::Describe(engine::TypeBuilder<RemarkStateDataTranslator>& type) {
    type.Base<binding::DataTranslator>()
        .Field("_key", &RemarkStateDataTranslator::_key)
        .Field("_stateProperty", &RemarkStateDataTranslator::_stateProperty)
        .Property("hasRemark", &RemarkStateDataTranslator::hasRemark)
        .Method("UpdateRemarkState", &RemarkStateDataTranslator::UpdateRemarkState);
}

}  // namespace mv8k::meta
