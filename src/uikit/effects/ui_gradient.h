#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace mv8k::uikit {

namespace UIGradientUtils {
struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0;
    glm::vec2 operator*(glm::vec2 p) const { return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
};
// The corners of a character quad in the order the text graphic emits them: top-left, top-right,
// bottom-right, bottom-left.
inline constexpr std::array<glm::vec2, 4> ms_verticesPositions{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

glm::vec2 RotationDir(float angle);
glm::vec2 CompensateAspectRatio(engine::Rect rect, glm::vec2 dir);
// Maps a local point to its place in the rect (0..1 from the lower left), rotated by dir about the centre.
// The rect must have a size.
Matrix2x3 LocalPositionMatrix(engine::Rect rect, glm::vec2 dir);
engine::Color Bilerp(engine::Color a1, engine::Color a2, engine::Color b1, engine::Color b2, glm::vec2 t);
}  // namespace UIGradientUtils

// Multiplies each vertex colour by a gradient colour computed for that vertex; nothing while disabled.
class UIBaseGradient : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& mesh) override;

    static void Describe(engine::TypeBuilder<UIBaseGradient>& type);

protected:
    // False leaves the mesh as it is (a rect without size).
    virtual bool Prepare() { return true; }
    virtual engine::Color GradientAt(int index, glm::vec3 position) const = 0;
    // Stores a different colour and rebuilds; true when it changed.
    bool SetColor(engine::Color value, engine::Color& stored);
    void OnPropertyChanged();
};

// Four corner colours over the graphic's rect, or over each character quad of a text.
class UICornersGradient : public UIBaseGradient {
public:
    engine::Color topLeftColor() const { return _topLeft; }
    void SetTopLeftColor(engine::Color value) { SetColor(value, _topLeft); }
    engine::Color topRightColor() const { return _topRight; }
    void SetTopRightColor(engine::Color value) { SetColor(value, _topRight); }
    engine::Color bottomRightColor() const { return _bottomRight; }
    void SetBottomRightColor(engine::Color value) { SetColor(value, _bottomRight); }
    engine::Color bottomLeftColor() const { return _bottomLeft; }
    void SetBottomLeftColor(engine::Color value) { SetColor(value, _bottomLeft); }

    static void Describe(engine::TypeBuilder<UICornersGradient>& type);

protected:
    bool Prepare() override;
    engine::Color GradientAt(int index, glm::vec3 position) const override;

    engine::Color _topLeft{1, 1, 1, 1}, _topRight{1, 1, 1, 1}, _bottomRight{1, 1, 1, 1}, _bottomLeft{1, 1, 1, 1};
    UIGradientUtils::Matrix2x3 _matrix;
};

class UITextCornersGradient : public UICornersGradient {
public:
    static void Describe(engine::TypeBuilder<UITextCornersGradient>& type);

protected:
    bool Prepare() override { return true; }
    engine::Color GradientAt(int index, glm::vec3 position) const override;
};

// Two colours, bottom to top at angle 0, turned by `angle` degrees; over the rect or each character quad.
class UIGradient : public UIBaseGradient {
public:
    engine::Color topColor() const { return _color1; }
    void SetTopColor(engine::Color value) { SetColor(value, _color1); }
    engine::Color bottomColor() const { return _color2; }
    void SetBottomColor(engine::Color value) { SetColor(value, _color2); }
    float angle() const { return _angle; }
    void SetAngle(float value);
    bool ignoreRatio = true;

    static void Describe(engine::TypeBuilder<UIGradient>& type);

protected:
    bool Prepare() override;
    engine::Color GradientAt(int index, glm::vec3 position) const override;
    engine::Color Blend(float y) const;

    engine::Color _color1{1, 1, 1, 1}, _color2{1, 1, 1, 1};
    float _angle = 0;
    UIGradientUtils::Matrix2x3 _matrix;
};

class UITextGradient : public UIGradient {
public:
    static void Describe(engine::TypeBuilder<UITextGradient>& type);

protected:
    bool Prepare() override;
    engine::Color GradientAt(int index, glm::vec3 position) const override;
};

}  // namespace mv8k::uikit
