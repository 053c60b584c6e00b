/*
 * Registers the engine's UI types and then the effect types, and checks that the shared type
 * registry resolves a sample of names, some namespaced, some bare and one nested inside another
 * type.
 */
#include "uikit/effects/register_effect_types.h"

#include <gtest/gtest.h>

#include "engine/core/type.h"
#include "engine/ui/register_ui_types.h"

namespace mv8k::uikit {
namespace {

TEST(RegisterEffectTypesTest, ContentFindsTheTypesByTheirNames) {
    engine::RegisterUiTypes();
    RegisterEffectTypes();
    // One expectation serves the whole list, so the name is streamed into the message to show
    // which entry failed.
    for (const char* name : {"Velmora.EngineUI.Polygon.Providers.CircleUIPolygonProvider", "SpriteUIPolygonRenderer",
                             "Velmora.EngineUI.MeshEffects.OutlineAndShadow", "MV8K.Core.UI.MeshEffects.WrapUV",
                             "Velmora.EngineUI.UIGradient.Components.UICornersGradient",
                             "Velmora.Effects.GUIEffectPlayer", "Velmora.Effects.GUIEffectPlayer.PlayMode",
                             "GUIEffectQueue", "Velmora.Effects.Binding.GUIEffectBoolProperty"})
        EXPECT_NE(engine::Types().Find(name), nullptr) << name;
}

}  // namespace
}  // namespace mv8k::uikit
