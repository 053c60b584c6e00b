/*
 * Checks the meshes that sliced, filled and raw images build, and when they are rebuilt. A setter
 * marks a graphic, the next update builds its mesh, and the mesh modifiers on the object then edit
 * the vertices, so a change has to be followed by a Frame or a PerformUpdate before the mesh is
 * read. Positions are in the graphic's own rectangle, centred on zero.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

class GraphicTest : public UiTest {
protected:
    // The border is 16 texels at the left and right and 8 at the bottom and top. In a texture of
    // 64 texels that puts the inner corner of the first quad at 16 / 64 = 0.25 and 8 / 64 = 0.125.
    Sprite& SlicedSprite() {
        auto& texture = ObjectStore::Instance().New<Texture>(64, 64);
        auto& sprite = Sprite::Create(texture, {16, 8, 16, 8});
        sprite.pixelsPerUnit = 100;
        return sprite;
    }
    // The distinct x and y positions of a mesh, sorted.
    static std::pair<std::vector<float>, std::vector<float>> Grid(const VertexHelper& mesh) {
        std::vector<float> xs, ys;
        for (const UIVertex& v : mesh.vertices()) {
            xs.push_back(v.position.x);
            ys.push_back(v.position.y);
        }
        for (auto* list : {&xs, &ys}) {
            std::sort(list->begin(), list->end());
            // Positions are compared exactly, so quads that share an edge must compute the very
            // same number for it; a tiny difference would add an extra line.
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        return {xs, ys};
    }
    static float Area(const VertexHelper& mesh) {
        float area = 0;
        const auto& v = mesh.vertices();
        const auto& i = mesh.indices();
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const glm::vec3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
            // The absolute value makes winding irrelevant, and overlapping triangles count twice.
            // The area thus catches gaps and overlaps that bounds alone would miss.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

TEST_F(GraphicTest, ASlicedImageKeepsItsCornersAtAnySize) {
    Image& image = Box("panel", nullptr, {300, 100}, {0, 0}, {1, 1, 1, 1});
    image.SetSprite(&SlicedSprite());
    image.SetType(Image::Type::Sliced);
    for (glm::vec2 size : {glm::vec2(300, 100), glm::vec2(80, 500), glm::vec2(33, 17)}) {
        image.rectTransform().SetSizeDelta(size);
        Frame();
        const auto [xs, ys] = Grid(image.mesh());
        ASSERT_EQ(xs.size(), 4u);
        ASSERT_EQ(ys.size(), 4u);
        EXPECT_FLOAT_EQ(xs[1] - xs[0], 16);
        EXPECT_FLOAT_EQ(xs[3] - xs[2], 16);
        EXPECT_FLOAT_EQ(ys[1] - ys[0], 8);
        EXPECT_FLOAT_EQ(ys[3] - ys[2], 8);
        EXPECT_FLOAT_EQ(xs[3] - xs[0], size.x);
        EXPECT_FLOAT_EQ(ys[3] - ys[0], size.y);
    }
    // The corner quad shows the corner of the texture.
    const UIVertex& first = image.mesh().vertices()[0];
    EXPECT_EQ(glm::vec2(first.uv0), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(image.mesh().vertices()[2].uv0), glm::vec2(0.25f, 0.125f));

    // Too small for both borders: they shrink alike and meet, never overlap.
    image.rectTransform().SetSizeDelta({16, 8});
    Frame();
    const auto [xs, ys] = Grid(image.mesh());
    // The borders need 32 by 16 but get half of that, so they halve to 8 and 4. The middle column
    // and row have no size left, and two of the four lines fall together at 0.
    EXPECT_EQ(xs, (std::vector<float>{-8, 0, 8}));
    EXPECT_EQ(ys, (std::vector<float>{-4, 0, 4}));
}

TEST_F(GraphicTest, AFilledImageAtHalfCoversHalf) {
    Image& image = Box("bar", nullptr, {200, 100}, {0, 0}, {1, 1, 1, 1});
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.5f);
    struct Case {
        Image::FillMethod method;
        int origin;
        glm::vec2 min, max;  // the bounds of the filled part
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {-100, -50}, {0, 50}},
        {Image::FillMethod::Horizontal, 1, {0, -50}, {100, 50}},
        {Image::FillMethod::Vertical, 0, {-100, -50}, {100, 0}},
        {Image::FillMethod::Vertical, 1, {-100, 0}, {100, 50}},
        // Clockwise from the top over half a turn: the right half.
        {Image::FillMethod::Radial360, 2, {0, -50}, {100, 50}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        // What an origin means depends on the method: 0 is the left edge for Horizontal and the
        // bottom for Vertical.
        image.SetFillOrigin(c.origin);
        Frame();
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UIVertex& v : image.mesh().vertices()) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        EXPECT_LT(glm::distance(lo, c.min), 1e-3f) << lo.x << "," << lo.y;
        EXPECT_LT(glm::distance(hi, c.max), 1e-3f) << hi.x << "," << hi.y;
        EXPECT_NEAR(Area(image.mesh()), 200 * 100 / 2, 0.01f);
    }
    // A quarter turn, counter-clockwise from the right: the upper right quarter.
    image.SetFillClockwise(false);
    // The method is still Radial360 from the last case, where origin 2 was the top; 1 is the
    // right.
    image.SetFillOrigin(1);
    image.SetFillAmount(0.25f);
    Frame();
    EXPECT_NEAR(Area(image.mesh()), 200 * 100 / 4, 0.01f);
    // Texture coordinates follow the fill.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    Frame();
    float uMax = 0;
    for (const UIVertex& v : image.mesh().vertices()) uMax = std::max(uMax, v.uv0.x);
    EXPECT_FLOAT_EQ(uMax, 0.25f);
}

struct Recolour : BaseMeshEffect {
    Color32 colour;
    std::vector<std::string>* journal = nullptr;
    void ModifyMesh(VertexHelper& mesh) override {
        // Modifiers are called whether enabled or not, so the check belongs here; without it a
        // disabled effect would go on recolouring.
        if (!isActiveAndEnabled()) return;
        if (journal) journal->push_back(name());
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            UIVertex v;
            // The vertex is a copy; the change reaches the mesh only through SetUIVertex.
            mesh.PopulateUIVertex(v, i);
            v.color = colour;
            mesh.SetUIVertex(v, i);
        }
    }
};

TEST_F(GraphicTest, ModifiersRunInComponentOrderAndOnlyDirtyGraphicsRebuild) {
    Image& a = Box("a", nullptr, {50, 50}, {-100, 0}, {1, 0, 0, 1});
    Image& b = Box("b", nullptr, {50, 50}, {100, 0}, {0, 1, 0, 1});
    std::vector<std::string> journal;
    auto& first = a.sceneObject().AddComponent<Recolour>();
    first.SetName("first");
    first.colour = {10, 20, 30, 255};
    first.journal = &journal;
    auto& second = a.sceneObject().AddComponent<Recolour>();
    second.SetName("second");
    second.colour = {40, 50, 60, 255};
    second.journal = &journal;
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // Both effects write every vertex, so the later one's colour is what remains.
    EXPECT_EQ(a.mesh().vertices()[0].color, (Color32{40, 50, 60, 255}));

    // Idle frames rebuild nothing; a change rebuilds that graphic alone.
    const uint64_t before = CanvasUpdateRegistry::Instance().meshRebuilds();
    const uint64_t bVersion = b.meshVersion();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(CanvasUpdateRegistry::Instance().meshRebuilds(), before);
    a.SetColor({0, 0, 1, 1});
    // Two changes before one frame count as a single rebuild, and the second Frame finds nothing
    // left to do.
    a.SetColor({0, 0, 1, 1});
    Frame();
    Frame();
    EXPECT_EQ(CanvasUpdateRegistry::Instance().meshRebuilds(), before + 1);
    EXPECT_EQ(b.meshVersion(), bVersion);
    // Resizing the parent of a stretched graphic rebuilds it.
    b.rectTransform().SetAnchorMin({0, 0});
    b.rectTransform().SetAnchorMax({1, 1});
    Frame();
    const uint64_t stretched = b.meshVersion();
    canvasRect().SetSizeDelta({1000, 1000});
    CanvasUpdateRegistry::Instance().PerformUpdate();
    EXPECT_GT(b.meshVersion(), stretched);
    // A disabled modifier is still called and decides for itself.
    second.SetEnabled(false);
    // Disabling has to mark the mesh by itself, as nothing else about this graphic changes before
    // the frame.
    Frame();
    EXPECT_EQ(a.mesh().vertices()[0].color, (Color32{10, 20, 30, 255}));
}

TEST_F(GraphicTest, ARawImageShowsItsPartOfTheTexture) {
    auto& raw = Node("raw", nullptr, {100, 50}).sceneObject().AddComponent<RawImage>();
    auto& texture = ObjectStore::Instance().New<Texture>(8, 8);
    raw.SetTexture(&texture);
    raw.SetUVRect({0.5f, 0, 0.5f, 0.25f});
    Frame();
    EXPECT_EQ(raw.mainTexture(), &texture);
    // Vertex 2 is the top right corner: u is 0.5 + 0.5 = 1 and v is 0 + 0.25.
    EXPECT_EQ(glm::vec2(raw.mesh().vertices()[2].uv0), glm::vec2(1, 0.25f));
    EXPECT_EQ(glm::vec2(raw.mesh().vertices()[2].position), glm::vec2(50, 25));
}

}  // namespace
}  // namespace mv8k::engine
