#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vehicles/data/character_data.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::vehicles {

class CharacterRagdoll;
class ICharacterSkin;
class RiderIK;

// Makes rider data and the three rider objects of a character: the display rider, the race rider and the
// ragdoll, from the character's "Character", "IK" and "Ragdoll" templates.
namespace CharacterUtils {

// The template path of the character's "Character" sub-asset.
std::string GetCharacterSource(const CharacterInfo& info);
// Null when the template is missing or carries no skin.
ICharacterSkin* CreateCharacterSkin(const std::shared_ptr<CharacterData>& data, engine::Transform* parent = nullptr);
RiderIK* CreateRider(const std::shared_ptr<CharacterData>& data, engine::Transform* parent = nullptr);
CharacterRagdoll* CreateRagdoll(const std::shared_ptr<CharacterData>& data, engine::Transform* parent = nullptr);
// A rider of a random character that keeps its template's own look.
RiderIK* CreateRandomRider();
RiderIK* CreateRandomRider(const std::shared_ptr<CharacterInfo>& info);
CharacterRagdoll* CreateRandomRagdoll(const std::shared_ptr<CharacterInfo>& info);

std::vector<std::shared_ptr<CharacterPartInfo>> GetDefaultParts(const CharacterInfo& info);
std::shared_ptr<CharacterData> CreateDefaultCharacterData(const std::shared_ptr<CharacterSuitInfo>& suit);
// The first suit and the first style of the database, whatever the character.
std::shared_ptr<CharacterData> CreateDefaultCharacterData(const CharacterInfo& info);
// A style of another suit, or none, becomes the first style of the data's suit.
void CheckDefaultStyle(CharacterData& data);
std::shared_ptr<CharacterData> CreateRandomCharacterData();
std::shared_ptr<CharacterData> CreateRandomCharacterData(const std::shared_ptr<CharacterInfo>& info);

// Character, suit and style; costume parts take no part. 0 for no data.
uint32_t GetHash(const CharacterData* data);
// "(character, suit-style)".
std::string PrintCharacterData(const CharacterData& data);

}  // namespace CharacterUtils

}  // namespace mv8k::vehicles
