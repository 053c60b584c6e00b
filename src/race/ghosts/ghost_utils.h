#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "race/ghosts/binary_io_utils.h"

namespace mv8k::engine {
class Transform;
}
namespace mv8k::foundation {
class Hash;
}

namespace mv8k::race {

class GhostManager;
class GhostReaderClassic;

// A built bike's visual root and the three parts that a record animates (see InitializePoints).
struct GhostBikePoints {
    explicit GhostBikePoints(engine::Transform& vehicleRoot);

    engine::Handle<engine::Transform> motoRoot;
    engine::Handle<engine::Transform> frontForkRoot;
    engine::Handle<engine::Transform> rearForkRoot;
    engine::Handle<engine::Transform> riderRoot;
};

namespace GhostUtils {

// Standard base64 with padding and no line breaks.
std::string BytesToString(const Bytes& recordData);
// Unset for text that is not strict base64 (an empty text decodes to no bytes).
std::optional<Bytes> StringToBytes(std::string_view record);
// The manager's current recording as base64 text.
std::string GetRaceRecord(const GhostManager& ghostManager);

// The three animated parts of a built bike, found by name ignoring case ("@FrontFork", "@RearFork",
// "BodyIKPoint"), inactive ones included; a later one of the same name wins. Missing ones stay null.
void InitializePoints(engine::Transform& vehicleRoot, engine::Transform*& frontForkRoot,
                      engine::Transform*& rearForkRoot, engine::Transform*& riderRoot);
// Turns a bike into a puppet: every collider under the root goes at once, every body becomes kinematic.
void ClearPhysics(engine::Transform& vehicleRoot);
// A view of a read record for debugging.
std::shared_ptr<foundation::Hash> GhostRecordToJson(const GhostReaderClassic& reader);

}  // namespace GhostUtils

}  // namespace mv8k::race
