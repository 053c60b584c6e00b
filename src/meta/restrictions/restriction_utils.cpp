/*
 * Tests lists of unlock conditions and tells the player what is still missing. Both the test and
 * the toast fetch the controller list from the component registry on each call and let it judge
 * the conditions one by one. ShowRestrictionWithPlaceToGo works apart from them: it takes a
 * finished text and opens the message screen with it.
 */
#include "meta/restrictions/restriction_utils.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "meta/actions/common_screens.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_models.h"

namespace mv8k::meta::RestrictionUtils {
namespace {

std::shared_ptr<RestrictionControllerList> Controllers() {
    return app::AppComponentRegistry::Get<RestrictionControllerList>();
}

}  // namespace

bool IsUnlocked(const RestrictionContainerData& container) {
    auto controllers = Controllers();
    // Without a controller list the first condition already locks the container, while an empty
    // list of conditions stays unlocked. A null entry counts as unmet.
    for (const auto& restriction : container.restrictionList)
        if (!controllers || !controllers->IsCompleted(restriction)) return false;
    return true;
}

bool IsUnlockedOrNull(const std::shared_ptr<RestrictionContainerData>& container) {
    return !container || IsUnlocked(*container);
}

void GetRestrictionsFromCommand(const server::DataCommand& command,
                                std::vector<std::shared_ptr<IRestrictionData>>& result) {
    result.clear();
    for (const auto& item : command.items)
        if (auto restrictionItem = std::dynamic_pointer_cast<IRestrictionDataCommandItem>(item))
            result.push_back(restrictionItem->GetRestriction());
}

void ShowRestrictions(const RestrictionContainerData& container) {
    auto controllers = Controllers();
    std::string text;
    bool first = true;
    for (const auto& restriction : container.restrictionList) {
        if (controllers && controllers->IsCompleted(restriction)) continue;
        // The flag, not an empty text, decides on the line break, so an untitled condition keeps
        // its line: the titles "A", "" and "B" give "A\n\nB".
        if (!first) text += '\n';
        first = false;
        if (controllers) text += controllers->GetTitle(restriction);
    }
    CommonScreens::ShowShortMessageToast(text);
}

void ShowRestrictionWithPlaceToGo(const std::string& text, OpenPlaceAction openPlace) {
    auto map = app::DBList::GetItem<RestrictionsUIMap>();
    auto screen = UIMapUtils::Screen(map, &RestrictionsUIMap::_restrictionMessageScreenReference);
    // With no screen to open, nothing is shown and openPlace is not called.
    if (!screen) return;
    // The closures hold the screen and each other by value, because they can run after this
    // function has returned.
    std::function<void()> close = [screen] { forms::GUIFormManagerUtils::SimpleClose(screen, false); };
    std::function<void()> open = close;
    if (openPlace) open = [openPlace = std::move(openPlace), close] { openPlace(close); };
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("text", engine::Value(text));
    args->Add("open", std::move(open));
    forms::GUIFormManagerUtils::SimpleOpen(screen, false, args);
}

}  // namespace mv8k::meta::RestrictionUtils
