#pragma once

#include <vector>

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_group.h"

namespace mv8k::uikit {

// Hangs the children round a wheel, the first at the top, clockwise, each as wide as its arc.
class WheelLayout : public engine::LayoutGroup {
public:
    static constexpr float WheelFullAngle = 360;

    float _baseAngle = 0;  // degrees
    float _height = 100;   // units, of each child

    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { UpdateLayout(); }
    void SetLayoutVertical() override { UpdateLayout(); }

    static void Describe(engine::TypeBuilder<WheelLayout>& type);

private:
    void UpdateLayout();
    void UpdateChild(engine::RectTransform& child, int index, int count, float radius);
};

// Fans the active children out by turning them about z.
class CircleLayoutViaRotation : public engine::SceneBehaviour {
public:
    float baseOffset = 0;  // degrees
    int multiplier = 1;

    static void Describe(engine::TypeBuilder<CircleLayoutViaRotation>& type);

protected:
    void OnUpdate() override;

private:
    std::vector<engine::Transform*> _children;
};

// An entry point for scenes: rebuilds the layout of its own rectangle at once.
class LayoutForceRebuilder : public engine::SceneBehaviour {
public:
    void RebuildImmediate();
    static void Describe(engine::TypeBuilder<LayoutForceRebuilder>& type);
};

}  // namespace mv8k::uikit
