#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// The APIs that a developer chose to have simulated (answered on the request-simulation panel or by a stand-in
// that needs no server) in place of the real ones, each by its name. The choice is kept in the preferences and
// made on the developer panel's page of choices, which F9 opens and closes; since features make their APIs
// when they are built, a change applies from the next start.
namespace SimulatedApis {

inline constexpr const char* preferencePrefix = "SimulatedApi.";
inline constexpr engine::Key panelKey = engine::Key::F9;

// Offers the choice on the panel and tells whether it is taken; false until chosen.
bool IsChosen(const std::string& name);
void SetChosen(const std::string& name, bool chosen);
// The names offered so far, in order of offering.
const std::vector<std::string>& Offered();
void Reset();

}  // namespace SimulatedApis

// The developer panel's page of the simulated-API choices.
class SimulatedApisPanel final : public engine::SceneBehaviour {
public:
    bool isOpen() const { return _gui.isActive(); }
    void SetOpen(bool open);

    void OnUpdate() override;
    void OnDisabled() override { _gui = {}; }

    static void Describe(engine::TypeBuilder<SimulatedApisPanel>& type);

private:
    void Draw();

    engine::Subscription _gui;
};

}  // namespace mv8k::server
