#include "engine/reset.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine_loop.h"

namespace mv8k::engine {

void ResetEngine() {
    Assets::Reset();
    ResetScene();
    RenderPipeline::Reset();
    RenderSettings::Reset();
    Input::Reset();
    HttpClient::Reset();
    ContentFiles::Reset();
    ContentErrors::Reset();
    ContentCheck::Reset();
}

}  // namespace mv8k::engine
