/*
 * Duplicates a material and lists its settings for the type system. The two are tied: Clone hands
 * the object to Instantiate, which copies the fields that Describe names.
 */
#include "engine/render/material.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/clone.h"

namespace mv8k::engine {

Material& Material::Clone() const {
    // Every described field; the type is registered with the engine's types.
    auto& copy = static_cast<Material&>(Instantiate(static_cast<const EngineObject&>(*this)));
    // Copying "Stone" gives "Stone (copy)", and copying that gives "Stone (copy) (copy)".
    copy.SetName(name() + " (copy)");
    return copy;
}

void Material::Describe(TypeBuilder<Material>& type) {
    // A setting that is not listed here does not reach the copy that Clone makes.
    type.Field("shader", &Material::shader)
        .Field("blend", &Material::blend)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("emission", &Material::emission)
        .Field("smoothness", &Material::smoothness)
        .Field("doubleSided", &Material::doubleSided)
        .Field("fog", &Material::fog)
        .Field("renderQueue", &Material::renderQueue)
        .Field("topColor", &Material::topColor)
        .Field("bottomColor", &Material::bottomColor);
}

}  // namespace mv8k::engine
