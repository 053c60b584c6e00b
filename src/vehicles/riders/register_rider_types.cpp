/*
 * Enters the rider classes in the engine's type registry, each under a fixed text name and all
 * under one module name. The scene behaviours and the plain data structs go through the same call.
 */
#include "vehicles/riders/register_rider_types.h"

#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "vehicles/riders/character_animator.h"
#include "vehicles/riders/character_audio.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/character_skin.h"
#include "vehicles/riders/rider_ik.h"
#include "vehicles/riders/skinned_shape_body.h"
#include "vehicles/riders/suit_character_skin.h"

namespace mv8k::vehicles {

void RegisterRiderTypes() {
    using engine::Types;
    constexpr const char* module = "MV8K.Vehicles";
    // The names are literals, so renaming a C++ class does not change them. Content refers to
    // types by these strings, and changing one cuts off the content that uses it.
    Types().Add<CharacterAnimator>("MV8K.Vehicles.CharacterAnimator", module);
    Types().Add<CharacterSoundManager>("MV8K.Vehicles.CharacterSoundManager", module);
    Types().Add<CharactersFeature>("MV8K.Vehicles.CharactersFeature", module);
    Types().Add<CharacterAudio>("MV8K.Vehicles.CharacterAudio", module);
    Types().Add<CharacterRagdoll>("MV8K.Vehicles.CharacterRagdoll", module);
    Types().Add<CharacterBone>("MV8K.Vehicles.CharacterBone", module);
    // RenderItem and CharacterPartRenderInfo are plain structs, not scene behaviours; they are
    // registered as the data of a costume part's meshes.
    Types().Add<RenderItem>("MV8K.Vehicles.RenderItem", module);
    Types().Add<CharacterPartRenderInfo>("MV8K.Vehicles.CharacterPartRenderInfo", module);
    Types().Add<SkinnedMeshReference>("MV8K.Vehicles.SkinnedMeshReference", module);
    Types().Add<CharacterSkin>("MV8K.Vehicles.CharacterSkin", module);
    Types().Add<SuitCharacterSkin>("MV8K.Vehicles.SuitCharacterSkin", module);
    Types().Add<BoneShapes>("MV8K.Vehicles.BoneShapes", module);
    Types().Add<SkinnedShapeMesh>("MV8K.Vehicles.SkinnedShapeMesh", module);
    Types().Add<SkinnedShapeBody>("MV8K.Vehicles.SkinnedShapeBody", module);
    // This base is abstract, as its UpdateIK is pure virtual. The four point types after it name
    // it as their base in Describe.
    Types().Add<RiderIKPoint>("MV8K.Vehicles.RiderIKPoint", module);
    Types().Add<RiderIKPointAvatarBody>("MV8K.Vehicles.RiderIKPointAvatarBody", module);
    Types().Add<RiderIKPointAvatarGoal>("MV8K.Vehicles.RiderIKPointAvatarGoal", module);
    Types().Add<RiderIKPointAvatarHead>("MV8K.Vehicles.RiderIKPointAvatarHead", module);
    Types().Add<RiderIKPointAvatarHint>("MV8K.Vehicles.RiderIKPointAvatarHint", module);
    Types().Add<RiderIK>("MV8K.Vehicles.RiderIK", module);
    Types().Add<EditorRiderIK>("MV8K.Vehicles.EditorRiderIK", module);
}

}  // namespace mv8k::vehicles
