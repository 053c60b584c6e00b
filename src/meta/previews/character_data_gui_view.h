/*
 * Declares a form view that is given rider data and hands out the scene object standing for it.
 * The object is kept through a handle, not owned by pointer, and clearing is the same call as
 * setting, with null data.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"
#include "forms/model/gui_view.h"
#include "vehicles/data/character_data.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A live rider placed in a form; rebuilt only when the look changes.
class CharacterDataGUIView : public forms::GUIView {
public:
    engine::Handle<engine::Transform> _characterPoint;

    void SetCharacter(const std::shared_ptr<vehicles::CharacterData>& data);
    void ClearCharacter() { SetCharacter(nullptr); }
    // Can be null, for instance before a rider has been set, so callers check it.
    engine::SceneObject* characterObject() const { return _characterGO.TryGet(); }

    static void Describe(engine::TypeBuilder<CharacterDataGUIView>& type);

protected:
    void OnCreated() override;

private:
    std::shared_ptr<vehicles::CharacterData> _characterData;
    int32_t _characterDataHash = 0;
    engine::Handle<engine::SceneObject> _characterGO;
};

}  // namespace mv8k::meta
