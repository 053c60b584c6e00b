/*
 * Gives the polygon, mesh effect and tween types their names in the engine's type table.
 * RegisterEffectTypes runs three helpers, one per family, and each pairs a C++ type with a dotted
 * name and a module string. The names are plain text, so renaming or moving a C++ class does not
 * change them. Enums also list a label for each value they register.
 */
#include "uikit/effects/register_effect_types.h"

#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "uikit/effects/base_outline.h"
#include "uikit/effects/tiled_effect.h"
#include "uikit/effects/ui_gradient.h"
#include "uikit/effects/ui_mesh_flip.h"
#include "uikit/effects/waving_flag_ui_effect.h"
#include "uikit/effects/wrap_uv.h"
#include "uikit/polygons/asset_ui_polygon_provider.h"
#include "uikit/polygons/circle_rays_ui_polygon_provider.h"
#include "uikit/polygons/circle_ui_polygon_provider.h"
#include "uikit/polygons/custom_ui_polygon_provider.h"
#include "uikit/polygons/mesh_ui_polygon_provider.h"
#include "uikit/polygons/square_ui_polygon_provider.h"
#include "uikit/polygons/star_ui_polygon_provider.h"
#include "uikit/polygons/ui_polygon_renderer.h"
#include "uikit/tweens/gui_effect_animation.h"
#include "uikit/tweens/gui_effect_composites.h"
#include "uikit/tweens/gui_effect_player.h"
#include "uikit/tweens/gui_effect_properties.h"
#include "uikit/tweens/gui_effect_transforms.h"

namespace mv8k::uikit {

using engine::Types;

namespace {

// Interfaces and assets come first, then providers, then renderers. All of them share one module,
// although their names lie in several deeper groups.
void RegisterPolygonTypes() {
    // A std::string, like the prefixes below, because a literal can be appended to it with +; two
    // plain literals could not be joined that way.
    const std::string module = "Velmora.EngineUI";
    Types().Add<IUIPolygonProvider>("Velmora.EngineUI.Polygon.IUIPolygonProvider", module);
    Types().Add<IUIPolygonRenderer>("Velmora.EngineUI.Polygon.IUIPolygonRenderer", module);
    Types().Add<UIPolygonAssetReferenceInfo>("Velmora.EngineUI.Polygon.UIPolygonAssetReferenceInfo", module);
    // The only name in the Utils group, so it is written out in full instead of getting a prefix
    // of its own.
    Types().Add<UIPolygonAsset>("Velmora.EngineUI.Polygon.Utils.UIPolygonAsset", module);
    // The prefix ends with a dot, so adding StarUIPolygonProvider gives
    // Velmora.EngineUI.Polygon.Providers.StarUIPolygonProvider. A prefix without that dot would
    // run the two parts together.
    const std::string providers = "Velmora.EngineUI.Polygon.Providers.";
    Types().Add<UIPolygonProviderBase>(providers + "UIPolygonProviderBase", module);
    Types().Add<DefaultUIPolygonProvider>(providers + "DefaultUIPolygonProvider", module);
    Types().Add<CalculatedUIPolygonProvider>(providers + "CalculatedUIPolygonProvider", module);
    Types().Add<AssetUIPolygonProvider>(providers + "AssetUIPolygonProvider", module);
    Types().Add<MeshUIPolygonProvider>(providers + "MeshUIPolygonProvider", module);
    Types().Add<CircleUIPolygonProvider>(providers + "CircleUIPolygonProvider", module);
    Types().Add<CircleRaysUIPolygonProvider>(providers + "CircleRaysUIPolygonProvider", module);
    Types().Add<StarUIPolygonProvider>(providers + "StarUIPolygonProvider", module);
    Types().Add<SquareUIPolygonProvider>(providers + "SquareUIPolygonProvider", module);
    Types().Add<CustomUIPolygonProvider>(providers + "CustomUIPolygonProvider", module);
    const std::string renderers = "Velmora.EngineUI.Polygon.Renderers.";
    // AddEnum returns something callable, and each call adds one label and value. The pairs are
    // kept by hand, so a new enumerator has no label until a pair is added here. The nested enum
    // is joined to its class with a dot, not with the C++ double colon.
    Types().AddEnum<UIPolygonRendererBase::UVMode>(renderers + "UIPolygonRendererBase.UVMode", module)(
        "Default", UIPolygonRendererBase::UVMode::Default)("Auto", UIPolygonRendererBase::UVMode::Auto);
    Types().Add<UIPolygonRendererBase>(renderers + "UIPolygonRendererBase", module);
    Types().Add<SpriteUIPolygonRenderer>(renderers + "SpriteUIPolygonRenderer", module);
    Types().Add<TextureUIPolygonRenderer>(renderers + "TextureUIPolygonRenderer", module);
}

// The names fall into three groups: mesh effects, gradients and the two flips. They share one
// module, with WrapUV as the exception.
void RegisterMeshEffectTypes() {
    const std::string module = "Velmora.EngineUI";
    // The tween helper has a local of the same name with another value, so a line moved between
    // the two functions still compiles but registers under a different name.
    const std::string effects = "Velmora.EngineUI.MeshEffects.";
    Types().Add<BaseOutline>(effects + "BaseOutline", module);
    // OutlineUnit is registered apart from its owner because it is a type of its own, with its own
    // Describe for colour and offset.
    Types().Add<BaseOutline::OutlineUnit>(effects + "BaseOutline.OutlineUnit", module);
    Types().Add<CustomOutline>(effects + "CustomOutline", module);
    Types().Add<OutlineAndShadow>(effects + "OutlineAndShadow", module);
    Types().Add<TiledEffect>(effects + "TiledEffect", module);
    Types().Add<WavingFlagUIEffect>(effects + "WavingFlagUIEffect", module);
    // Both strings are written out, since this type belongs to another namespace and module than
    // the effects around it.
    Types().Add<WrapUV>("MV8K.Core.UI.MeshEffects.WrapUV", "MV8K.Core");
    const std::string gradients = "Velmora.EngineUI.UIGradient.Components.";
    Types().Add<UIBaseGradient>(gradients + "UIBaseGradient", module);
    Types().Add<UICornersGradient>(gradients + "UICornersGradient", module);
    Types().Add<UIGradient>(gradients + "UIGradient", module);
    Types().Add<UITextCornersGradient>(gradients + "UITextCornersGradient", module);
    Types().Add<UITextGradient>(gradients + "UITextGradient", module);
    // The flips sit directly under the module name, outside the MeshEffects group, so the prefix
    // is not used for them.
    Types().Add<UIMeshUVFlip>("Velmora.EngineUI.UIMeshUVFlip", module);
    Types().Add<UIMeshVertexFlip>("Velmora.EngineUI.UIMeshVertexFlip", module);
}

// Registers the two enums first, then the effects and the player, and last the property-bound
// effects. Every entry here uses the same module.
void RegisterTweenTypes() {
    const std::string module = "Velmora.Effects";
    const std::string effects = "Velmora.Effects.";
    // The labels match the enumerator names letter for letter. A label is separate text, so
    // renaming an enumerator means deciding whether its label changes too.
    Types().AddEnum<EffectPlayerUpdateMode>(effects + "EffectPlayerUpdateMode", module)(
        "PerFrame", EffectPlayerUpdateMode::PerFrame)("EndOfFrame", EffectPlayerUpdateMode::EndOfFrame)(
        "FixedStep", EffectPlayerUpdateMode::FixedStep);
    using Mode = GUIEffectPlayer::PlayMode;
    // The alias shortens only the C++ side; the registered name still carries the owning class, as
    // GUIEffectPlayer.PlayMode.
    Types().AddEnum<Mode>(effects + "GUIEffectPlayer.PlayMode", module)("Once", Mode::Once)("Loop", Mode::Loop)(
        "PingPong", Mode::PingPong)("LoopGlobal", Mode::LoopGlobal)("PingPongGlobal", Mode::PingPongGlobal);
    Types().Add<IScriptableEffect>(effects + "IScriptableEffect", module);
    Types().Add<GUIEffectBase>(effects + "GUIEffectBase", module);
    Types().Add<GUIEffect>(effects + "GUIEffect", module);
    Types().Add<GUIEffectColorBase>(effects + "GUIEffectColorBase", module);
    Types().Add<GUIEffectAnimation>(effects + "GUIEffectAnimation", module);
    Types().Add<GUIEffectUIColor>(effects + "GUIEffectUIColor", module);
    Types().Add<GUIEffectGroup>(effects + "GUIEffectGroup", module);
    // Mix and sequence each have a nested type called ElementData. The owner's name in front keeps
    // the two entries apart.
    Types().Add<GUIEffectMix::ElementData>(effects + "GUIEffectMix.ElementData", module);
    Types().Add<GUIEffectMix>(effects + "GUIEffectMix", module);
    Types().Add<GUIEffectQueue>(effects + "GUIEffectQueue", module);
    Types().Add<GUIEffectSequence::ElementData>(effects + "GUIEffectSequence.ElementData", module);
    Types().Add<GUIEffectSequence>(effects + "GUIEffectSequence", module);
    Types().Add<GUIEffectMoving>(effects + "GUIEffectMoving", module);
    Types().Add<GUIEffectRotating>(effects + "GUIEffectRotating", module);
    Types().Add<GUIEffectScaling>(effects + "GUIEffectScaling", module);
    Types().Add<GUIEffectTransformLerp>(effects + "GUIEffectTransformLerp", module);
    Types().Add<GUIEffectUIMoving>(effects + "GUIEffectUIMoving", module);
    Types().Add<GUIEffectPlayer>(effects + "GUIEffectPlayer", module);
    // Only the name gains the Binding part; the module stays Velmora.Effects, so the two strings
    // do not match here as they do for the UI receivers.
    const std::string bound = "Velmora.Effects.Binding.";
    Types().Add<GUIEffectColorProperty>(bound + "GUIEffectColorProperty", module);
    Types().Add<GUIEffectBoolProperty>(bound + "GUIEffectBoolProperty", module);
    Types().Add<GUIEffectLerpProperty>(bound + "GUIEffectLerpProperty", module);
    Types().Add<GUIEffectVector2Property>(bound + "GUIEffectVector2Property", module);
    Types().Add<GUIEffectVector3Property>(bound + "GUIEffectVector3Property", module);
}

}  // namespace

// The single entry point for all three families, since the helpers are local to this source file.
// A type added to one of the helpers needs no change here, while a new helper must be called from
// here to have an effect.
void RegisterEffectTypes() {
    RegisterPolygonTypes();
    RegisterMeshEffectTypes();
    RegisterTweenTypes();
}

}  // namespace mv8k::uikit
