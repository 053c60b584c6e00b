/*
 * Stores a yes-or-no choice per API name in the preferences and draws a page of toggle buttons for
 * them. Asking IsChosen about a name is what lists it and what creates the panel object, so the
 * page shows only names that were asked about. The panel and the free functions share one static
 * State; the choices themselves live in the preferences.
 */
#include "server/simulator/simulated_apis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/debug_panel.h"

namespace mv8k::server {
namespace {

constexpr float referenceSize = 500;
constexpr float buttonHeight = 40;

struct State {
    std::vector<std::string> offered;
    engine::Handle<SimulatedApisPanel> panel;
};

State& Current() {
    static State state;
    return state;
}

std::string Key(const std::string& name) {
    return SimulatedApis::preferencePrefix + name;
}

void CheckPanel() {
    State& state = Current();
    if (state.panel != nullptr) return;
    auto& object = engine::SceneObject::Create("SimulatedApisPanel");
    object.KeepAcrossScenes();
    state.panel = engine::Handle<SimulatedApisPanel>(object.AddComponent<SimulatedApisPanel>());
}

}  // namespace

namespace SimulatedApis {

bool IsChosen(const std::string& name) {
    auto& offered = Current().offered;
    // Asking again about a name must not add a second button, and the first request fixes its
    // place.
    if (std::find(offered.begin(), offered.end(), name) == offered.end()) offered.push_back(name);
    CheckPanel();
    // Only a stored 1 counts as chosen.
    return engine::Preferences::Instance().GetInt(Key(name)) == 1;
}

void SetChosen(const std::string& name, bool chosen) {
    engine::Preferences::Instance().SetInt(Key(name), chosen ? 1 : 0);
    engine::Preferences::Flush();
}

const std::vector<std::string>& Offered() {
    return Current().offered;
}

// Forgets the names and the panel handle; the stored preferences stay as they are.
void Reset() {
    Current() = {};
}

}  // namespace SimulatedApis

void SimulatedApisPanel::SetOpen(bool open) {
    if (open == isOpen()) return;
    if (open)
        _gui = engine::DebugPanel::Instance().onGui.Subscribe([this] { Draw(); });
    else
        _gui = {};
}

void SimulatedApisPanel::OnUpdate() {
    if (engine::Input::Instance().GetKeyUp(SimulatedApis::panelKey)) SetOpen(!isOpen());
}

void SimulatedApisPanel::Draw() {
    engine::DebugPanel& panel = engine::DebugPanel::Instance();
    const glm::ivec2 screen = engine::Camera::screenSize();
    // The smaller ratio makes the square area fit both sides: 1920 by 1080 gives min(3.84, 2.16) =
    // 2.16.
    panel.SetScale(
        std::min(static_cast<float>(screen.x) / referenceSize, static_cast<float>(screen.y) / referenceSize));
    panel.BeginArea(engine::Rect{0, 0, referenceSize, referenceSize});
    panel.BeginVertical("box");
    panel.Label("Simulated APIs, from the next start (F9 closes)");
    for (const std::string& name : SimulatedApis::Offered()) {
        const bool chosen = engine::Preferences::Instance().GetInt(Key(name)) == 1;
        if (panel.Button((chosen ? "[x] " : "[ ] ") + name, referenceSize, buttonHeight)) {
            panel.ResetInput();
            // Writes the preferences only, so the list being iterated does not change.
            SimulatedApis::SetChosen(name, !chosen);
        }
    }
    if (panel.Button("Close", referenceSize, buttonHeight)) {
        panel.ResetInput();
        SetOpen(false);
    }
    panel.EndVertical();
    panel.EndArea();
}

void SimulatedApisPanel::Describe(engine::TypeBuilder<SimulatedApisPanel>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::server
