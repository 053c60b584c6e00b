#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/widgets/ui_layout_direction.h"

namespace mv8k::foundation {
class SceneObjectPoolManager;
}

namespace mv8k::uikit {

// Keeps a number of copies ("Tile_<n>") of a template under its object, from a local pool, and rebuilds
// them only when the template or the count changed.
class UITiledTemplateBase : public engine::SceneBehaviour {
public:
    struct TileData {
        engine::Handle<engine::SceneObject> tileTemplate;
        engine::Handle<engine::SceneObject> tileInstance;
    };

    engine::Handle<engine::SceneObject> _template;

    void ForceUpdate(int count) { ForceUpdate(true, count); }
    void ForceUpdate(bool usePool, int elementCount);
    void DoUpdate(bool force);
    static uint32_t CalculateHash(const engine::SceneObject* prototype, int count);
    void EditorClear();
    const std::vector<TileData>& tiles() const { return _tiles; }

    static void Describe(engine::TypeBuilder<UITiledTemplateBase>& type);

protected:
    UITiledTemplateBase();
    ~UITiledTemplateBase() override;
    virtual int GetElementCount() = 0;
    virtual void InitElement(engine::SceneObject& element) { (void)element; }
    void OnStart() override;
    void OnUpdate() override { DoUpdate(false); }

private:
    void Recycle(const TileData& tile);
    TileData CreateTile(int index);

    std::unique_ptr<foundation::SceneObjectPoolManager> _poolManager;
    std::vector<TileData> _tiles;
    uint32_t _lastUpdateHash = 0;
    bool _started = false;
};

class UITiledTemplateDefault : public UITiledTemplateBase {
public:
    int count() const { return _count; }
    // Taken up by the next frame's update.
    void SetCount(int value) { _count = value; }

    static void Describe(engine::TypeBuilder<UITiledTemplateDefault>& type);

protected:
    int GetElementCount() override { return _count; }

private:
    int _count = 0;
};

// As many tiles as fit along an axis of its own rectangle.
class UITiledTemplateByRectSize : public UITiledTemplateBase {
public:
    UILayoutDirection::Mode _direction = UILayoutDirection::Mode::None;
    glm::vec2 _elementSize{100, 100};
    bool _ceil = false;

    // No tiles for an element size of 0 or less.
    int CalculateCount(float available, float size) const;

    static void Describe(engine::TypeBuilder<UITiledTemplateByRectSize>& type);

protected:
    int GetElementCount() override;
};

}  // namespace mv8k::uikit
