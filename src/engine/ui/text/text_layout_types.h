#pragma once

namespace mv8k::engine {

// Registers fonts, texts, layout elements, groups and fitters with their enums in the type registry.
void RegisterTextAndLayoutTypes();

}  // namespace mv8k::engine
