#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/restrictions/restriction_data.h"

namespace mv8k::meta {

// Tests and explains sets of unlock conditions through the registered controller list.
namespace RestrictionUtils {

// Every condition completed, tested in order up to the first that is not; true for an empty list.
bool IsUnlocked(const RestrictionContainerData& container);
bool IsUnlockedOrNull(const std::shared_ptr<RestrictionContainerData>& container);
// `result` is cleared, then gets the condition of each restriction item of the command, in order.
void GetRestrictionsFromCommand(const server::DataCommand& command,
                                std::vector<std::shared_ptr<IRestrictionData>>& result);
// The titles of the unmet conditions, one a line, in the short message toast.
void ShowRestrictions(const RestrictionContainerData& container);

// Opens the restriction message screen with "text" and "open". The open-place action gets an action that
// closes the message; without one, "open" only closes it.
using OpenPlaceAction = std::function<void(std::function<void()> close)>;
void ShowRestrictionWithPlaceToGo(const std::string& text, OpenPlaceAction openPlace = {});

}  // namespace RestrictionUtils

}  // namespace mv8k::meta
