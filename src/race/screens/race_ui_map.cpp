#include "race/screens/race_ui_map.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::race {

namespace {
std::shared_ptr<forms::IGUIFormInfo> Resolve(const app::DBItemReference& reference) {
    return std::dynamic_pointer_cast<forms::IGUIFormInfo>(reference.CheckCache());
}
}  // namespace

std::shared_ptr<forms::IGUIFormInfo> RaceUIMap::startScreenInfo() const {
    return Resolve(startScreenReference);
}
std::shared_ptr<forms::IGUIFormInfo> RaceUIMap::failScreenInfo() const {
    return Resolve(failScreenReference);
}
std::shared_ptr<forms::IGUIFormInfo> RaceUIMap::pauseScreenInfo() const {
    return Resolve(pauseScreenReference);
}
std::shared_ptr<forms::IGUIFormInfo> RaceUIMap::finishScreenInfo() const {
    return Resolve(finishScreenReference);
}

void RaceUIMap::Describe(engine::TypeBuilder<RaceUIMap>& type) {
    type.Base<app::DBItem>();
    app::ReferenceField(type, "startScreenReference", &RaceUIMap::startScreenReference);
    app::ReferenceField(type, "failScreenReference", &RaceUIMap::failScreenReference);
    app::ReferenceField(type, "pauseScreenReference", &RaceUIMap::pauseScreenReference);
    app::ReferenceField(type, "finishScreenReference", &RaceUIMap::finishScreenReference);
}

}  // namespace mv8k::race
