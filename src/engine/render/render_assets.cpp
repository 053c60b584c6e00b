#include "engine/render/render_assets.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/shape_mesh.h"
#include "engine/render/meshes/shapes.h"
#include "engine/render/texture.h"

namespace mv8k::engine::RenderAssets {

namespace {
// The parsed file of a YAML asset, or nothing after its mistake was reported.
const ContentNode* Document(const std::string& path) {
    const auto file = ContentFiles::Get(path);
    if (!file || file->missing || !file->error.empty() || !file->root.isMapping()) return nullptr;
    return &file->root;
}

Value LoadTexture(const std::string& path, const std::string& fileName, const Type&) {
    Texture& texture = ObjectStore::Instance().New<Texture>();
    texture.SetName(path);
    // Pictures named "...Tile" are meant to repeat across a graphic.
    if (path.ends_with("Tile")) texture.wrap = TextureWrap::Repeat;
    // Only drawn: the driver's copy is the one kept. A picture that cannot be read is reported and shows as a
    // placeholder.
    texture.readable = false;
    ImageFile::Load(fileName, texture, ImageFile::Channels::Fewest);
    return Value(&texture);
}

Value LoadMaterial(const std::string& path, const std::string&, const Type& type) {
    const ContentNode* document = Document(path);
    if (!document) return {};
    Material& material = ObjectStore::Instance().New<Material>();
    material.SetName(path);
    ContentReader().SetFields(&material, type, *document);
    return Value(&material);
}

// A broken mesh file (its mistake already reported) shows as a magenta block, so that the gap is seen.
Mesh& Placeholder(Mesh& mesh) {
    Shapes::Box(mesh, glm::vec3(0.5f));
    mesh.colors.assign(mesh.vertices.size(), glm::vec4(1, 0, 1, 1));
    mesh.MarkChanged();
    return mesh;
}

Value LoadMesh(const std::string& path, const std::string&, const Type&) {
    Mesh& mesh = ObjectStore::Instance().New<Mesh>();
    mesh.SetName(path);
    const ContentNode* document = Document(path);
    const Value read = document ? ContentReader().ReadObject(*document, TypeOf<ShapeMesh>()) : Value();
    const auto* shapes = read.AsObject<ShapeMesh>();
    if (shapes && !shapes->parts.empty())
        shapes->Build(mesh);
    else
        Placeholder(mesh);
    return Value(&mesh);
}
// Whether the path lies in a folder of this name, at any depth.
bool InFolderNamed(std::string_view path, std::string_view name) {
    for (std::size_t start = 0;;) {
        const auto slash = path.find('/', start);
        if (slash == std::string_view::npos) return false;
        if (path.substr(start, slash - start) == name) return true;
        start = slash + 1;
    }
}

// Every material and mesh file loads as what it is; their folders hold no records.
void CheckAssets() {
    Assets& assets = Assets::Instance();
    for (const auto& path : ContentFiles::List("")) {
        if (InFolderNamed(path, "materials"))
            assets.LoadValue(TypeOf<Material>(), path);
        else if (InFolderNamed(path, "meshes"))
            assets.LoadValue(TypeOf<Mesh>(), path);
    }
}
}  // namespace

void Install() {
    Assets& assets = Assets::Instance();
    assets.AddLoader({TypeOf<Texture>(), {".png", ".jpg", ".jpeg", ".svg"}, &LoadTexture});
    assets.AddLoader({TypeOf<Material>(), {".yaml"}, &LoadMaterial});
    assets.AddLoader({TypeOf<Mesh>(), {".yaml"}, &LoadMesh});
    ContentCheck::Add("render assets", CheckAssets, {"**/materials", "**/meshes"});
}

}  // namespace mv8k::engine::RenderAssets
