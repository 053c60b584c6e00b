/*
 * Finds pair kerning in a font's raw glyph positioning table and answers how much to add between
 * two glyphs. Load keeps the bytes and records where the pair subtables lie; Get asks its cache
 * first, then Lookup, which tries those subtables through the two PairFormat methods. Only offsets
 * are recorded, so an uncached question reads the table again and the bytes must stay as loaded.
 */
#include "engine/ui/text/internal/gpos_kerning.h"

#include <bit>

namespace mv8k::engine::internal {

namespace {
// Big-endian reads that give 0 outside the table, so a damaged font kerns nothing instead of crashing.
struct Reader {
    std::span<const uint8_t> data;
    uint16_t U16(uint32_t at) const {
        if (at + 2 > data.size()) return 0;
        return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
    }
    uint32_t U32(uint32_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
};

// The index of a glyph in a coverage table, or -1.
int Coverage(const Reader& r, uint32_t at, uint16_t glyph) {
    const uint16_t format = r.U16(at);
    const uint16_t count = r.U16(at + 2);
    if (format == 1) {
        // The glyph ids are sorted, which the binary search relies on. A count of 0 makes high -1
        // and skips the loop.
        int low = 0, high = count - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const uint16_t g = r.U16(at + 4 + static_cast<uint32_t>(mid) * 2);
            if (g == glyph) return mid;
            if (g < glyph)
                low = mid + 1;
            else
                high = mid - 1;
        }
    } else if (format == 2) {
        // A record holds first glyph, last glyph and the index of the first: range 10 to 14 with
        // index 3 puts glyph 12 at 3 + 12 - 10 = 5.
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t record = at + 4 + i * 6;
            if (glyph >= r.U16(record) && glyph <= r.U16(record + 2)) return r.U16(record + 4) + glyph - r.U16(record);
        }
    }
    return -1;
}

// The class of a glyph, from an array over consecutive glyphs or from ranges. An unlisted glyph
// gets class 0, which PairFormat2 uses like any other class and not as a miss.
uint16_t ClassOf(const Reader& r, uint32_t at, uint16_t glyph) {
    const uint16_t format = r.U16(at);
    if (format == 1) {
        const uint16_t start = r.U16(at + 2), count = r.U16(at + 4);
        if (glyph >= start && glyph < start + count) return r.U16(at + 6 + (glyph - start) * 2u);
    } else if (format == 2) {
        const uint16_t count = r.U16(at + 2);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t record = at + 4 + i * 6;
            if (glyph >= r.U16(record) && glyph <= r.U16(record + 2)) return r.U16(record + 4);
        }
    }
    return 0;
}

// Bytes of a value record: two for each bit set in the format's low byte, so 0x0005 takes 4.
uint32_t ValueSize(uint16_t format) {
    return static_cast<uint32_t>(std::popcount(static_cast<unsigned>(format & 0xFF))) * 2;
}

// The horizontal advance change of a value record, 0 when the record has none.
int XAdvance(const Reader& r, uint32_t at, uint16_t format) {
    if (!(format & 0x0004)) return 0;
    // The two lower bits stand for fields stored ahead of the advance: format 0x0007 puts it 4
    // bytes in. The cast below restores the sign, so 0xFFCE becomes -50.
    const uint32_t before = static_cast<uint32_t>(std::popcount(static_cast<unsigned>(format & 0x0003))) * 2;
    return static_cast<int16_t>(r.U16(at + before));
}
}  // namespace

bool GposKerning::Load(std::vector<uint8_t> table) {
    _table = std::move(table);
    // Old results go first, so a table refused below leaves an object that answers 0, not the
    // previous table's values.
    _subtables.clear();
    _cache.clear();
    const Reader r{_table};
    if (r.U16(0) != 1) return false;
    const uint32_t features = r.U16(6), lookups = r.U16(8);
    if (features == 0 || lookups == 0) return false;
    std::vector<uint16_t> indices;
    for (uint32_t i = 0, n = r.U16(features); i < n; ++i) {
        const uint32_t record = features + 2 + i * 6;
        if (r.U32(record) != 0x6B65726E) continue;  // 'kern'
        const uint32_t feature = features + r.U16(record + 4);
        for (uint32_t k = 0, m = r.U16(feature + 2); k < m; ++k) indices.push_back(r.U16(feature + 4 + k * 2));
    }
    // Several feature records can name the same lookup; with duplicates left in, Lookup would add
    // its value more than once.
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (const uint16_t index : indices) {
        if (index >= r.U16(lookups)) continue;
        const uint32_t lookup = lookups + r.U16(lookups + 2 + index * 2u);
        const uint16_t type = r.U16(lookup);
        std::vector<uint32_t> pairs;
        for (uint32_t s = 0, n = r.U16(lookup + 4); s < n; ++s) {
            uint32_t sub = lookup + r.U16(lookup + 6 + s * 2);
            // An extension subtable holds the type it wraps and a 32-bit offset counted from its
            // own start.
            if (type == 9) {
                if (r.U16(sub + 2) != 2) continue;
                sub += r.U32(sub + 4);
            } else if (type != 2) {
                continue;
            }
            pairs.push_back(sub);
        }
        if (!pairs.empty()) _subtables.push_back(std::move(pairs));
    }
    return !_subtables.empty();
}

int GposKerning::Get(uint16_t left, uint16_t right) const {
    if (_subtables.empty()) return 0;
    // Left 3 and right 5 give key 196613. Results of 0 are cached too, and since this const method
    // writes the cache, concurrent calls need a lock.
    const uint32_t key = static_cast<uint32_t>(left) << 16 | right;
    if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
    const int value = Lookup(left, right);
    _cache.emplace(key, value);
    return value;
}

int GposKerning::Lookup(uint16_t left, uint16_t right) const {
    const Reader r{_table};
    int total = 0;
    for (const auto& lookup : _subtables) {
        // Within one lookup the first subtable that covers the pair decides.
        for (const uint32_t sub : lookup) {
            int value = 0;
            const uint16_t format = r.U16(sub);
            const bool applied = format == 1   ? PairFormat1(sub, left, right, value)
                                 : format == 2 ? PairFormat2(sub, left, right, value)
                                               : false;
            // A pair covered with value 0 also ends this lookup, so a subtable can exempt a pair
            // from those after it.
            if (applied) {
                total += value;
                break;
            }
        }
    }
    return total;
}

bool GposKerning::PairFormat1(uint32_t at, uint16_t left, uint16_t right, int& value) const {
    const Reader r{_table};
    const int index = Coverage(r, at + r.U16(at + 2), left);
    if (index < 0 || index >= r.U16(at + 8)) return false;
    const uint16_t format1 = r.U16(at + 4), format2 = r.U16(at + 6);
    const uint32_t set = at + r.U16(at + 10 + static_cast<uint32_t>(index) * 2);
    const uint32_t recordSize = 2 + ValueSize(format1) + ValueSize(format2);
    // A set's records are sorted by second glyph. A miss returns false, which lets Lookup try the
    // next subtable.
    int low = 0, high = r.U16(set) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const uint32_t record = set + 2 + static_cast<uint32_t>(mid) * recordSize;
        const uint16_t second = r.U16(record);
        if (second == right) {
            value = XAdvance(r, record + 2, format1);
            return true;
        }
        if (second < right)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return false;
}

bool GposKerning::PairFormat2(uint32_t at, uint16_t left, uint16_t right, int& value) const {
    const Reader r{_table};
    if (Coverage(r, at + r.U16(at + 2), left) < 0) return false;
    const uint16_t format1 = r.U16(at + 4), format2 = r.U16(at + 6);
    const uint16_t class1 = ClassOf(r, at + r.U16(at + 8), left);
    const uint16_t class2 = ClassOf(r, at + r.U16(at + 10), right);
    const uint16_t count1 = r.U16(at + 12), count2 = r.U16(at + 14);
    if (class1 >= count1 || class2 >= count2) return false;
    const uint32_t recordSize = ValueSize(format1) + ValueSize(format2);
    // Values form a matrix with a row per class of left: class1 2, class2 3, count2 5 and 2-byte
    // records give offset 16 + 13 * 2 = 42.
    value = XAdvance(r, at + 16 + (static_cast<uint32_t>(class1) * count2 + class2) * recordSize, format1);
    return true;
}

}  // namespace mv8k::engine::internal
