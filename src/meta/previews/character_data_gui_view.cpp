/*
 * Shows one character skin under a point of the view and replaces it when the character's render
 * id changes. Creation empties the point first; SetCharacter then destroys the previous skin,
 * builds the next and keeps it for the following swap.
 */
#include "meta/previews/character_data_gui_view.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/previews/character_preview_renderer.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/riders/character_utils.h"

namespace mv8k::meta {

void CharacterDataGUIView::OnCreated() {
    GUIView::OnCreated();
    // Counting down keeps the index valid if destroying a child shortens the list: three children
    // are visited as 2, 1, 0, and none skips the loop.
    if (auto* point = _characterPoint.TryGet())
        for (std::size_t i = point->childCount(); i-- > 0;)
            engine::ObjectStore::Instance().Destroy(point->GetChild(i).sceneObject());
}

void CharacterDataGUIView::SetCharacter(const std::shared_ptr<vehicles::CharacterData>& data) {
    const int32_t hash = CharacterPreviewRenderer::GetRenderId(data.get());
    if (hash == _characterDataHash) return;
    _characterData = data;
    _characterDataHash = hash;
    if (auto* current = _characterGO.TryGet()) engine::ObjectStore::Instance().Destroy(*current);
    // Reset before the exits below, so that a null character leaves no reference to the destroyed
    // skin.
    _characterGO = nullptr;
    auto* point = _characterPoint.TryGet();
    if (!data || !point) return;
    vehicles::ICharacterSkin* skin = vehicles::CharacterUtils::CreateCharacterSkin(data, point);
    if (!skin) return;
    engine::Transform& placed = skin->skinTransform();
    placed.SetLocalPosition(glm::vec3(0));
    // The quaternion constructor takes w first, so this is no rotation.
    placed.SetLocalRotation(glm::quat(1, 0, 0, 0));
    placed.SetLocalScale(glm::vec3(1));
    skin->skinObject().SetLayer(point->sceneObject().layer());
    _characterGO = &skin->skinObject();
}

void CharacterDataGUIView::Describe(engine::TypeBuilder<CharacterDataGUIView>& type) {
    type.Base<forms::GUIView>()
        .Field("_characterPoint", &CharacterDataGUIView::_characterPoint)
        .Method("ClearCharacter", &CharacterDataGUIView::ClearCharacter);
}

}  // namespace mv8k::meta
