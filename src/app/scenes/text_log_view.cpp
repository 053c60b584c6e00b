/*
 * Localises the key anew at each construction and logs the text with the view's scene object as
 * context; later changes to the key log nothing.
 */
#include "app/scenes/text_log_view.h"

#include "app/db/db_text_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {

void TextLogView::OnConstruct() {
    engine::Log::Info(engine::LogContext{&sceneObject()}, "{0}", DBTextUtils::Localize(key));
}

void TextLogView::Describe(engine::TypeBuilder<TextLogView>& type) {
    type.Base<SceneViewBase>().Field("key", &TextLogView::key);
}

}  // namespace mv8k::app
