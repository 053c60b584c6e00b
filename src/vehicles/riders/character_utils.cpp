/*
 * Makes rider data from the record database and builds scene objects from it. The object builders
 * share one path: a template is chosen by the data's character and a key, instantiated under the
 * given parent, and searched for the wanted component, with a null pointer returned as soon as a
 * step finds nothing. Where a skin sits beside that component it is given the data, except in the
 * rider made without arguments. The data makers read the same records, taking either the first in
 * database order or a random pick.
 */
#include "vehicles/riders/character_utils.h"

#include "engine/assets/scene_content.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/array_utils.h"
#include "foundation/utils/common_utils.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/riders/character_ragdoll.h"
#include "vehicles/riders/rider_assets.h"
#include "vehicles/riders/rider_ik.h"

namespace mv8k::vehicles {

namespace {

// The template follows `data.info` alone; the suit and style play no part in the path, so `info`
// must be filled in before this call.
engine::SceneObject* Build(const CharacterData& data, const char* key, engine::Transform* parent) {
    if (!data.info) return nullptr;
    return engine::SceneContent::Instantiate(RiderAssets::TemplatePath(*data.info, key), parent);
}

// Looks at this one object and not at its children. A skin that is already being destroyed is
// passed over, so the data does not go to a component about to disappear.
ICharacterSkin* SkinOn(engine::SceneObject& object) {
    for (engine::Component* component : object.components())
        if (auto* skin = dynamic_cast<ICharacterSkin*>(component); skin && !component->isDestroying()) return skin;
    return nullptr;
}

// Suits are compared by pointer, not by name. A null suit therefore matches the first style that
// has no suit, and gives null only when there is no such style.
std::shared_ptr<CharacterSuitStyleInfo> FirstStyleOf(const std::shared_ptr<CharacterSuitInfo>& suit) {
    for (auto& style : RiderAssets::GetItems<CharacterSuitStyleInfo>())
        if (style->suit == suit) return style;
    return nullptr;
}

template <class T>
std::shared_ptr<T> First() {
    auto items = RiderAssets::GetItems<T>();
    return items.empty() ? nullptr : items.front();
}

std::string NameOf(const std::shared_ptr<RiderRecord>& record) {
    return record ? record->name : std::string();
}

}  // namespace

namespace CharacterUtils {

std::string GetCharacterSource(const CharacterInfo& info) {
    return RiderAssets::TemplatePath(info, "Character");
}

ICharacterSkin* CreateCharacterSkin(const std::shared_ptr<CharacterData>& data, engine::Transform* parent) {
    // The skin must sit on the template's root object here, whereas the rider and the ragdoll are
    // also looked for among its children.
    engine::SceneObject* object = data ? Build(*data, "Character", parent) : nullptr;
    ICharacterSkin* skin = object ? SkinOn(*object) : nullptr;
    if (skin) skin->SetData(data);
    return skin;
}

RiderIK* CreateRider(const std::shared_ptr<CharacterData>& data, engine::Transform* parent) {
    engine::SceneObject* object = data ? Build(*data, "IK", parent) : nullptr;
    RiderIK* rider = object ? object->GetComponentInChildren<RiderIK>(true) : nullptr;
    if (!rider) return nullptr;
    // The skin is looked up on the object that holds the RiderIK, which may be a child of the
    // template's root. A rider without a skin is still returned.
    if (ICharacterSkin* skin = SkinOn(rider->sceneObject())) skin->SetData(data);
    return rider;
}

CharacterRagdoll* CreateRagdoll(const std::shared_ptr<CharacterData>& data, engine::Transform* parent) {
    engine::SceneObject* object = data ? Build(*data, "Ragdoll", parent) : nullptr;
    CharacterRagdoll* ragdoll = object ? object->GetComponentInChildren<CharacterRagdoll>(true) : nullptr;
    if (!ragdoll) return nullptr;
    if (ICharacterSkin* skin = SkinOn(ragdoll->sceneObject())) skin->SetData(data);
    return ragdoll;
}

RiderIK* CreateRandomRider() {
    auto data = CreateRandomCharacterData();
    // Build is called directly, not through CreateRider, so the random data picks the template and
    // goes no further.
    engine::SceneObject* object = Build(*data, "IK", nullptr);
    return object ? object->GetComponentInChildren<RiderIK>(true) : nullptr;
}

RiderIK* CreateRandomRider(const std::shared_ptr<CharacterInfo>& info) {
    return CreateRider(CreateRandomCharacterData(info));
}

CharacterRagdoll* CreateRandomRagdoll(const std::shared_ptr<CharacterInfo>& info) {
    return CreateRagdoll(CreateRandomCharacterData(info));
}

// Matches by address, so `info` must be the very record the parts point to; a copy with the same
// name finds no parts.
std::vector<std::shared_ptr<CharacterPartInfo>> GetDefaultParts(const CharacterInfo& info) {
    std::vector<std::shared_ptr<CharacterPartInfo>> parts;
    for (auto& part : RiderAssets::GetItems<CharacterPartInfo>())
        if (part->character.get() == &info) parts.push_back(part);
    return parts;
}

std::shared_ptr<CharacterData> CreateDefaultCharacterData(const std::shared_ptr<CharacterSuitInfo>& suit) {
    auto data = std::make_shared<CharacterData>();
    data->suitInfo = suit;
    data->info = suit ? suit->characterInfo : nullptr;
    data->styleInfo = FirstStyleOf(suit);
    return data;
}

std::shared_ptr<CharacterData> CreateDefaultCharacterData(const CharacterInfo& info) {
    (void)info;
    auto data = std::make_shared<CharacterData>();
    data->suitInfo = First<CharacterSuitInfo>();
    data->info = data->suitInfo ? data->suitInfo->characterInfo : nullptr;
    data->styleInfo = First<CharacterSuitStyleInfo>();
    return data;
}

void CheckDefaultStyle(CharacterData& data) {
    // The style stays when it points to the same suit record as the data. Otherwise it is
    // replaced, and becomes null if no style belongs to the suit.
    if (data.styleInfo && data.styleInfo->suit == data.suitInfo) return;
    data.styleInfo = FirstStyleOf(data.suitInfo);
}

std::shared_ptr<CharacterData> CreateRandomCharacterData() {
    return CreateRandomCharacterData(foundation::ArrayUtils::RandomItem(RiderAssets::GetItems<CharacterInfo>()));
}

std::shared_ptr<CharacterData> CreateRandomCharacterData(const std::shared_ptr<CharacterInfo>& info) {
    auto data = std::make_shared<CharacterData>();
    data->info = info;
    // Loaded once ahead of the loop, so each part type filters the same list instead of asking the
    // database again.
    const auto parts = RiderAssets::GetItems<CharacterPartInfo>();
    for (auto& partType : RiderAssets::GetItems<CharacterPartType>()) {
        std::vector<std::shared_ptr<CharacterPartInfo>> candidates;
        for (const auto& part : parts)
            if (part->character == info && part->type == partType) candidates.push_back(part);
        // An entry is added for each part type even when no candidate was found, so with three
        // types and parts for two of them the data still gets three entries, each with its type.
        auto entry = std::make_shared<CharacterPartData>();
        entry->partInfo = foundation::ArrayUtils::RandomItem(candidates);
        entry->partType = partType;
        data->parts.push_back(std::move(entry));
    }
    data->suitInfo = foundation::ArrayUtils::RandomItem(RiderAssets::GetItems<CharacterSuitInfo>());
    // With no suit in the database the data keeps the character it was asked for.
    if (data->suitInfo) data->info = data->suitInfo->characterInfo;
    // The suit has to be drawn before this filter, since only styles of that suit may be picked.
    std::vector<std::shared_ptr<CharacterSuitStyleInfo>> styles;
    for (auto& style : RiderAssets::GetItems<CharacterSuitStyleInfo>())
        if (style->suit == data->suitInfo) styles.push_back(style);
    data->styleInfo = foundation::ArrayUtils::RandomItem(styles);
    return data;
}

uint32_t GetHash(const CharacterData* data) {
    if (!data) return 0;
    uint32_t hash = 0;
    // A missing record is skipped, not merged as zero: without a suit, the style is merged
    // straight into the character's hash. Data with none of the three records hashes to 0, the
    // same as null data.
    if (data->info) hash = foundation::CommonUtils::MergeHashcode(0u, RecordHash(data->info.get()));
    if (data->suitInfo) hash = foundation::CommonUtils::MergeHashcode(hash, RecordHash(data->suitInfo.get()));
    if (data->styleInfo) hash = foundation::CommonUtils::MergeHashcode(hash, RecordHash(data->styleInfo.get()));
    return hash;
}

std::string PrintCharacterData(const CharacterData& data) {
    // Missing records print as empty names, so character A with no suit and style S gives "(A,
    // -S)".
    return engine::text::Format("({0}, {1}-{2})", NameOf(data.info), NameOf(data.suitInfo), NameOf(data.styleInfo));
}

}  // namespace CharacterUtils

}  // namespace mv8k::vehicles
