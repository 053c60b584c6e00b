#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv8k::race {

using Bytes = std::vector<uint8_t>;

// Appends little-endian values to a growing buffer.
class BinaryWriter {
public:
    void Write(uint8_t value) { _bytes.push_back(value); }
    void Write(uint16_t value);
    void Write(int32_t value);
    void Write(float value);

    const Bytes& bytes() const { return _bytes; }
    Bytes Take() { return std::move(_bytes); }

private:
    Bytes _bytes;
};

// Reads little-endian values from bytes it does not own. Reading past the end gives zeros and marks the
// reader failed, so that a cut record cannot pass for a whole one.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    float ReadSingle();

    std::size_t remaining() const { return _bytes.size() - _position; }
    bool failed() const { return _failed; }

private:
    bool Take(std::size_t count, const uint8_t*& data);

    std::span<const uint8_t> _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};

// Value encodings over the binary writer and reader. The ghost record uses only the half pair.
namespace BinaryIOUtils {

void WriteHalf(BinaryWriter& writer, float value);
float ReadHalf(BinaryReader& reader);
void Write(BinaryWriter& writer, glm::vec3 value);
glm::vec3 ReadVector3(BinaryReader& reader);
// x, y, z, w.
void Write(BinaryWriter& writer, glm::quat value);
glm::quat ReadQuaternion(BinaryReader& reader);
// A signed byte of hundredths: value × 100 truncated, its low 8 bits.
void WriteOne(BinaryWriter& writer, float value);
float ReadOne(BinaryReader& reader);
// One byte over a range given by min and max, as the stored records scale it.
void WriteFloatAsByte(BinaryWriter& writer, float value, float min, float max);
float ReadByteAsFloat(BinaryReader& reader, float min, float max);

}  // namespace BinaryIOUtils

}  // namespace mv8k::race
