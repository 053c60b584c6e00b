/*
 * Registers a content check named "entry templates" that has the engine build the templates found
 * in entry/templates.
 */
#include "entry/entry_content_check.h"

#include "engine/assets/content_check.h"

namespace mv8k::entry {
namespace {

void CheckTemplates() {
    engine::ContentCheck::BuildTemplatesIn("entry/templates");
}

}  // namespace

void AddEntryContentCheck() {
    engine::ContentCheck::Add("entry templates", CheckTemplates, {"entry/templates"});
}

}  // namespace mv8k::entry
