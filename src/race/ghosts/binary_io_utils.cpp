/*
 * Turns numbers into little-endian bytes and back, building larger values from the fixed-width
 * ones. Every read goes through Take, which hands out a whole value or marks the reader failed for
 * good, so one look at failed() after a run of reads covers them all. Nothing in the bytes marks
 * type or field, so values must be read in the order and widths in which they were written.
 */
#include "race/ghosts/binary_io_utils.h"

#include <bit>
#include <cmath>
#include <limits>

#include "race/ghosts/half_utils.h"

namespace mv8k::race {

namespace {

// Low 8 bits of a truncated value; values beyond the range of 64-bit integers count as 0.
uint8_t LowByte(double value) {
    const double truncated = std::trunc(value);
    // The negated comparison also catches NaN. Casting such values to int64_t would be undefined.
    if (!(std::abs(truncated) < 9.2e18)) return 0;
    return static_cast<uint8_t>(static_cast<int64_t>(truncated) & 0xFF);
}

}  // namespace

void BinaryWriter::Write(uint16_t value) {
    _bytes.push_back(static_cast<uint8_t>(value));
    _bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void BinaryWriter::Write(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::Write(float value) {
    Write(std::bit_cast<int32_t>(value));
}

bool BinaryReader::Take(std::size_t count, const uint8_t*& data) {
    // A failed read consumes nothing: with 3 bytes left, ReadInt32 returns 0 and the position
    // stays, yet a later ReadByte fails too. The position never passes the end, so remaining()
    // cannot wrap.
    if (_failed || remaining() < count) {
        _failed = true;
        return false;
    }
    data = _bytes.data() + _position;
    _position += count;
    return true;
}

uint8_t BinaryReader::ReadByte() {
    const uint8_t* data;
    return Take(1, data) ? data[0] : 0;
}

uint16_t BinaryReader::ReadUInt16() {
    const uint8_t* data;
    return Take(2, data) ? static_cast<uint16_t>(data[0] | (data[1] << 8)) : 0;
}

int32_t BinaryReader::ReadInt32() {
    const uint8_t* data;
    if (!Take(4, data)) return 0;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}

namespace BinaryIOUtils {

void WriteHalf(BinaryWriter& writer, float value) {
    writer.Write(HalfUtils::Pack(value));
}

float ReadHalf(BinaryReader& reader) {
    return HalfUtils::Unpack(reader.ReadUInt16());
}

void Write(BinaryWriter& writer, glm::vec3 value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}

glm::vec3 ReadVector3(BinaryReader& reader) {
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    return {x, y, reader.ReadSingle()};
}

void Write(BinaryWriter& writer, glm::quat value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
    writer.Write(value.w);
}

glm::quat ReadQuaternion(BinaryReader& reader) {
    // Locals fix the order of the reads, since the evaluation order of constructor arguments is
    // not. The w comes last in the bytes but first in the constructor.
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    return glm::quat(reader.ReadSingle(), x, y, z);
}

void WriteOne(BinaryWriter& writer, float value) {
    writer.Write(LowByte(value * 100.0f));
}

float ReadOne(BinaryReader& reader) {
    // The signed cast restores negatives: -0.25 is stored as 231 and read as -25, thus -0.25. Only
    // -1.28 to 1.27 survives; 1.5 is stored as 150 and returns as -1.06.
    return static_cast<float>(static_cast<int8_t>(reader.ReadByte())) / 100;
}

namespace {
// Reduces to 255 / (2 * max + min), so the byte spans -max to max + min; min = max = 1 covers -1
// to 2 at about 85 steps per unit. A min of 0 makes the scale NaN, which LowByte stores as 0.
float ByteScale(float min, float max) {
    return 1 / (((2 * max / min) + 1) * min / 255);
}
}  // namespace

void WriteFloatAsByte(BinaryWriter& writer, float value, float min, float max) {
    writer.Write(LowByte((value + max) * ByteScale(min, max)));
}

float ReadByteAsFloat(BinaryReader& reader, float min, float max) {
    return reader.ReadByte() / ByteScale(min, max) - max;
}

}  // namespace BinaryIOUtils

}  // namespace mv8k::race
