#pragma once

#include "forms/screens/ui_map_utils.h"

namespace mv8k::meta {

// The meta features' UI maps read their screens as every UI map does.
namespace UIMapUtils = forms::UIMapUtils;

}  // namespace mv8k::meta
