#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mv8k::vehicles {
class CharacterData;
class VehicleData;
}  // namespace mv8k::vehicles

namespace mv8k::race {

// The public profile of a racer, as the race screens show it.
class IUserBaseData {
public:
    virtual ~IUserBaseData() = default;
    virtual std::string id() const = 0;
    virtual std::string name() const = 0;
    virtual std::string avatarUrl() const = 0;
    virtual std::string countryCode() const = 0;
    virtual int32_t level() const = 0;
};

// The bike and rider a racer rides.
class IPlayerBaseData {
public:
    virtual ~IPlayerBaseData() = default;
    virtual std::shared_ptr<vehicles::VehicleData> vehicleData() const = 0;
    virtual std::shared_ptr<vehicles::CharacterData> characterData() const = 0;
};

// A player's data as plain fields, for the racers that the race builds itself.
class PlayerBaseData final : public IPlayerBaseData {
public:
    std::shared_ptr<vehicles::VehicleData> vehicle;
    std::shared_ptr<vehicles::CharacterData> character;

    std::shared_ptr<vehicles::VehicleData> vehicleData() const override { return vehicle; }
    std::shared_ptr<vehicles::CharacterData> characterData() const override { return character; }
};

}  // namespace mv8k::race
