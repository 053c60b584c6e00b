/*
 * Lets the asset store make physics materials: Install registers LoadMaterial for `.yaml` files,
 * and the loader fills a new PhysicsMaterial from the file's root mapping.
 */
#include "engine/physics/physics_assets.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/physics/physics_material.h"

namespace mv8k::engine::PhysicsAssets {

namespace {
Value LoadMaterial(const std::string& path, const std::string&, const Type& type) {
    const auto file = ContentFiles::Get(path);
    // A file that is absent, failed or has no mapping at its root gives an empty Value, before any
    // object is made.
    if (!file || !file->ok() || !file->root.isMapping()) return {};
    PhysicsMaterial& material = ObjectStore::Instance().New<PhysicsMaterial>();
    material.SetName(path);
    ContentReader().SetFields(&material, type, file->root);
    return Value(&material);
}
}  // namespace

void Install() {
    Assets::Instance().AddLoader({TypeOf<PhysicsMaterial>(), {".yaml"}, &LoadMaterial});
}

}  // namespace mv8k::engine::PhysicsAssets
