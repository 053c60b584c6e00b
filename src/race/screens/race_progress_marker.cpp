/*
 * Moves a marker along its parent by turning a bound float into horizontal anchors, and leaves the
 * vertical placement as it was.
 */
#include "race/screens/race_progress_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::race {

bool RaceProgressMarker::Init() {
    return _positionProperty.Initialize<float>(true);
}

void RaceProgressMarker::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_positionProperty.GetTarget());
}

void RaceProgressMarker::OnUpdateReceiver() {
    auto* rect = sceneObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    float at = binding::PropertyDelegateUtils::Get<float>(_positionProperty);
    // The finite test comes first because clamp would pass NaN through. So 1.4 gives 1, while
    // infinity gives 0.
    at = std::isfinite(at) ? std::clamp(at, 0.0f, 1.0f) : 0.0f;
    // Equal left and right anchors pin the rect to one point instead of stretching it.
    rect->SetAnchors({at, rect->anchorMin().y}, {at, rect->anchorMax().y});
    // A zero x offset puts the pivot exactly on the anchor.
    rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
}

void RaceProgressMarker::Describe(engine::TypeBuilder<RaceProgressMarker>& type) {
    type.Base<binding::DataReceiver>().Field<binding::PropertyDelegate>("_positionProperty",
                                                                        &RaceProgressMarker::_positionProperty);
}

}  // namespace mv8k::race
