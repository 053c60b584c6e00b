/*
 * Converts recorded ghost runs between bytes, base64 text and a JSON view, and prepares a built
 * bike's scene objects for playback. GhostBikePoints passes the bike root to InitializePoints and
 * stores the three transforms found there as handles beside the root. The bone lookup runs on one
 * process-wide collection that is filled and emptied again within each call, so its contents never
 * carry over to the next bike. The text path is symmetrical: StringToBytes accepts only the form
 * that BytesToString writes.
 */
#include "race/ghosts/ghost_utils.h"

#include <array>
#include <vector>

#include "engine/core/object_store.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/json/hash.h"
#include "race/ghosts/ghost_manager.h"
#include "race/ghosts/ghost_reader_classic.h"
#include "vehicles/bones/bone_collection.h"

namespace mv8k::race {

// The locals start as null and InitializePoints overwrites them, so a part that the bike lacks
// ends up as an unset handle, not as an error.
GhostBikePoints::GhostBikePoints(engine::Transform& vehicleRoot) : motoRoot(&vehicleRoot) {
    engine::Transform *front = nullptr, *rear = nullptr, *rider = nullptr;
    GhostUtils::InitializePoints(vehicleRoot, front, rear, rider);
    frontForkRoot = front;
    rearForkRoot = rear;
    riderRoot = rider;
}

namespace GhostUtils {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of the alphabet table: 'A' gives 0, 'a' 26, '0' 52. The value -1 marks any other
// character, '=' included, which lets StringToBytes reject misplaced padding without a separate
// test.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

vehicles::BoneCollection& PointCollection() {
    static vehicles::BoneCollection collection(true);
    return collection;
}

foundation::JsonValue Triple(glm::vec3 v) {
    return foundation::JsonList{v.x, v.y, v.z};
}

}  // namespace

std::string BytesToString(const Bytes& recordData) {
    std::string text;
    // Rounds up to whole groups of three: 5 bytes need (5 + 2) / 3 * 4 = 8 characters.
    text.reserve((recordData.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < recordData.size(); i += 3) {
        const std::size_t left = recordData.size() - i;
        // Three bytes fill 24 bits from the top, and absent ones stay zero. The single byte 0x4D
        // makes 0x4D0000, whose sextets 19 and 16 give "TQ", completed to "TQ==".
        uint32_t group = recordData[i] << 16;
        if (left > 1) group |= recordData[i + 1] << 8;
        if (left > 2) group |= recordData[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += left > 1 ? alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

std::optional<Bytes> StringToBytes(std::string_view record) {
    if (record.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(record.size() / 4 * 3);
    for (std::size_t i = 0; i < record.size(); i += 4) {
        // Padding counts only in the final group and only in its last two places; elsewhere '='
        // reaches Sextet and fails.
        const bool last = i + 4 == record.size();
        std::array<int, 4> s{};
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = record[i + k];
            if (c == '=' && last && k >= 2) {
                ++padding;
                continue;
            }
            if (padding > 0) return std::nullopt;  // data after padding
            s[k] = Sextet(c);
            if (s[k] < 0) return std::nullopt;
        }
        // A padded place leaves its sextet at 0. "TR==" yields 0x4D1000, whose low 16 bits are not
        // zero, so it is refused although its first byte equals that of "TQ=="; each byte sequence
        // thus has one accepted text.
        const uint32_t group = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
        // The bits beside the padding are zero in the record's own form.
        if (group & ~(0xffffffu << (8 * padding))) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

std::string GetRaceRecord(const GhostManager& ghostManager) {
    return BytesToString(ghostManager.GetGhostBytes());
}

void InitializePoints(engine::Transform& vehicleRoot, engine::Transform*& frontForkRoot,
                      engine::Transform*& rearForkRoot, engine::Transform*& riderRoot) {
    vehicles::BoneCollection& points = PointCollection();
    points.AddBonesFromTransform(vehicleRoot, true, true);
    frontForkRoot = points.GetBone("@FrontFork");
    rearForkRoot = points.GetBone("@RearFork");
    riderRoot = points.GetBone("BodyIKPoint");
    // The collection is static, so without this the next bike's lookup could still find this
    // bike's parts. The three pointers are read before it is emptied.
    points.Clear();
}

void ClearPhysics(engine::Transform& vehicleRoot) {
    std::vector<engine::Collider*> colliders;
    vehicleRoot.sceneObject().GetComponentsInChildren(colliders, true);
    // The pointers are gathered into a separate vector first, so destroying a collider does not
    // disturb the list being walked.
    for (engine::Collider* collider : colliders) engine::ObjectStore::Instance().DestroyImmediate(*collider);
    std::vector<engine::Rigidbody*> bodies;
    vehicleRoot.sceneObject().GetComponentsInChildren(bodies, true);
    for (engine::Rigidbody* body : bodies) body->SetIsKinematic(true);
}

// Frames keep their recorded order. Rotations are turned from quaternions into Euler triples for
// reading, and the forks appear as a position for the front and a rotation for the rear.
std::shared_ptr<foundation::Hash> GhostRecordToJson(const GhostReaderClassic& reader) {
    auto json = std::make_shared<foundation::Hash>();
    json->Set("version", static_cast<int32_t>(reader.version()));
    json->Set("frameCount", reader.framesCount());
    foundation::JsonList frames;
    for (const auto& frame : *reader.frames()) {
        auto entry = std::make_shared<foundation::Hash>();
        entry->Set("time", frame->time());
        entry->Set("bikePos", Triple(frame->bikePosition()));
        entry->Set("bikeRot", Triple(engine::EulerFromQuaternion(frame->bikeRotation())));
        entry->Set("frontForkPos", Triple(frame->frontForkPosition()));
        entry->Set("rearForkRot", Triple(engine::EulerFromQuaternion(frame->rearForkRotation())));
        entry->Set("riderPos", Triple(frame->bodyPosition()));
        entry->Set("riderRot", Triple(engine::EulerFromQuaternion(frame->bodyRotation())));
        frames.emplace_back(std::move(entry));
    }
    json->Set("frames", std::move(frames));
    return json;
}

}  // namespace GhostUtils

}  // namespace mv8k::race
