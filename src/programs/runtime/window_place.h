#pragma once

#include <glm/glm.hpp>

namespace mv8k::engine {
class Window;
struct WindowSettings;
}  // namespace mv8k::engine

namespace mv8k::programs {

// The game window's size, place and full screen, kept in the preferences from one run to the next.
class WindowPlace {
public:
    // Sets the size, place and full screen kept from the last run, where there are any.
    static void Restore(engine::WindowSettings& settings);
    // Keeps what changed since the last call: the size and place of the window when it is not full screen
    // (so that leaving full screen in a later run finds them), and whether it is.
    void Keep(const engine::Window& window);

private:
    static constexpr int settleFrames = 30;  // frames after a switch of full screen whose size is not kept

    glm::ivec2 _size{0}, _position{0};
    int _fullscreen = -1;
    int _settling = 0;
};

}  // namespace mv8k::programs
