/*
 * Turns a list of described shapes into one mesh. Build makes each part at the origin in a scratch
 * mesh, tints it, and has Shapes::Append place it behind the parts before it. With bone positions
 * it also ties each part to one bone and writes the bind poses.
 */
#include "engine/render/meshes/shape_mesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/type_builder.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/shapes.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

void ShapeMesh::Build(Mesh& mesh) const {
    mesh.Clear();
    const bool skinned = !bonePositions.empty();
    const int lastBone = static_cast<int>(bonePositions.size()) - 1;
    // One scratch mesh serves all the parts, since the shape functions clear it first; a lathe or
    // tube of fewer than two points leaves it empty and adds nothing.
    Mesh piece;
    for (const auto& part : parts) {
        if (!part) continue;
        switch (part->shape) {
            case ShapeKind::Box: Shapes::Box(piece, part->size); break;
            case ShapeKind::Sphere: Shapes::Sphere(piece, part->radius, part->rings, part->segments); break;
            case ShapeKind::Cylinder: Shapes::Cylinder(piece, part->radius, part->height, part->segments); break;
            case ShapeKind::Plane: Shapes::Plane(piece, {part->size.x, part->size.z}); break;
            case ShapeKind::Lathe: Shapes::Lathe(piece, part->points, part->segments); break;
            case ShapeKind::Tube: Shapes::Tube(piece, part->path, part->radius, part->segments); break;
            case ShapeKind::Extrude: Shapes::Extrude(piece, part->points, part->depth); break;
        }
        piece.colors.assign(piece.vertices.size(),
                            glm::vec4(part->color.r, part->color.g, part->color.b, part->color.a));
        // Applied right to left: scale, rotate, move. A corner at (1, 0, 0) with scale 2, no
        // rotation and position (0, 0, 3) lands at (2, 0, 3).
        const glm::mat4 placement = glm::translate(glm::mat4(1), part->position) *
                                    glm::mat4_cast(QuaternionFromEuler(part->rotation)) *
                                    glm::scale(glm::mat4(1), part->scale);
        Shapes::Append(mesh, piece, placement);
        if (skinned) {
            // Resizing fills only the entries for the vertices that Append has just added, so
            // earlier parts keep their bones. With three bones, part bone 7 becomes 2 and the
            // default -1 becomes 0.
            mesh.boneIndices.resize(mesh.vertices.size(), glm::ivec4(std::clamp(part->bone, 0, lastBone), 0, 0, 0));
            mesh.boneWeights.resize(mesh.vertices.size(), glm::vec4(1, 0, 0, 0));
        }
    }
    // Takes a vertex from mesh space to the bone's own: for a bone at (0, 2, 0), the vertex (0,
    // 2.5, 0) becomes (0, 0.5, 0).
    for (const glm::vec3& position : bonePositions) mesh.bindPoses.push_back(glm::translate(glm::mat4(1), -position));
    mesh.RecalculateBounds();
}

void ShapePart::Describe(TypeBuilder<ShapePart>& type) {
    type.Field("shape", &ShapePart::shape)
        .Field("size", &ShapePart::size)
        .Field("radius", &ShapePart::radius)
        .Field("height", &ShapePart::height)
        .Field("depth", &ShapePart::depth)
        .Field("segments", &ShapePart::segments)
        .Field("rings", &ShapePart::rings)
        .Field("points", &ShapePart::points)
        .Field("path", &ShapePart::path)
        .Field("position", &ShapePart::position)
        .Field("rotation", &ShapePart::rotation)
        .Field("scale", &ShapePart::scale)
        .Field("color", &ShapePart::color)
        .Field("bone", &ShapePart::bone);
}

void ShapeMesh::Describe(TypeBuilder<ShapeMesh>& type) {
    type.Field("parts", &ShapeMesh::parts).Field("bonePositions", &ShapeMesh::bonePositions);
}

}  // namespace mv8k::engine
