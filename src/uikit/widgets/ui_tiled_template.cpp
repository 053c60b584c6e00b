/*
 * Each update asks the subclass for a count, hashes it with the template's id and, when the hash
 * differs from the last one, brings the tiles into line. Tiles come from a pool manager that the
 * component owns and creates at the first rebuild. Subclasses supply the count, from a stored
 * number or from the size of the rectangle, and can prepare a new tile through a hook.
 */
#include "uikit/widgets/ui_tiled_template.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collections/array_utils.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/pools/scene_object_pool_manager.h"
#include "foundation/scene/hierarchy_utils.h"
#include "foundation/utils/common_utils.h"

namespace mv8k::uikit {

using engine::Handle;
using engine::SceneObject;

// Defined here because the header only forward-declares the pool manager, and deleting it through
// the unique_ptr needs the complete type.
UITiledTemplateBase::UITiledTemplateBase() = default;
UITiledTemplateBase::~UITiledTemplateBase() = default;

void UITiledTemplateBase::OnStart() {
    _lastUpdateHash = 0;
    _started = true;
}

uint32_t UITiledTemplateBase::CalculateHash(const SceneObject* prototype, int count) {
    const uint32_t hash = foundation::CommonUtils::MergeHashcode(0u, count);
    return foundation::CommonUtils::MergeHashcode(hash, prototype ? prototype->instanceId() : 0);
}

void UITiledTemplateBase::DoUpdate(bool force) {
    // A count of -3 becomes 0 before hashing, so going from 0 to -3 causes no rebuild.
    const int count = std::max(0, GetElementCount());
    const uint32_t hash = CalculateHash(_template.TryGet(), count);
    if (hash == _lastUpdateHash && !force) return;
    ForceUpdate(true, count);
    // Stored only here: a direct ForceUpdate leaves the hash alone, so its count stands until the
    // subclass's count or the template changes.
    _lastUpdateHash = hash;
}

void UITiledTemplateBase::ForceUpdate(bool usePool, int elementCount) {
    if (!_poolManager) _poolManager = std::make_unique<foundation::SceneObjectPoolManager>(transform());
    SceneObject* prototype = _template.TryGet();
    // Tiles whose template was destroyed match the null prototype and survive the erase below; the
    // count of 0 is what removes them.
    if (!prototype) elementCount = 0;
    if (prototype && usePool) _poolManager->GetPool(*prototype, true);
    // Tiles that still fit are kept, so going from 5 to 3 with the same template recycles just the
    // last two.
    std::erase_if(_tiles, [&](const TileData& tile) {
        if (tile.tileInstance && tile.tileTemplate.TryGet() == prototype) return false;
        Recycle(tile);
        return true;
    });
    while (static_cast<int>(_tiles.size()) > elementCount) Recycle(foundation::ArrayUtils::Pop(_tiles));
    while (static_cast<int>(_tiles.size()) < elementCount)
        _tiles.push_back(CreateTile(static_cast<int>(_tiles.size())));
}

void UITiledTemplateBase::Recycle(const TileData& tile) {
    if (SceneObject* instance = tile.tileInstance.TryGet()) foundation::PoolUtils::Recycle(*instance);
}

UITiledTemplateBase::TileData UITiledTemplateBase::CreateTile(int index) {
    SceneObject* prototype = _template.TryGet();
    if (!prototype) return {};
    SceneObject& instance = _poolManager->PoolClone(*prototype, &transform(), false);
    instance.SetName(engine::text::Format("Tile_{0}", index));
    // Preparation comes before the notification, so hierarchy handlers see a finished tile.
    InitElement(instance);
    foundation::HierarchyUtils::SendHierarchyChange(instance);
    return {Handle<SceneObject>(*prototype), Handle<SceneObject>(instance)};
}

void UITiledTemplateBase::EditorClear() {
    // The list is copied first because destroying a child may change the one being walked. This
    // covers every child, including those that are not tiles.
    for (engine::Transform* child :
         std::vector<engine::Transform*>(transform().children().begin(), transform().children().end()))
        engine::ObjectStore::Instance().Destroy(child->sceneObject());
    _tiles.clear();
    _lastUpdateHash = 0;
    _poolManager.reset();
}

void UITiledTemplateBase::Describe(engine::TypeBuilder<UITiledTemplateBase>& type) {
    type.Base<engine::SceneBehaviour>().Field("_template", &UITiledTemplateBase::_template);
}

void UITiledTemplateDefault::Describe(engine::TypeBuilder<UITiledTemplateDefault>& type) {
    type.Base<UITiledTemplateBase>().Property("count", &UITiledTemplateDefault::count,
                                              &UITiledTemplateDefault::SetCount);
}

int UITiledTemplateByRectSize::CalculateCount(float available, float size) const {
    // Written as a negation so that NaN is rejected too; `size <= 0` would let it through.
    if (!(size > 0)) return 0;
    // 250 units with a size of 100 give 2 tiles, or 3 with `_ceil`.
    const float count = _ceil ? std::ceil(available / size) : std::floor(available / size);
    if (!(count > 0)) return 0;
    // Converting a float beyond the int range is undefined, so the count is capped first.
    return count < static_cast<float>(INT_MAX) ? static_cast<int>(count) : INT_MAX;
}

int UITiledTemplateByRectSize::GetElementCount() {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    const glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0);
    // Both lands here as well and counts along the width alone.
    if (UILayoutDirection::IsHorizontal(_direction)) return CalculateCount(size.x, _elementSize.x);
    if (_direction == UILayoutDirection::Mode::Vertical) return CalculateCount(size.y, _elementSize.y);
    return 0;
}

void UITiledTemplateByRectSize::Describe(engine::TypeBuilder<UITiledTemplateByRectSize>& type) {
    type.Base<UITiledTemplateBase>()
        .Field("_direction", &UITiledTemplateByRectSize::_direction)
        .Field("_elementSize", &UITiledTemplateByRectSize::_elementSize)
        .Field("_ceil", &UITiledTemplateByRectSize::_ceil);
}

}  // namespace mv8k::uikit
