/*
 * Shows the oldest pending simulated request on the debug panel and passes the developer's pick
 * back to whoever asked. AddRequest appends an entry and has CheckInstance create the scene object
 * that draws and listens; OnUpdate answers by key and DrawPanel by click, and both end in
 * FinishRequest, which brings up the next entry. The entries, the quit flag and the instance
 * handle are static, so requests do not depend on the scene object's life, while the key flash
 * belongs to the instance.
 */
#include "server/simulator/simulator_request_queue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/text/text_format.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/debug_panel.h"

namespace mv8k::server {

namespace {

constexpr float queueReferenceSize = 500;
constexpr float queueButtonHeight = 50;
constexpr int32_t columns = 2;
constexpr double flashSeconds = 0.25;  // a pressed key tints its button this long

// Names of the keys that follow the digit 9 in the engine's order.
constexpr std::array<const char*, 27> laterKeyNames = {
    "Space",    "Return",   "Escape", "Backspace", "Tab",  "Delete",    "Home",       "End",         "PageUp",
    "PageDown", "Left",     "Right",  "Up",        "Down", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",  "RightAlt", "F1",     "F2",        "F3",   "F4",        "F5",         "F6",          "F7"};

// Relies on the engine's key order, with the digits in a row and laterKeyNames starting at Space:
// Digit0 + 3 gives "3", Space + 1 gives "Return", and a code outside both ranges gives "Key" and
// its number.
std::string KeyName(int32_t code) {
    const int32_t digit = code - static_cast<int32_t>(engine::Key::Digit0);
    if (digit >= 0 && digit <= 9) return std::to_string(digit);
    const int32_t later = code - static_cast<int32_t>(engine::Key::Space);
    if (later >= 0 && later < static_cast<int32_t>(laterKeyNames.size()))
        return laterKeyNames[static_cast<std::size_t>(later)];
    return "Key" + std::to_string(code);
}

double RealTime() {
    return engine::Clock::Current().realtimeSinceStartup();
}

}  // namespace

void SimulatorRequestQueue::Describe(engine::TypeBuilder<SimulatorRequestQueue>& type) {
    type.Base<engine::SceneBehaviour>();
}

std::deque<std::shared_ptr<SimulatorRequestQueue::RequestInternal>>& SimulatorRequestQueue::Requests() {
    static std::deque<std::shared_ptr<RequestInternal>> requests;
    return requests;
}

bool& SimulatorRequestQueue::Quit() {
    static bool quit = false;
    return quit;
}

engine::Handle<SimulatorRequestQueue>& SimulatorRequestQueue::Instance() {
    static engine::Handle<SimulatorRequestQueue> instance;
    return instance;
}

// Index 0 gives "[1] name" and index 8 "[9] name"; index 9 moves past the digits and gives
// "[Space] name".
SimulatorRequestQueue::RequestResultVariant SimulatorRequestQueue::CreateVariant(const std::string& name,
                                                                                 int32_t index) {
    const int32_t code = static_cast<int32_t>(engine::Key::Digit1) + index;
    // An index beyond the engine's keys gets Key::None, which leaves the button to be answered by
    // click only.
    const bool isKey = index >= 0 && code < static_cast<int32_t>(engine::Key::Count);
    return {engine::text::Format("[{0}] {1}", KeyName(code), name),
            isKey ? static_cast<engine::Key>(code) : engine::Key::None};
}

void SimulatorRequestQueue::CheckInstance() {
    // Once the application is quitting no new scene object is made; a request added then just
    // waits in the deque.
    if (Quit() || Instance() != nullptr) return;
    auto& object = engine::SceneObject::Create("SimulatorRequestQueue");
    object.KeepAcrossScenes();
    Instance() = engine::Handle<SimulatorRequestQueue>(object.AddComponent<SimulatorRequestQueue>());
}

// Pass a pointer of your own and not a reference to the deque's front, which pop_front would
// destroy before Finish is called.
void SimulatorRequestQueue::FinishRequest(const std::shared_ptr<RequestInternal>& request, int32_t variantIndex) {
    auto& requests = Requests();
    if (!requests.empty() && requests.front() == request) requests.pop_front();
    // Runs after the removal, so a callback that adds a request or asks for the head no longer
    // finds this one.
    request->Finish(variantIndex);
}

void SimulatorRequestQueue::InvokeRequestAction(const std::shared_ptr<RequestInternal>& request, int32_t actionIndex) {
    request->InvokeAction(actionIndex);
}

// Drops pending entries without answering them, so their callbacks are not called, and lets the
// next request create a new panel object.
void SimulatorRequestQueue::Reset() {
    Requests().clear();
    Quit() = false;
    Instance() = {};
}

void SimulatorRequestQueue::OnEnabled() {
    _gui = engine::DebugPanel::Instance().onGui.Subscribe([this] { DrawPanel(); });
}

void SimulatorRequestQueue::OnDisabled() {
    _gui = {};
}

void SimulatorRequestQueue::OnApplicationQuit() {
    Quit() = true;
}

void SimulatorRequestQueue::UpdateLastPressedKey(engine::Key key) {
    _lastPressedKeyCode = key;
    _lastPressedKeyTime = RealTime();
}

void SimulatorRequestQueue::OnUpdate() {
    // A shared copy, which keeps the entry alive after FinishRequest has taken it off the deque.
    auto head = Head();
    if (!head) return;
    const engine::Input& input = engine::Input::Instance();
    // Options come before outcomes, so their code runs while the request is still pending; the
    // entry's own lists were fixed when it was added, so an option that edits the request does not
    // disturb this loop.
    for (std::size_t i = 0; i < head->requestActions.size(); ++i) {
        const engine::Key key = head->requestActions[i].keyCode;
        if (key == engine::Key::None || !input.GetKeyUp(key)) continue;
        UpdateLastPressedKey(key);
        InvokeRequestAction(head, static_cast<int32_t>(i));
    }
    for (std::size_t i = 0; i < head->resultVariants.size(); ++i) {
        const engine::Key key = head->resultVariants[i].keyCode;
        if (key == engine::Key::None || !input.GetKeyUp(key)) continue;
        UpdateLastPressedKey(key);
        FinishRequest(head, static_cast<int32_t>(i));
        return;  // one answer a frame: a second key must not answer the same or the next request
    }
}

void SimulatorRequestQueue::Table(const std::vector<RequestResultVariant>& list, float width, int32_t cols,
                                  const std::function<void(std::size_t)>& draw) {
    engine::DebugPanel& panel = engine::DebugPanel::Instance();
    // Divided as doubles to round up: 5 entries in 2 columns give ceil(2.5) = 3 rows, where
    // whole-number division would lose the last entry.
    const auto rows = static_cast<std::size_t>(std::ceil(static_cast<double>(list.size()) / cols));
    for (std::size_t row = 0; row < rows; ++row) {
        panel.BeginHorizontal();
        for (int32_t column = 0; column < cols; ++column) {
            panel.BeginHorizontal();
            const std::size_t index = row * static_cast<std::size_t>(cols) + static_cast<std::size_t>(column);
            // Cells past the end get an empty label of one column's width, so the last row keeps
            // its grid; with 5 entries that is the cell at index 5.
            if (index < list.size())
                draw(index);
            else
                panel.Label("", width / static_cast<float>(cols));
            panel.EndHorizontal();
        }
        panel.EndHorizontal();
    }
}

bool SimulatorRequestQueue::DrawButton(const RequestResultVariant& entry) {
    engine::DebugPanel& panel = engine::DebugPanel::Instance();
    const engine::Color previous = panel.color();
    // Matched by key and not by entry, so when a key press has answered one request, the next
    // one's button with that key shows the rest of the flash.
    if (entry.keyCode != engine::Key::None && entry.keyCode == _lastPressedKeyCode &&
        RealTime() - _lastPressedKeyTime < flashSeconds)
        panel.SetColor(engine::Color{1, 0.92f, 0.016f, 1});
    const bool clicked = panel.Button(entry.header, queueReferenceSize / columns, queueButtonHeight);
    // Put back at once, or the tint would spread to whatever is drawn next.
    panel.SetColor(previous);
    if (clicked) panel.ResetInput();
    return clicked;
}

void SimulatorRequestQueue::DrawPanel() {
    auto head = Head();
    if (!head) return;
    engine::DebugPanel& panel = engine::DebugPanel::Instance();
    const glm::ivec2 screen = engine::Camera::screenSize();
    // The smaller ratio keeps the square area within the screen: 1000 by 750 gives min(2, 1.5) =
    // 1.5.
    panel.SetScale(
        std::min(static_cast<float>(screen.x) / queueReferenceSize, static_cast<float>(screen.y) / queueReferenceSize));
    panel.BeginArea(engine::Rect{0, 0, queueReferenceSize, queueReferenceSize});
    panel.BeginVertical("box");
    panel.Label(head->message.value_or(""));
    // Holds the clicked outcome until drawing is over; -1 means none, and the first click found in
    // a pass wins.
    int32_t chosen = -1;
    Table(head->resultVariants, queueReferenceSize, columns, [&](std::size_t index) {
        if (DrawButton(head->resultVariants[index]) && chosen < 0) chosen = static_cast<int32_t>(index);
    });
    if (!head->requestActions.empty()) {
        panel.Label("Options");
        Table(head->requestActions, queueReferenceSize, columns, [&](std::size_t index) {
            // Options run right away in the middle of the layout, since they leave the entry at
            // the head of the queue.
            if (DrawButton(head->requestActions[index])) InvokeRequestAction(head, static_cast<int32_t>(index));
        });
    }
    panel.EndVertical();
    panel.EndArea();
    // Answered after the area is closed, so the callback runs outside the panel's Begin and End
    // pairs.
    if (chosen >= 0) FinishRequest(head, chosen);
}

}  // namespace mv8k::server
