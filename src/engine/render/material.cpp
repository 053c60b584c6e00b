#include "engine/render/material.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

Material& Material::Clone() const {
    Material& copy = ObjectStore::Instance().New<Material>();
    copy.SetName(name() + " (copy)");
    copy.shader = shader;
    copy.blend = blend;
    copy.color = color;
    copy.mainTexture = mainTexture;
    copy.textureOffset = textureOffset;
    copy.textureScale = textureScale;
    copy.emission = emission;
    copy.smoothness = smoothness;
    copy.doubleSided = doubleSided;
    copy.fog = fog;
    copy.renderQueue = renderQueue;
    copy.topColor = topColor;
    copy.bottomColor = bottomColor;
    return copy;
}

void Material::Describe(TypeBuilder<Material>& type) {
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
