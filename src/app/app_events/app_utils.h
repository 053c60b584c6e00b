#pragma once

#include <cstddef>
#include <vector>

namespace mv8k::app::AppUtils {

// Constructs each element from the first, re-reading the count before each. Elements are pointers
// (raw or shared) to IConstructables.
template <class L>
void ConstructList(L& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Construct();
}

// Deconstructs each element from the last to the first, then empties the list.
template <class L>
void DeconstructList(L& list) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (i < list.size()) list[i]->Deconstruct();
    list.clear();
}

}  // namespace mv8k::app::AppUtils
