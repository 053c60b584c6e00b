#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/frame_picture.h"
#include "drive/input_feed.h"
#include "drive/interface_view.h"
#include "drive/key_names.h"
#include "engine/os/data_folder.h"
#include "engine/render/window.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/json/json_text.h"
#include "programs/runtime/game.h"

// The steps that look at the interface and work it as a player would: by pointer, keys and text.
namespace mv8k::drive {

namespace {
const std::filesystem::path shotsFolder = "build/shots";
constexpr double settleSeconds = 1;  // game time that a click waits for its control to stand still

// Where a control stands, how clearly it shows and whether a tap on it would reach it.
struct ControlPose {
    engine::Rect rect;
    float alpha = 1;
    bool reached = true;
    friend bool operator==(const ControlPose&, const ControlPose&) = default;
};

std::optional<ControlPose> PoseOf(const ScreenItem& control) {
    const engine::SceneObject* object = control.object.TryGet();
    if (!object) return std::nullopt;
    return ControlPose{control.rect, engine::CanvasGroup::AlphaAt(object->transform()),
                       InterfaceView::Reaches(control)};
}

std::string JsonItems(const std::vector<ScreenItem>& items, bool controls) {
    std::string out = "[";
    for (const auto& item : items) {
        if (out.size() > 1) out += ",";
        out += fmt::format(R"({{"name":{},"text":{},"rect":[{:.1f},{:.1f},{:.1f},{:.1f}])",
                           foundation::JsonText::Write(item.name), foundation::JsonText::Write(item.text), item.rect.x,
                           item.rect.y, item.rect.width, item.rect.height);
        if (controls)
            out += fmt::format(R"(,"interactable":{},"reached":{})", item.interactable, InterfaceView::Reaches(item));
        out += "}";
    }
    return out + "]";
}
}  // namespace

std::optional<std::string> Driver::Await(const std::string& text) {
    if (text.empty()) return "expected the text of a label";
    if (FramesUntil([&] { return InterfaceView::AnyLabelHolds(text); }, awaitSeconds)) return std::nullopt;
    return fmt::format("no visible label held it after {} s of game time", awaitSeconds);
}

// gone TEXT: until no visible label holds the text, such as a screen that another one should have closed.
std::optional<std::string> Driver::Gone(const std::string& text) {
    if (text.empty()) return "expected the text of a label";
    if (FramesUntil([&] { return !InterfaceView::AnyLabelHolds(text); }, awaitSeconds)) return std::nullopt;
    return fmt::format("a visible label still held it after {} s of game time", awaitSeconds);
}

// notices: the two notices of a first start answered as a new player answers them, Ok to the early access and
// Accept to the terms of use, each waited for until it has gone.
std::optional<std::string> Driver::Notices() {
    const std::pair<const char*, const char*> answers[] = {{"EARLY ACCESS", "Ok"}, {"TERMS OF USE", "Accept"}};
    for (const auto& [notice, answer] : answers) {
        if (auto failure = Await(notice)) return fmt::format("the notice {}: {}", notice, *failure);
        if (auto failure = Click(answer)) return fmt::format("{} on the notice {}: {}", answer, notice, *failure);
        if (!FramesUntil([notice = notice] { return !InterfaceView::AnyLabelHolds(notice); }, awaitSeconds))
            return fmt::format("the notice {} stayed after {}", notice, answer);
    }
    return std::nullopt;
}

// file NAME TEXT: what the game keeps in its data folder, read as the player's files are, whole, each frame.
std::optional<std::string> Driver::FileStep(const std::string& argument) {
    const auto space = argument.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 == argument.size())
        return "expected a file name of the data folder and the text it should hold";
    const std::string name = argument.substr(0, space);
    const std::string text = argument.substr(space + 1);
    if (name.find('/') != std::string::npos || name == "..") return "expected a file name, without folders";
    const auto holds = [&] {
        std::ifstream file(engine::DataFolder::Path() / name, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return content.find(text) != std::string::npos;
    };
    if (FramesUntil(holds, awaitSeconds)) return std::nullopt;
    return fmt::format("the data folder's {} did not hold it after {} s of game time", name, awaitSeconds);
}

// A form takes no taps while it shows itself (it fades, grows or slides in), and a player taps once it stands
// still and nothing closing lies over it: so a click waits, a second of game time at most, until its control
// has kept its place and its fade for two frames with nothing in front of it. One that keeps moving is pressed
// after that second; one with something over it (a form that closes once a reply is in) is waited for as long as
// an await waits.
std::optional<std::string> Driver::Click(const std::string& text) {
    if (text.empty()) return "expected a control's label or name";
    if (!InterfaceView::FindControl(InterfaceView::Controls(), text))
        return "no visible control has this label or name";
    const auto settleFrames = static_cast<int64_t>(std::ceil(settleSeconds / frameSeconds));
    std::optional<ScreenItem> control;
    std::optional<ControlPose> last;
    int stillFrames = 0;
    int64_t frames = 0;
    FramesUntil(
        [&] {
            const auto controls = InterfaceView::Controls();
            const ScreenItem* found = InterfaceView::FindControl(controls, text);
            control = found ? std::optional(*found) : std::nullopt;
            const auto pose = control ? PoseOf(*control) : std::nullopt;
            stillFrames = pose && pose->reached && last && *pose == *last ? stillFrames + 1 : 0;
            last = pose;
            return stillFrames >= 2 || (++frames >= settleFrames && (!pose || pose->reached));
        },
        awaitSeconds);
    if (!control || !last) return "the control went away before it could be pressed";
    if (!last->reached) return fmt::format("something lay over the control for {} s of game time", awaitSeconds);
    if (!control->interactable) return "the control cannot be pressed now";
    const glm::vec2 at = control->rect.center();
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::MovePointer, Kind::PressPointer, Kind::ReleasePointer})
        if (auto failure = Send({kind, at})) return failure;
    return std::nullopt;
}

// highlight: a tap where the tutorial overlay's highlight points, once it has stood still for two frames, as a
// player taps what the tutorial shows without reading a label.
std::optional<std::string> Driver::Highlight() {
    std::optional<engine::Rect> last;
    int stillFrames = 0;
    const bool settled = FramesUntil(
        [&] {
            const auto rect = InterfaceView::TutorialHighlight();
            stillFrames = rect && last && *rect == *last ? stillFrames + 1 : 0;
            last = rect;
            return stillFrames >= 2;
        },
        awaitSeconds);
    if (!settled)
        return fmt::format("the tutorial highlighted nothing that stood still for {} s of game time", awaitSeconds);
    const glm::vec2 at = last->center();
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::MovePointer, Kind::PressPointer, Kind::ReleasePointer})
        if (auto failure = Send({kind, at})) return failure;
    return std::nullopt;
}

std::optional<std::string> Driver::Type(const std::string& text) {
    if (text.empty()) return "expected the text to type";
    return Send({InputEvent::Kind::Text, {}, engine::Key::None, text});
}

std::optional<std::string> Driver::KeyStep(const std::string& argument) {
    const auto space = argument.find(' ');
    const std::string name = argument.substr(0, space);
    const std::string action = space == std::string::npos ? "tap" : argument.substr(space + 1);
    const auto key = KeyFromName(name);
    if (!key) return fmt::format("no key named '{}'", name);
    using Kind = InputEvent::Kind;
    if (action == "down") return Send({Kind::PressKey, {}, *key});
    if (action == "up") return Send({Kind::ReleaseKey, {}, *key});
    if (action != "tap") return "expected down, up or tap after the key";
    if (auto failure = Send({Kind::PressKey, {}, *key})) return failure;
    return Send({Kind::ReleaseKey, {}, *key});
}

// scroll NOTCHES [TEXT]: turns the wheel (up is positive) over the control, label or interface object TEXT,
// or where the pointer is.
std::optional<std::string> Driver::Scroll(const std::string& argument) {
    const auto space = argument.find(' ');
    const auto notches = ParseNumber(argument.substr(0, space));
    if (!notches || *notches == 0 || std::fabs(*notches) > 100) return "expected notches of the wheel, such as -3";
    using Kind = InputEvent::Kind;
    if (space != std::string::npos) {
        const std::string text = argument.substr(space + 1);
        auto items = InterfaceView::Controls();
        const ScreenItem* over = InterfaceView::FindControl(items, text);
        std::optional<engine::Rect> rect;
        if (over) {
            rect = over->rect;
        } else {
            items = InterfaceView::Labels();
            over = InterfaceView::FindControl(items, text);
            rect = over ? std::optional(over->rect) : InterfaceView::ObjectRect(text);
        }
        if (!rect) return fmt::format("nothing visible is labelled or named '{}'", text);
        if (auto failure = Send({Kind::MovePointer, rect->center()})) return failure;
    }
    InputEvent scroll{Kind::Scroll};
    scroll.notches = static_cast<float>(*notches);
    return Send(scroll);
}

std::optional<std::string> Driver::Shot(const std::string& argument) {
    // "FILE.png", or "FILE.png REFERENCE.png" to compare the frame with a reference picture.
    const auto space = argument.find(' ');
    std::string name = argument.substr(0, space);
    std::string referenceName =
        space == std::string::npos ? std::string() : argument.substr(argument.find_first_not_of(' ', space));
    // One script run at several sizes names its pictures apart.
    const glm::ivec2 size = _game->window().size();
    for (std::string* text : {&name, &referenceName})
        for (auto at = text->find("{size}"); at != std::string::npos; at = text->find("{size}"))
            text->replace(at, 6, fmt::format("{}x{}", size.x, size.y));
    const std::filesystem::path reference = referenceName;
    if (!reference.empty() && reference.extension() != ".png") return "expected a reference picture ending in .png";
    std::filesystem::path path = name;
    if (path.extension() != ".png") return "expected a file name ending in .png";
    if (path.is_relative()) path = shotsFolder / path;
    std::optional<std::string> failure;
    // Subscribed now, this comes after everything else that draws.
    auto& loop = engine::EngineLoop::Instance();
    engine::Subscription reading = loop.rendering.Subscribe([&] { failure = SaveFramePicture(path, reference); });
    _game->SetDrawing(true);
    Frame();
    _game->SetDrawing(_options.window);
    return failure;
}

// Rectangles in pixels, origin bottom left. The game has no forms yet, so that list stays empty.
void Driver::Dump() {
    std::printf("{\"forms\":[],\"labels\":%s,\"controls\":%s}\n", JsonItems(InterfaceView::Labels(), false).c_str(),
                JsonItems(InterfaceView::Controls(), true).c_str());
    std::fflush(stdout);
}

}  // namespace mv8k::drive
