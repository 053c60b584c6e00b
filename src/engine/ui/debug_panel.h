#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/process_wide.h"

namespace mv8k::engine {

// The developer's immediate-mode panel, drawn over everything. Each frame the handlers of onGui describe what
// to show with the calls below, in units from the top left corner (y down) times the scale; a button reports
// its click in the pass in which the pointer is let go over it. Fed from Input.
class DebugPanel : public ProcessWide<DebugPanel> {
public:
    DebugPanel();
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    // Handlers make the panel's calls; they run inside Frame.
    Event<> onGui;

    // One pass: takes the input, runs the handlers and keeps what they drew for Render. Screen in pixels.
    void Frame(glm::ivec2 screenSize, float deltaTime);
    // Draws the last pass into the bound framebuffer over what is there. Needs a drawing context.
    void Render();
    // Whether the pointer is over something of the panel, so that the game should not take the click.
    bool wantsPointer() const;

    // Within a handler. The scale multiplies every position and size about the top left corner.
    void SetScale(float scale);
    float scale() const { return _scale; }
    void BeginArea(Rect area);
    void EndArea();
    // Items one below the other; with the style "box" on a framed background.
    void BeginVertical(std::string_view style = {});
    void EndVertical();
    // Items side by side.
    void BeginHorizontal();
    void EndHorizontal();
    // A width of 0 takes what the text needs.
    void Label(std::string_view text, float width = 0);
    bool Button(std::string_view text, float width = 0, float height = 0);
    // The tint of what follows: labels and buttons are multiplied by it.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Lets go of every key and button the game holds, so that a click on the panel does not steer.
    void ResetInput();

private:
    struct Gui;
    void BeforeItem();
    void EndGroup();
    // Whether the innermost group of the current area is of that kind.
    bool GroupOpen(bool horizontal) const;

    std::unique_ptr<Gui> _gui;
    float _scale = 1;
    Color _color{1, 1, 1, 1};
};

}  // namespace mv8k::engine
