/*
 * Runs an immediate-mode panel on Dear ImGui and draws its output with OpenGL. Frame feeds the
 * input, starts a pass, lets the handlers issue their calls, closes what they left open and
 * finishes the draw data; Render later turns that data into GL draws. The layout calls share a
 * stack of groups and a stack of areas, which decide where the next item goes and which group an
 * End call may close. The ImGui context is made on the first Frame, the GL objects once there is a
 * drawing context.
 */
#include "engine/ui/debug_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/internal/gl.h"
#include "engine/ui/text/font.h"

namespace mv8k::engine {

namespace {
constexpr float fontPixels = 32;  // the panel's glyphs are made this big and drawn at half, times the scale
// Text is 32 * 0.5 = 16 units high at scale 1, and stays sharp up to scale 2, where a glyph is
// drawn at its made size.
constexpr float fontScale = 0.5f;
constexpr float itemSpacing = 4;  // units between items
constexpr float boxPadding = 6;   // units inside a box
const ImVec4 buttonColor{0.22f, 0.26f, 0.32f, 0.95f};
constexpr ImU32 boxColor = IM_COL32(24, 28, 36, 230);

constexpr const char* panelVertexShader = R"(#version 300 es
precision highp float;
in vec2 position;
in vec2 uv;
in vec4 color;
uniform mat4 projection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

constexpr const char* panelFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D glyphs;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(glyphs, vUv);
}
)";

// Multiplies channel by channel, alpha too: a base alpha of 0.95 with a tint alpha of 0.5 gives
// 0.475.
ImVec4 Tinted(ImVec4 base, Color tint) {
    return {base.x * tint.r, base.y * tint.g, base.z * tint.b, base.w * tint.a};
}
}  // namespace

// What lasts between passes: the ImGui context, the layout stacks of the current pass and the GL
// objects. A GL name of 0 means not made yet.
struct DebugPanel::Gui {
    // One open vertical or horizontal run of items. The flag first is true until an item has been
    // placed in it, and box marks a group that gets a background when it ends.
    struct Group {
        bool horizontal = false;
        bool first = true;
        bool box = false;
    };
    ImGuiContext* context = nullptr;
    std::vector<Group> groups;
    std::vector<std::size_t> openAreas;  // the depth of groups at each open area
    int areas = 0;
    int items = 0;
    bool drawn = false;
    // Drawing side, made on the first Render.
    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, fontTexture = 0;
    GLint projection = -1, glyphs = -1;

    Gui() {
        IMGUI_CHECKVERSION();
        context = ImGui::CreateContext();
        ImGui::SetCurrentContext(context);
        ImGuiIO& io = ImGui::GetIO();
        // With null names ImGui writes neither its settings nor its log to disk.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        const std::string file = Font::FindFile(Font::textFamily);
        // The built-in font stands in both when no file is found and when the file can't be
        // loaded.
        if (file.empty() || !io.Fonts->AddFontFromFileTTF(file.c_str(), fontPixels)) io.Fonts->AddFontDefault();
        io.FontGlobalScale = fontScale;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // The pixels aren't used here. The call builds the atlas, which NewFrame needs even when
        // there is no drawing context and Prepare has not run.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        ImGui::StyleColorsDark();
        ImGui::GetStyle().FrameRounding = 4;
    }
    ~Gui() {
        // GL calls need a context. If Prepare never ran the names are still 0, which the delete
        // calls ignore.
        if (internal::HasContext()) {
            glDeleteProgram(program);
            glDeleteVertexArrays(1, &vertexArray);
            glDeleteBuffers(1, &vertexBuffer);
            glDeleteBuffers(1, &indexBuffer);
            glDeleteTextures(1, &fontTexture);
        }
        ImGui::DestroyContext(context);
    }

    void Prepare() {
        // The program doubles as the mark that everything here is made, so both Frame and Render
        // can call this each time.
        if (program) return;
        program = internal::CompileProgram("debug panel", panelVertexShader, panelFragmentShader);
        projection = glGetUniformLocation(program, "projection");
        glyphs = glGetUniformLocation(program, "glyphs");
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        // All three attributes lie interleaved in one ImDrawVert, so they share its size as the
        // stride and differ in offset.
        const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, pos)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, uv)));
        glEnableVertexAttribArray(3);
        // The colour is four packed bytes; normalizing turns 0 to 255 into 0 to 1 for the shader.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, col)));
        glBindVertexArray(0);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        glGenTextures(1, &fontTexture);
        glBindTexture(GL_TEXTURE_2D, fontTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // ImGui hands this id back in each draw command that uses the glyphs; Render casts it back
        // to a texture name.
        ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture)));
    }
};

DebugPanel::DebugPanel() = default;
DebugPanel::~DebugPanel() = default;

void DebugPanel::Frame(glm::ivec2 screenSize, float deltaTime) {
    if (!_gui) _gui = std::make_unique<Gui>();  // its context and glyphs only once a panel is shown
    ImGui::SetCurrentContext(_gui->context);
    // The glyph texture must be known before the pass records it.
    if (internal::HasContext()) _gui->Prepare();
    ImGuiIO& io = ImGui::GetIO();
    // At least 1 by 1, since Render divides by both sides to build its projection.
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(1, screenSize.x)), static_cast<float>(std::max(1, screenSize.y)));
    // ImGui needs a time step above zero, so a paused or repeated frame counts as 0.0001 seconds.
    io.DeltaTime = std::max(deltaTime, 1e-4f);
    const Input& input = Input::Instance();
    // Input has its origin at the bottom left, the panel at the top left.
    io.MousePos = ImVec2(input.mousePosition().x, io.DisplaySize.y - input.mousePosition().y);
    for (int button = 0; button < 3; ++button) io.MouseDown[button] = input.GetMouseButton(button);
    io.MouseWheel = input.mouseScrollDelta().y;
    io.MouseWheelH = -input.mouseScrollDelta().x;  // the panel counts a turn to the left as positive
    if (!input.inputString().empty()) io.AddInputCharactersUTF8(input.inputString().c_str());
    // Scale and tint start afresh each pass, so what one handler set last frame doesn't carry
    // over.
    _scale = 1;
    _color = {1, 1, 1, 1};
    _gui->groups.clear();
    _gui->openAreas.clear();
    // Counting from 0 again gives the same sequence of calls the same ids as in the last pass.
    // ImGui matches a press with its release by those ids.
    _gui->areas = _gui->items = 0;
    ImGui::NewFrame();
    try {
        onGui.Invoke();
    } catch (const std::exception& fault) {
        Log::Fault("DebugPanel", fault);
    }
    // What a handler left open, by a fault or by mistake, is closed so that the pass stays whole.
    while (!_gui->openAreas.empty()) EndArea();
    while (!_gui->groups.empty()) EndGroup();
    // Ends the pass and makes the draw data, which stays valid until the next NewFrame, so Render
    // may run at any point between.
    ImGui::Render();
    _gui->drawn = true;
}

bool DebugPanel::wantsPointer() const {
    if (!_gui) return false;
    // ImGui works on one current context, so it is set before the io is read.
    ImGui::SetCurrentContext(_gui->context);
    return _gui->drawn && ImGui::GetIO().WantCaptureMouse;
}

void DebugPanel::SetScale(float scale) {
    // Zero, a negative value and NaN all fail the comparison and give 1.
    _scale = scale > 0 ? scale : 1;
}

// An area is a bare ImGui window: no title, background or border. Position, size and spacings are
// scaled here, so SetScale must come before it to affect them.
void DebugPanel::BeginArea(Rect area) {
    const float s = _scale;
    ImGui::SetNextWindowPos(ImVec2(area.x * s, area.y * s));
    ImGui::SetNextWindowSize(ImVec2(area.width * s, area.height * s));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(boxPadding * s, boxPadding * s));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(itemSpacing * s, itemSpacing * s));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4 * s, 3 * s));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // Windows are told apart by name, so each area of a pass gets its own: ##area0, ##area1 and so
    // on. The ## keeps the text from being shown.
    const std::string id = "##area" + std::to_string(_gui->areas++);
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFontScale(s);
    // Remembers how many groups were open outside; those above this depth belong to the area.
    _gui->openAreas.push_back(_gui->groups.size());
}

void DebugPanel::EndArea() {
    // An EndArea without a BeginArea does nothing. Otherwise the groups opened inside are closed
    // first, because ImGui wants its groups ended before their window.
    if (_gui->openAreas.empty()) return;
    while (_gui->groups.size() > _gui->openAreas.back()) EndGroup();
    _gui->openAreas.pop_back();
    ImGui::End();
    // Must match the four PushStyleVar calls in BeginArea.
    ImGui::PopStyleVar(4);
}

// Must run before each item or nested group. ImGui places items below each other by itself, so
// only a horizontal group needs action: SameLine before every item but its first.
void DebugPanel::BeforeItem() {
    if (_gui->groups.empty()) return;
    Gui::Group& group = _gui->groups.back();
    if (group.horizontal && !group.first) ImGui::SameLine();
    group.first = false;
}

void DebugPanel::BeginVertical(std::string_view style) {
    // The group is itself an item of the group around it, so it is placed before it is pushed.
    BeforeItem();
    const bool box = style == "box";
    if (box) {
        // The background's size is known only when the group ends, yet it must lie under the
        // items. So the items go to channel 1, and EndGroup puts the background into channel 0.
        ImGui::GetWindowDrawList()->ChannelsSplit(2);
        ImGui::GetWindowDrawList()->ChannelsSetCurrent(1);
    }
    ImGui::BeginGroup();
    _gui->groups.push_back({false, true, box});
}

// True only for a group opened within the current area. With one group open outside, the floor is
// 1; a stack of size 1 then has nothing to close here. An End call of the wrong kind is thus
// ignored.
bool DebugPanel::GroupOpen(bool horizontal) const {
    const std::size_t floor = _gui->openAreas.empty() ? 0 : _gui->openAreas.back();
    return _gui->groups.size() > floor && _gui->groups.back().horizontal == horizontal;
}

void DebugPanel::EndVertical() {
    if (GroupOpen(false)) EndGroup();
}

// Needs an open group; the callers check that first.
void DebugPanel::EndGroup() {
    const Gui::Group group = _gui->groups.back();
    _gui->groups.pop_back();
    // Makes the whole group ImGui's last item, so the rectangle read below spans all its contents.
    ImGui::EndGroup();
    if (!group.box) return;
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->ChannelsSetCurrent(0);
    // The background reaches half the padding past the contents: 6 * 1 * 0.5 = 3 pixels on each
    // side at scale 1.
    const float pad = boxPadding * _scale * 0.5f;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    list->AddRectFilled(ImVec2(min.x - pad, min.y - pad), ImVec2(max.x + pad, max.y + pad), boxColor, 4 * _scale);
    // Joins the channels in order, 0 before 1, so the background is drawn first.
    list->ChannelsMerge();
}

void DebugPanel::BeginHorizontal() {
    BeforeItem();
    ImGui::BeginGroup();
    _gui->groups.push_back({true, true, false});
}

void DebugPanel::EndHorizontal() {
    if (GroupOpen(true)) EndGroup();
}

void DebugPanel::Label(std::string_view text, float width) {
    BeforeItem();
    // The view need not end in a zero, which the ImGui call relies on.
    const std::string copy(text);
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted({1, 1, 1, 1}, _color));
    if (width > 0) {
        // Grouped so that text and filler count as one item, for example in a horizontal row.
        ImGui::BeginGroup();
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width * _scale);
        ImGui::TextUnformatted(copy.c_str());
        ImGui::PopTextWrapPos();
        // An empty item of the full width keeps the column when the text is shorter: a width of
        // 100 at scale 2 takes 200 pixels.
        ImGui::Dummy(ImVec2(width * _scale, 0));
        ImGui::EndGroup();
    } else {
        ImGui::TextUnformatted(copy.c_str());
    }
    ImGui::PopStyleColor();
}

bool DebugPanel::Button(std::string_view text, float width, float height) {
    BeforeItem();
    const std::string label(text);
    // The running number tells buttons with the same text apart.
    ImGui::PushID(_gui->items++);
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted({1, 1, 1, 1}, _color));
    ImGui::PushStyleColor(ImGuiCol_Button, Tinted(buttonColor, _color));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Tinted({0.32f, 0.38f, 0.46f, 1}, _color));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Tinted({0.42f, 0.48f, 0.58f, 1}, _color));
    // ImGui reads a size of 0 as fit to the text, and 0 times the scale stays 0.
    const bool clicked = ImGui::Button(label.c_str(), ImVec2(width * _scale, height * _scale));
    ImGui::PopStyleColor(4);
    ImGui::PopID();
    return clicked;
}

void DebugPanel::ResetInput() {
    Input::Instance().ReleaseAll();
}

void DebugPanel::Render() {
    // Nothing to draw before the first finished pass, and no GL call is possible without a
    // context.
    if (!_gui || !_gui->drawn || !internal::HasContext()) return;
    ImGui::SetCurrentContext(_gui->context);
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->CmdListsCount == 0) return;
    // Covers a Frame that ran before there was a drawing context.
    _gui->Prepare();
    const float width = data->DisplaySize.x, height = data->DisplaySize.y;
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour blends by the source alpha. Alpha itself uses a factor of one, so an opaque target
    // stays opaque: a + 1 * (1 - a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_gui->program);
    // Column by column, maps pixels from the top left to clip space. With a height of 720, y = 0
    // gives 1 and y = 720 gives -2 + 1 = -1, so y is flipped.
    const float projection[16] = {2 / width, 0, 0, 0, 0, -2 / height, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    glUniformMatrix4fv(_gui->projection, 1, GL_FALSE, projection);
    glUniform1i(_gui->glyphs, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_gui->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gui->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gui->indexBuffer);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // Each list replaces the contents of the same two buffers, so it must be drawn before the
        // next is uploaded.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback) continue;
            // Holds left, top, right and bottom, not a width and height. With a height of 720, a
            // clip from y = 100 to 300 gives a scissor box that starts at 420 and is 200 high.
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // Scissor boxes count from the bottom left.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(height - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.TextureId)));
            // The index type follows how ImGui was built, 16 or 32 bits. IdxOffset counts indices,
            // so it is multiplied into bytes.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<intptr_t>(command.IdxOffset * sizeof(ImDrawIdx))));
        }
    }
    // Leaves fixed values rather than what was set before: blending and scissor off, depth test
    // and culling on.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace mv8k::engine
