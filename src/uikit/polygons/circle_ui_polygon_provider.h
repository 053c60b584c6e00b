#pragma once

#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// A circle of rim points round a centre vertex, or the part of it that a radial fill covers.
class CircleUIPolygonProvider : public CalculatedUIPolygonProvider {
public:
    int vertexCount = 32;       // rim points: at least 4 and even (corrected at a rebuild)
    float anguilarOffset = 90;  // degrees of the first rim point; 90 is the top
    bool saveUV = true;
    engine::Color centerColor{1, 1, 1, 1};
    engine::Color edgeColor{1, 1, 1, 1};
    bool forwardRadialFill = true;  // the partial fill runs clockwise
    float radialFillProgess = 1;    // filled fraction of the turn

    void Calculate() override;
    std::vector<glm::vec3> outerCircuit() const override;
    glm::vec2 GetUV(int index) const override;
    engine::Color GetColor(int index) override { return index == 0 ? centerColor : edgeColor; }

    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& list, std::size_t index, std::size_t length) {
        return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(index),
                              list.begin() + static_cast<std::ptrdiff_t>(index + length));
    }
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& list, std::size_t index) {
        return SubArray(list, index, list.size() - index);
    }

    static void Describe(engine::TypeBuilder<CircleUIPolygonProvider>& type);

private:
    glm::vec2 GetPoint(float radius, float angle, bool mirrored) const;
    void GenerateVertices(bool mirrored);

    float _radius = 0, _angleStep = 0, _radialFillAngle = 0;
};

// The full fan over a centre vertex 0 and rim vertices 1..n.
void AddFullFan(std::vector<Triangle>& triangles, int n);

}  // namespace mv8k::uikit
