#include "programs/runtime/boot.h"

#include "engine/assets/scene_content.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "foundation/pools/register_pool_types.h"

namespace mv8k::programs {

void RegisterAllTypes() {
    engine::RegisterTypes();
    foundation::RegisterPoolTypes();
}

void InstallContent() {
    engine::SceneContent::Install();
    engine::RenderAssets::Install();
}

}  // namespace mv8k::programs
