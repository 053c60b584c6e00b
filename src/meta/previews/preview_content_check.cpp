/*
 * Registers a named content check that, when it is run, builds the templates found in the meta
 * template folder.
 */
#include "meta/previews/preview_content_check.h"

#include "engine/assets/content_check.h"

namespace mv8k::meta {
namespace {

constexpr const char* templateFolder = "meta/templates";

void CheckTemplates() {
    engine::ContentCheck::BuildTemplatesIn(templateFolder);
}

}  // namespace

void AddPreviewContentCheck() {
    engine::ContentCheck::Add("meta templates", CheckTemplates, {templateFolder});
}

}  // namespace mv8k::meta
