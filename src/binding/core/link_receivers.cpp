/*
 * Carries out the updates of two data receivers and names the fields that the type system knows
 * them by. An update reads the source property through its delegate, which Init has initialised
 * for the same type, and then either switches two lists of scene objects or calls a list of
 * messages. The switching receiver keeps no state and applies both lists at every update, while
 * the message receiver keeps the last value to compare with.
 */
#include "binding/core/link_receivers.h"

#include "engine/scene/scene_object.h"
#include "foundation/scene/scene_object_utils.h"

namespace mv8k::binding {

namespace {
// Activating walks the list forwards, deactivating backwards; gone entries are skipped.
void SetActive(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
    const auto apply = [active](const engine::Handle<engine::SceneObject>& handle) {
        if (auto* object = handle.TryGet()) foundation::SceneObjectUtils::ChangeActive(*object, active);
    };
    if (active)
        for (auto it = objects.begin(); it != objects.end(); ++it) apply(*it);
    else
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) apply(*it);
}
}  // namespace

void DataReceiverSceneObjectActive::Describe(engine::TypeBuilder<DataReceiverSceneObjectActive>& type) {
    type.Base<DataReceiver>()
        .Field("_inverse", &DataReceiverSceneObjectActive::_inverse)
        .Field("_sourceProperty", &DataReceiverSceneObjectActive::_sourceProperty)
        .Field("_activeTargets", &DataReceiverSceneObjectActive::_activeTargets)
        .Field("_inactiveTargets", &DataReceiverSceneObjectActive::_inactiveTargets);
}

void DataReceiverSceneObjectActive::OnUpdateReceiver() {
    // The comparison works as an exclusive or: a source of true with _inverse set gives false, so
    // the active targets go off and the inactive ones on.
    const bool value = PropertyDelegateUtils::Get<bool>(_sourceProperty) != _inverse;
    SetActive(_activeTargets, value);
    SetActive(_inactiveTargets, !value);
}

void DataReceiverChangeMessage::Describe(engine::TypeBuilder<DataReceiverChangeMessage>& type) {
    type.Base<DataReceiver>()
        .Field("_sourceProperty", &DataReceiverChangeMessage::_sourceProperty)
        .Field("_messages", &DataReceiverChangeMessage::_messages);
}

void DataReceiverChangeMessage::OnUpdateReceiver() {
    engine::Value value = PropertyDelegateUtils::Get<engine::Value>(_sourceProperty);
    // Has to come before _lastValue is overwritten, or the value would be compared with itself.
    const bool changed = _hasValue && !(value == _lastValue);
    _lastValue = std::move(value);
    _hasValue = true;
    // Comes last, with the new value already stored: an update that a message sets off in turn
    // compares with that value and does not fire again for the same change.
    if (changed) MessageDelegateUtils::Invoke(_messages);
}

}  // namespace mv8k::binding
