#pragma once

#include <cstdint>

#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// An item rarity; `index` is its place in the rarity order.
class RarityInfo : public app::DBItem {
public:
    int32_t index = 0;

    static void Describe(engine::TypeBuilder<RarityInfo>& type);
};

}  // namespace mv8k::meta
