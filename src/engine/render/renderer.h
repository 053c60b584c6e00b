#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/component.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Camera;

// Something drawn: its materials, one a sub-mesh, and how it takes part in shadows.
class Renderer : public Component {
public:
    bool enabled = true;
    bool castShadows = true;
    bool receiveShadows = true;
    // Scenery that never moves may be batched with its neighbours.
    bool isStatic = false;

    std::vector<Handle<Material>> sharedMaterials;
    Handle<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void SetSharedMaterial(Handle<Material> material);
    // This renderer's own copy of its first material, made on first use and destroyed with the renderer, so
    // that changes through it (a texture offset, a colour) touch no other renderer.
    Material& material();

    bool isActiveAndEnabled() const override { return enabled && Component::isActiveAndEnabled(); }
    // World bounds for culling.
    virtual Bounds worldBounds() const = 0;
    virtual const Mesh* mesh() const = 0;
    // Called before a camera draws this renderer: geometry that faces the camera is built here.
    virtual void PrepareForCamera(const Camera& camera) { (void)camera; }

    static void Describe(TypeBuilder<Renderer>& type);

protected:
    void OnAttached() override;
    void OnDestroyObject() override;

private:
    Handle<Material> _ownMaterial;
};

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    Handle<Mesh> mesh;

    static void Describe(TypeBuilder<MeshFilter>& type);
};

class MeshRenderer : public Renderer {
public:
    Bounds worldBounds() const override;
    const Mesh* mesh() const override;

    static void Describe(TypeBuilder<MeshRenderer>& type);
};

// World bounds of local bounds under a transform matrix.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

}  // namespace mv8k::engine
