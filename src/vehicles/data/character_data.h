#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::engine {
class EngineObject;
}

namespace mv8k::vehicles {

struct CharacterInfo;
struct CharacterPartType;

// The rider records. Sub-assets ("Character", "IK", "Ragdoll", "Mesh") are the riders' concern.
struct CharacterInfo : RiderRecord {
    static void Describe(engine::TypeBuilder<CharacterInfo>& type);
};

struct CharacterPartInfo : RiderRecord {
    std::shared_ptr<CharacterInfo> character;
    std::shared_ptr<CharacterPartType> type;  // written "partType:" in content
    static void Describe(engine::TypeBuilder<CharacterPartInfo>& type);
};

struct CharacterPartType : RiderRecord {
    static void Describe(engine::TypeBuilder<CharacterPartType>& type);
};

struct CharacterSuitInfo : RiderRecord {
    std::shared_ptr<CharacterInfo> characterInfo;
    static void Describe(engine::TypeBuilder<CharacterSuitInfo>& type);
};

struct CharacterSuitStyleInfo : RiderRecord {
    std::shared_ptr<CharacterSuitInfo> suit;
    static void Describe(engine::TypeBuilder<CharacterSuitStyleInfo>& type);
};

// A data asset that points at an engine object.
struct ObjectRefInfo {
    engine::Handle<engine::EngineObject> target;
    static void Describe(engine::TypeBuilder<ObjectRefInfo>& type);
};

struct CharacterPartData {
    std::shared_ptr<CharacterPartInfo> partInfo;
    std::shared_ptr<CharacterPartType> partType;
};

// A rider's look.
class CharacterData {
public:
    std::shared_ptr<CharacterInfo> info;
    std::vector<std::shared_ptr<CharacterPartData>> parts;
    std::shared_ptr<CharacterSuitInfo> suitInfo;
    std::shared_ptr<CharacterSuitStyleInfo> styleInfo;

    // Makes `other` the same rider; its parts become this one's entries.
    void CopyTo(CharacterData& other) const;
};

}  // namespace mv8k::vehicles
