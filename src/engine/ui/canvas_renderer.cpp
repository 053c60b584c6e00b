#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/internal/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
// What changes from draw to draw (the material's tint, the clip of a mask's shape, whether a texture is read) is
// the vertex shader's and reaches the fragment shader as flat values: the software renderer keeps a copy of the
// fragment shader's uniforms, textures and fixed state in its frame for each draw where they change, and none where
// only the vertex shader's change. A draw that reads no texture reads white, and leaves bound the texture of the
// draw before it.
constexpr const char* vertexShader = R"(#version 300 es
precision highp float;
in vec3 position;
in vec2 uv;
in vec4 color;
uniform mat4 viewProjection;
uniform vec4 tint;
uniform float alphaClip;
uniform bool textured;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
flat out float vAlphaClip;
flat out float vTextured;
void main() {
    vUv = uv;
    vColor = color;
    vTint = tint;
    vAlphaClip = alphaClip;
    vTextured = textured ? 1.0 : 0.0;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr const char* fragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
flat in float vAlphaClip;
flat in float vTextured;
uniform sampler2D mainTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(mainTexture, vUv);
    vec4 colour = (vTextured > 0.5 ? texel : vec4(1.0)) * vColor * vTint;
    if (colour.a < vAlphaClip) discard;
    fragColor = colour;
}
)";

bool DrawsApart(const Canvas& canvas) {
    return canvas.isRootCanvas() || canvas.overrideSorting;
}

Canvas* EnabledCanvasOn(const SceneObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

// Texels to a screen pixel above which a picture counts as drawn smaller than its size: beyond rounding, the
// driver then blends in its next level.
constexpr float shrinkLimit = 1.001f;

// What the triangles indices[from, to) make of `texture`: whether they cover any pixel, and whether they draw it
// smaller than its size anywhere, so that its mipmap levels are read: more texels than `shrinkLimit` to a pixel
// along either axis of the screen, the driver's measure. A triangle in perspective (its corners at different depths
// of the view) counts as shrinking.
struct TextureUse {
    bool covers = false, shrinks = false;
};
TextureUse UseOf(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, std::size_t from,
                 std::size_t to, const glm::mat4& viewProjection, glm::vec2 viewport, const Texture& texture) {
    const glm::vec2 texels(texture.width(), texture.height());
    TextureUse use;
    for (std::size_t i = from; i + 2 < to && !use.shrinks; i += 3) {
        glm::vec2 screen[3], uv[3];
        float w[3];
        for (int k = 0; k < 3; ++k) {
            const float* v = &vertices[static_cast<std::size_t>(indices[i + k]) * 9];
            const glm::vec4 clip = viewProjection * glm::vec4(v[0], v[1], v[2], 1);
            w[k] = clip.w;
            screen[k] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * viewport;
            uv[k] = glm::vec2(v[3], v[4]) * texels;
        }
        const glm::vec2 e1 = screen[1] - screen[0], e2 = screen[2] - screen[0];
        const glm::vec2 f1 = uv[1] - uv[0], f2 = uv[2] - uv[0];
        const float det = e1.x * e2.y - e2.x * e1.y;
        if (det == 0) continue;  // no area: covers no pixel
        use.covers = true;
        if (std::abs(w[1] - w[0]) > 1e-5f * std::abs(w[0]) || std::abs(w[2] - w[0]) > 1e-5f * std::abs(w[0])) {
            use.shrinks = true;
            continue;
        }
        const glm::vec2 perX = (f1 * e2.y - f2 * e1.y) / det, perY = (f2 * e1.x - f1 * e2.x) / det;
        use.shrinks = glm::length(perX) > shrinkLimit || glm::length(perY) > shrinkLimit;
    }
    return use;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

enum class Stencil : uint8_t { Test, Write, Erase };

struct CanvasRenderer::Item {
    Graphic* graphic;
    int stencil = 0;  // masks around it
    Stencil op = Stencil::Test;
    bool colorWrite = true;
    std::optional<Rect> clip;  // screen pixels of the canvas's camera (or of the screen for an overlay)
};

struct CanvasRenderer::Gpu {
    GLuint program = 0;
    GLint viewProjection = -1, mainTexture = -1, tint = -1, alphaClip = -1, textured = -1;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, white = 0;
    // The texture bound by the last draw of this frame's canvases that bound one, and the stencil and colour
    // writes it was drawn with; 0 before the first.
    GLuint bound = 0;
    std::tuple<int, int, bool> boundWith{};

    Gpu() {
        program = internal::CompileProgram("canvas", vertexShader, fragmentShader);
        viewProjection = glGetUniformLocation(program, "viewProjection");
        mainTexture = glGetUniformLocation(program, "mainTexture");
        tint = glGetUniformLocation(program, "tint");
        alphaClip = glGetUniformLocation(program, "alphaClip");
        textured = glGetUniformLocation(program, "textured");
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const GLsizei stride = 9 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
        glBindVertexArray(0);
        // Kept and sampled as a glyph atlas is (grey and alpha, one level, filtered, clamped), which reads its one
        // texel as white whatever the filter: the driver compiles a state for each kind of texture (its format,
        // whether its sides are powers of two, whether it has levels, its filters and wraps), and the blank and the
        // text share one.
        const uint8_t pixel[2] = {255, 255};
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, 1, 1, 0, GL_RG, GL_UNSIGNED_BYTE, pixel);
    }
    ~Gpu() {
        if (!internal::HasContext()) return;
        glDeleteProgram(program);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteTextures(1, &white);
    }
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    GLuint Bind(const Texture* texture, bool shrunk) const {
        if (!texture || texture->width() == 0) return white;
        return internal::UploadTexture(*texture, shrunk);
    }
};

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

Canvas& CanvasRenderer::DrawingCanvas(Canvas& canvas) {
    for (Transform* node = &canvas.transform(); node; node = node->parent())
        if (Canvas* found = EnabledCanvasOn(node->sceneObject()); found && DrawsApart(*found)) return *found;
    return canvas;
}

void CanvasRenderer::GraphicsOf(Canvas& canvas, bool forRaycast, std::vector<Graphic*>& result) const {
    const uint64_t structure = SceneChanges::structure(), hierarchy = SceneChanges::hierarchy();
    // Which enabled canvases override sorting: a nested one that starts to do so ends the walk of its parent there.
    uint64_t sorting = 0;
    for (const Canvas* each : Canvas::allCanvases())
        sorting = sorting * 31 + (reinterpret_cast<uintptr_t>(each) >> 3) * 2 + (each->overrideSorting ? 1 : 0);
    Walk* walk = nullptr;
    Walk* free = nullptr;  // the slot of a canvas that is gone
    for (Walk& each : _walks) {
        Canvas* live = each.canvas.TryGet();
        if (live == &canvas && each.forRaycast == forRaycast) walk = &each;
        if (!live && !free) free = &each;
    }
    if (!walk) {
        walk = free ? free : &_walks.emplace_back();
        walk->canvas = &canvas;
        walk->forRaycast = forRaycast;
        walk->structure = structure + 1;
    }
    if (walk->structure != structure || walk->hierarchy != hierarchy || walk->sorting != sorting) {
        WalkGraphics(canvas, forRaycast, walk->graphics);
        walk->structure = structure;
        walk->hierarchy = hierarchy;
        walk->sorting = sorting;
    }
    // A graphic may be marked for destruction, or disabled, without a change of the structure in between.
    result.clear();
    for (Graphic* graphic : walk->graphics)
        if (!graphic->isDestroying() && graphic->isActiveAndEnabled()) result.push_back(graphic);
}

void CanvasRenderer::WalkGraphics(Canvas& canvas, bool forRaycast, std::vector<Graphic*>& result) const {
    result.clear();
    auto visit = [&](auto& self, const SceneObject& object) -> void {
        if (!object.activeInHierarchy()) return;
        // One pass over the components for both the graphics and the first canvas (no graphic is a canvas).
        const std::size_t before = result.size();
        Canvas* nested = nullptr;
        for (Component* component : object.components()) {
            if (component->isDestroying()) continue;
            if (auto* graphic = component->As<Graphic>())
                result.push_back(graphic);
            else if (!nested)
                nested = component->As<Canvas>();
        }
        if (&object != &canvas.sceneObject() && nested && nested->isActiveAndEnabled()) {
            const auto* raycaster = object.GetComponent<GraphicRaycaster>();
            if (forRaycast ? raycaster && raycaster->isActiveAndEnabled() : nested->overrideSorting) {
                result.resize(before);
                return;
            }
        }
        for (Transform* child : object.transform().children()) self(self, child->sceneObject());
    };
    visit(visit, canvas.sceneObject());
}

void CanvasRenderer::Order() {
    // Taken while in use, should a graphic's fade come back here.
    std::vector<Graphic*> graphics = std::move(_scratch);
    std::vector<Graphic*> order = std::move(_order);
    std::vector<int> depths = std::move(_depths);
    order.clear();
    depths.clear();
    const float deltaTime = _time.Next();
    const auto& canvases = Canvas::allCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (!canvas->isActiveAndEnabled() || !DrawsApart(*canvas)) continue;
        int depth = 0;
        GraphicsOf(*canvas, false, graphics);
        for (Graphic* graphic : graphics) {
            order.push_back(graphic);
            depths.push_back(depth++);
        }
    }
    // Those drawn last time are not drawn now until they are given a depth again; when the same graphics are
    // drawn, in the same order, the list of them stands.
    bool same = order.size() == _ordered.size();
    for (std::size_t i = 0; same && i < order.size(); ++i) same = _ordered[i].TryGet() == order[i];
    if (!same) {
        for (const Handle<Graphic>& graphic : _ordered)
            if (Graphic* live = graphic.TryGet()) live->SetDepth(-1);
        _ordered.clear();
        for (Graphic* graphic : order) _ordered.emplace_back(graphic);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->SetDepth(depths[i]);
        order[i]->StepTint(deltaTime);
    }
    graphics.clear();
    _scratch = std::move(graphics);
    _order = std::move(order);
    _depths = std::move(depths);
}

void CanvasRenderer::Collect(Canvas& canvas, std::vector<Item>& items) const {
    const Camera* camera = canvas.eventCamera();
    auto visit = [&](auto& self, const SceneObject& object, int stencil, const std::optional<Rect>& clip) -> void {
        if (!object.activeInHierarchy()) return;
        if (&object != &canvas.sceneObject())
            if (Canvas* nested = EnabledCanvasOn(object); nested && nested->overrideSorting) return;
        std::optional<Rect> innerClip = clip;
        if (auto* rectMask = object.GetComponent<RectMask2D>(); rectMask && rectMask->isActiveAndEnabled())
            if (const auto* rect = object.transform().As<RectTransform>()) {
                // The screen-aligned bounds of the rectangle, in pixels.
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (const glm::vec3& corner : rect->GetWorldCorners()) {
                    const glm::vec2 screen = RectTransformUtility::WorldToScreenPoint(camera, corner);
                    lo = glm::min(lo, screen);
                    hi = glm::max(hi, screen);
                }
                innerClip = Intersect(clip, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
            }
        auto* mask = object.GetComponent<Mask>();
        Graphic* maskGraphic = mask && mask->MaskEnabled() ? mask->graphic() : nullptr;
        std::vector<Graphic*> graphics;
        object.GetComponents(graphics);
        for (Graphic* graphic : graphics) {
            if (!graphic->isActiveAndEnabled()) continue;
            const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic);
            const bool masked = maskable && maskable->maskable;
            Item item{graphic, masked ? stencil : 0, Stencil::Test, true, masked ? clip : std::nullopt};
            if (graphic == maskGraphic) {
                item.op = Stencil::Write;
                item.stencil = stencil;
                item.colorWrite = mask->showMaskGraphic;
            }
            items.push_back(std::move(item));
        }
        const int childStencil = maskGraphic ? stencil + 1 : stencil;
        for (Transform* child : object.transform().children())
            self(self, child->sceneObject(), childStencil, innerClip);
        if (maskGraphic) items.push_back({maskGraphic, stencil + 1, Stencil::Erase, false, clip});
    };
    visit(visit, canvas.sceneObject(), 0, std::nullopt);
}

std::vector<Canvas*> CanvasRenderer::DrawnCanvases() const {
    std::vector<Canvas*> drawn;
    for (Canvas* canvas : Canvas::allCanvases())
        if (canvas->isActiveAndEnabled() && DrawsApart(*canvas)) drawn.push_back(canvas);
    // Through cameras first, by camera depth, then the overlays; each group by sorting order.
    auto key = [](const Canvas* canvas) {
        const Camera* camera = canvas->eventCamera();
        return std::pair{camera ? camera->depth : 1e30f, canvas->effectiveSortingOrder()};
    };
    std::stable_sort(drawn.begin(), drawn.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
    return drawn;
}

namespace {
// Whether a graphic, drawn as an overlay, writes every pixel of the screen with an alpha of one: a blank
// rectangle of two triangles, opaque at each corner, over the whole screen. Blending then leaves nothing of
// what was drawn under it.
bool CoversScreen(const Graphic& graphic, float alpha, glm::vec2 screen) {
    const Material* material = graphic.material().TryGet();
    const Texture* texture = graphic.mainTexture();
    if ((material && material->color.a != 1.0f) || (texture && texture->width() != 0)) return false;
    const VertexHelper& mesh = graphic.mesh();
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (mesh.currentVertCount() != 4 || vertices.size() != 4 || indices.size() != 6) return false;
    const glm::mat4& world = graphic.transform().localToWorldMatrix();
    const float tint = graphic.tint().a * alpha;
    std::array<glm::vec2, 4> corners;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < 4; ++i) {
        if (vertices[i].color.ToColor().a * tint != 1.0f) return false;
        corners[i] = glm::vec2(world * glm::vec4(vertices[i].position, 1));
        lo = glm::min(lo, corners[i]);
        hi = glm::max(hi, corners[i]);
    }
    if (lo.x > 0 || lo.y > 0 || hi.x < screen.x || hi.y < screen.y) return false;
    // Each vertex at another corner of the rectangle, and the two triangles split it along a diagonal: each
    // leaves out one corner, and the two corners left out are opposite.
    int seen = 0;
    for (const glm::vec2& c : corners) {
        if ((c.x != lo.x && c.x != hi.x) || (c.y != lo.y && c.y != hi.y)) return false;
        seen |= 1 << ((c.x == hi.x ? 1 : 0) + (c.y == hi.y ? 2 : 0));
    }
    if (seen != 0xF) return false;
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int used = 0;
        for (int k = 0; k < 3; ++k) {
            const int index = indices[t * 3 + k];
            if (index < 0 || index > 3) return false;
            used |= 1 << index;
        }
        if (std::popcount(static_cast<unsigned>(used)) != 3) return false;
        missing[t] = std::countr_zero(static_cast<unsigned>(~used & 0xF));
    }
    auto corner = [&](int index) { return corners[static_cast<std::size_t>(index)]; };
    return corner(missing[0]).x != corner(missing[1]).x && corner(missing[0]).y != corner(missing[1]).y;
}
}  // namespace

std::optional<CanvasRenderer::Cover> CanvasRenderer::FindCover(const std::vector<Canvas*>& drawn) {
    const glm::vec2 screen = Canvas::ScreenSize();
    std::vector<Item>& items = _coverItems;
    // The last one drawn that covers the screen: the overlays come last, the one on top last of all.
    for (auto canvas = drawn.rbegin(); canvas != drawn.rend(); ++canvas) {
        if ((*canvas)->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay || (*canvas)->eventCamera()) break;
        items.clear();
        Collect(**canvas, items);
        for (std::size_t i = items.size(); i-- > 0;) {
            const Item& item = items[i];
            if (item.op != Stencil::Test || item.stencil != 0 || !item.colorWrite || item.clip) continue;
            if (CoversScreen(*item.graphic, CanvasGroup::AlphaAt(item.graphic->transform()), screen))
                return Cover{*canvas, i};
        }
    }
    return std::nullopt;
}

bool CanvasRenderer::HidesTarget() {
    CanvasUpdateRegistry::Instance().PerformUpdate();
    _foundCover = FindCover(DrawnCanvases());
    return _foundCover->has_value();
}

void CanvasRenderer::Render(RenderTexture* target) {
    _stats = {};
    // The cameras drawn since HidesTarget looked changed no canvas: its answer stands for this frame.
    const std::optional<std::optional<Cover>> found = std::exchange(_foundCover, std::nullopt);
    CanvasUpdateRegistry::Instance().PerformUpdate();
    if (!internal::HasContext()) return;
    if (!_gpu) _gpu = std::make_unique<Gpu>();
    _gpu->bound = 0;
    const std::vector<Canvas*> drawn = DrawnCanvases();
    // What an opaque overlay hides whole into the same target is not drawn: the canvases before it there, and
    // the graphics before it in its own canvas unless a mask there shapes the stencil.
    const std::optional<Cover> cover = found ? *found : FindCover(drawn);
    bool hidden = cover.has_value();
    for (Canvas* canvas : drawn) {
        if (cover && canvas == cover->canvas) {
            hidden = false;
            Draw(*canvas, target, cover->item);
            continue;
        }
        const Camera* camera = canvas->eventCamera();
        const bool ownTarget = camera && camera->targetTexture.TryGet();
        if (!hidden || ownTarget) Draw(*canvas, target);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasRenderer::Draw(Canvas& canvas, RenderTexture* target, std::size_t firstItem) {
    std::vector<Item> items;
    Collect(canvas, items);
    if (firstItem > 0 &&
        std::none_of(items.begin(), items.end(), [](const Item& item) { return item.op == Stencil::Write; }))
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(firstItem));
    if (items.empty()) return;
    ++_stats.canvases;
    Camera* camera = canvas.eventCamera();
    const RenderMode mode = canvas.effectiveRenderMode();
    if (mode != RenderMode::ScreenSpaceOverlay && !camera) return;

    // Where to draw, and how canvas pixels or world units map there.
    RenderTexture* into = camera && camera->targetTexture.TryGet() ? camera->targetTexture.TryGet() : target;
    const glm::vec2 screen = Canvas::ScreenSize();
    const glm::vec2 targetSize = into ? glm::vec2(into->width(), into->height()) : screen;
    Rect viewport{0, 0, targetSize.x, targetSize.y};
    glm::mat4 viewProjection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1e5f, 1e5f);
    // Clip rectangles are in the pixels that the camera (or the screen) reports; the target may differ.
    glm::vec2 clipScale = targetSize / glm::max(screen, glm::vec2(1));
    if (camera) {
        viewport = camera->pixelRect();
        clipScale = glm::vec2(1);
        if (into && !camera->targetTexture.TryGet()) {
            clipScale = targetSize / glm::max(camera->targetSize(), glm::vec2(1));
            viewport = {viewport.x * clipScale.x, viewport.y * clipScale.y, viewport.width * clipScale.x,
                        viewport.height * clipScale.y};
        }
        viewProjection = camera->viewProjectionMatrix();
    }

    // One buffer for the canvas; each item a range of it.
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    struct Range {
        uint32_t start, count;
        bool covers = true;    // covers a pixel
        bool shrinks = false;  // draws its texture smaller than its size
    };
    std::vector<Range> ranges;
    for (const Item& item : items) {
        const Graphic& graphic = *item.graphic;
        const glm::mat4& world = graphic.transform().localToWorldMatrix();
        const Color tint = graphic.tint();
        const float alpha = CanvasGroup::AlphaAt(graphic.transform());
        const auto base = static_cast<uint32_t>(vertices.size() / 9);
        const auto start = static_cast<uint32_t>(indices.size());
        // Invisible graphics cost nothing, unless they shape a mask.
        if (item.op == Stencil::Test && (tint.a * alpha <= 0 || !item.colorWrite)) {
            ranges.push_back({start, 0});
            continue;
        }
        for (const UIVertex& v : graphic.mesh().vertices()) {
            const glm::vec3 p = glm::vec3(world * glm::vec4(v.position, 1));
            const Color c = v.color.ToColor();
            vertices.insert(vertices.end(), {p.x, p.y, p.z, v.uv0.x, v.uv0.y, c.r * tint.r, c.g * tint.g, c.b * tint.b,
                                             c.a * tint.a * alpha});
        }
        const int count = graphic.mesh().currentVertCount();
        for (int index : graphic.mesh().indices())
            if (index >= 0 && index < count) indices.push_back(base + static_cast<uint32_t>(index));
        // Once a texture has its levels, it keeps them: its use needs no more looks.
        const Texture* texture = graphic.mainTexture();
        const internal::GpuTexture* uploaded = texture ? texture->gpu() : nullptr;
        TextureUse use{true, false};
        if (texture && texture->width() > 0 && texture->filter == TextureFilter::Bilinear &&
            !(uploaded && uploaded->levels))
            use = UseOf(vertices, indices, start, indices.size(), viewProjection,
                        glm::vec2(viewport.width, viewport.height), *texture);
        ranges.push_back({start, static_cast<uint32_t>(indices.size()) - start, use.covers, use.shrinks});
    }
    Gpu& gpu = *_gpu;
    if (into) {
        into->Bind();
        gpu.bound = 0;  // the texture kept may be the one drawn into
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only a canvas with a mask tests the stencil, and it leaves it cleared again.
    if (std::any_of(items.begin(), items.end(), [](const Item& item) { return item.op == Stencil::Write; })) {
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glUseProgram(gpu.program);
    glUniformMatrix4fv(gpu.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(gpu.mainTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);

    // Consecutive items that share every state are one draw.
    auto state = [&](std::size_t i) {
        const Item& item = items[i];
        const Material* material = item.graphic->material().TryGet();
        const Color color = material ? material->color : Color{1, 1, 1, 1};
        return std::tuple{item.graphic->mainTexture(),
                          color.r,
                          color.g,
                          color.b,
                          color.a,
                          item.stencil,
                          static_cast<int>(item.op),
                          item.colorWrite,
                          item.clip.has_value(),
                          item.clip ? item.clip->x : 0.0f,
                          item.clip ? item.clip->y : 0.0f,
                          item.clip ? item.clip->width : 0.0f,
                          item.clip ? item.clip->height : 0.0f};
    };
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        while (end < items.size() && state(end) == state(i)) ++end;
        uint32_t count = 0;
        bool covers = false, shrinks = false;
        for (std::size_t k = i; k < end; ++k) {
            count += ranges[k].count;
            covers = covers || ranges[k].covers;
            shrinks = shrinks || ranges[k].shrinks;
        }
        const Item& item = items[i];
        const uint32_t start = ranges[i].start;
        const Material* material = item.graphic->material().TryGet();
        const Color color = material ? material->color : Color{1, 1, 1, 1};
        glUniform4f(gpu.tint, color.r, color.g, color.b, color.a);
        glUniform1f(gpu.alphaClip, item.op == Stencil::Test ? 0.0f : 0.01f);
        // Triangles that cover no pixel read nothing: their texture waits for a draw that shows it. A draw that
        // reads no texture keeps the one bound if it was drawn with the same stencil and colour writes (the driver
        // has compiled that combination already), else binds the blank.
        const Texture* texture = covers ? item.graphic->mainTexture() : nullptr;
        const bool textured = texture && texture->width() > 0;
        glUniform1i(gpu.textured, textured);
        const std::tuple<int, int, bool> with{static_cast<int>(item.op), item.stencil, item.colorWrite};
        if (textured || gpu.bound == 0 || gpu.boundWith != with) {
            gpu.bound = gpu.Bind(texture, shrinks);
            gpu.boundWith = with;
            glBindTexture(GL_TEXTURE_2D, gpu.bound);
        }
        glColorMask(item.colorWrite, item.colorWrite, item.colorWrite, item.colorWrite);
        if (item.stencil == 0 && item.op == Stencil::Test) {
            glDisable(GL_STENCIL_TEST);
        } else {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, item.stencil, 0xFF);
            const GLenum pass = item.op == Stencil::Write ? GL_INCR : item.op == Stencil::Erase ? GL_DECR : GL_KEEP;
            glStencilOp(GL_KEEP, GL_KEEP, pass);
        }
        if (item.clip) {
            glEnable(GL_SCISSOR_TEST);
            const Rect& c = *item.clip;
            const glm::ivec2 lo = glm::round(c.position() * clipScale);
            const glm::ivec2 hi = glm::round((c.position() + c.size()) * clipScale);
            glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (count > 0) {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(start) * sizeof(uint32_t)));
            ++_stats.drawCalls;
        }
        _stats.graphics += static_cast<int>(end - i);
        i = end;
    }
}

}  // namespace mv8k::engine
