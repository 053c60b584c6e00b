/*
 * Answers for a condition of any class by handing it to the controller added for that class. Both
 * questions go through Find, which stops a null condition before it is dereferenced; a condition
 * that is null or has no controller counts as not completed.
 */
#include "meta/restrictions/restriction_controller_list.h"

#include "engine/core/type_builder.h"

namespace mv8k::meta {

std::shared_ptr<IAnyRestrictionController> RestrictionControllerList::Find(
    const std::shared_ptr<IRestrictionData>& restriction) const {
    return restriction ? FindController(*restriction) : nullptr;
}

std::string RestrictionControllerList::GetTitle(const std::shared_ptr<IRestrictionData>& restriction) {
    auto controller = Find(restriction);
    return controller ? controller->GetTitle(restriction) : std::string();
}

bool RestrictionControllerList::IsCompleted(const std::shared_ptr<IRestrictionData>& restriction) {
    auto controller = Find(restriction);
    return controller && controller->IsCompleted(restriction);
}

void RestrictionControllerList::Describe(engine::TypeBuilder<RestrictionControllerList>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
