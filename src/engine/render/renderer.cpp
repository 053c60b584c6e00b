/*
 * Ties drawn components to the render pipeline and looks after their materials and bounds. A
 * renderer joins the pipeline when attached and leaves it when destroyed. MeshRenderer takes its
 * mesh from the MeshFilter beside it at each call, so a swapped mesh shows up in drawing and
 * bounds alike.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

// Replaces the first slot only; materials for further sub-meshes stay.
void Renderer::SetSharedMaterial(Handle<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(material);
    else
        sharedMaterials.front() = material;
}

Material& Renderer::material() {
    // The own copy is reused only while it still fills the first slot. After another material is
    // set there, the next call clones that one.
    if (Material* own = _ownMaterial.TryGet(); own && sharedMaterial() == _ownMaterial) return *own;
    Material& copy = sharedMaterial() ? sharedMaterial()->Clone() : ObjectStore::Instance().New<Material>();
    _ownMaterial = &copy;
    SetSharedMaterial(_ownMaterial);
    return copy;
}

void Renderer::OnAttached() {
    RenderPipeline::Instance().Add(*this);
}

void Renderer::OnDestroyObject() {
    // The pipeline holds plain pointers, so the renderer must leave it before it goes away.
    RenderPipeline::Instance().Remove(*this);
    if (Material* own = _ownMaterial.TryGet()) ObjectStore::Instance().Destroy(*own);
    Component::OnDestroyObject();
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>()
        .Field("enabled", &Renderer::enabled)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("isStatic", &Renderer::isStatic)
        .Field("materials", &Renderer::sharedMaterials);
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>().Field("mesh", &MeshFilter::mesh);
}

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.TryGet() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    const Mesh* drawn = mesh();
    if (!drawn) return {transform().position(), glm::vec3(0)};
    return TransformBounds(drawn->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    const glm::vec3 center(matrix * glm::vec4(local.center, 1));
    glm::vec3 extents(0);
    // Summing absolute axes gives the box around the turned box: extents of 1 turned 45 degrees
    // about y become about 1.41, 1 and 1.41.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(glm::vec3(matrix[axis])) * local.extents[axis];
    return {center, extents};
}

}  // namespace mv8k::engine
