/*
 * Keeps an item's id and its hash in step, and mixes that hash with the version.
 */
#include "server/data/buckets/data_item.h"

#include "server/data/types/common_meta_utils.h"

namespace mv8k::server {

void DataItem::SetId(std::string id) {
    _idHash = CommonMetaUtils::GetStringHashCode(id);
    _id = std::move(id);
}

void DataItem::Reset() {
    _id.clear();
    _idHash = 0;
    _state.Reset();
}

int32_t DataItemUtils::GetStateGrossHash(const IDataItem& item) {
    // Unsigned, so that overflow wraps. Hash 2 at version 3 gives 62 + 3 + 16337 = 16402.
    const uint32_t hash =
        static_cast<uint32_t>(item.idHash()) * 31u + static_cast<uint32_t>(item.state().version()) + 16337u;
    return static_cast<int32_t>(hash);
}

}  // namespace mv8k::server
