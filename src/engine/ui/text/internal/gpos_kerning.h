#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace mv8k::engine::internal {

// Pair kerning from an OpenType font's glyph positioning table: the lookups of its 'kern' feature, pair
// adjustments of both formats, also behind extension lookups. Values are in font design units.
class GposKerning {
public:
    // False when the table has no kerning; the object then answers 0.
    bool Load(std::vector<uint8_t> table);
    bool empty() const { return _subtables.empty(); }
    int Get(uint16_t left, uint16_t right) const;

private:
    int Lookup(uint16_t left, uint16_t right) const;
    bool PairFormat1(uint32_t at, uint16_t left, uint16_t right, int& value) const;
    bool PairFormat2(uint32_t at, uint16_t left, uint16_t right, int& value) const;

    std::vector<uint8_t> _table;
    std::vector<std::vector<uint32_t>> _subtables;  // per lookup, table offsets of its pair subtables
    mutable std::unordered_map<uint32_t, int> _cache;
};

}  // namespace mv8k::engine::internal
