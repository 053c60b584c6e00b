/*
 * Answers the home button by closing the forms of the "Popup" layer, and returns true whether or
 * not there was anything to close.
 */
#include "race/screens/race_home_button_handler.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"

namespace mv8k::race {

bool RaceHomeButtonHandler::GoHome() {
    auto popup = app::DBList::GetItem<forms::GUILayerInfo>("Popup");
    // A missing record or layer simply means that nothing is closed.
    if (forms::IGUILayer* layer = popup ? forms::GUIForms::GetLayer(popup.get()) : nullptr) layer->CloseAllForms();
    return true;
}

void RaceHomeButtonHandler::Describe(engine::TypeBuilder<RaceHomeButtonHandler>& type) {
    type.Base<app::AppComponent>().Method("GoHome", &RaceHomeButtonHandler::GoHome);
}

}  // namespace mv8k::race
