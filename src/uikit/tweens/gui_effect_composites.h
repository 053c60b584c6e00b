#pragma once

#include <vector>

#include "binding/delegates/binding_record.h"
#include "engine/core/handle.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::uikit {

// Shows the same time on every member; each member applies its own curve on top.
class GUIEffectGroup : public GUIEffect {
public:
    std::vector<engine::Handle<GUIEffect>> effects;
    bool getFromChildren = false;  // take every effect on this object and its active children instead

    static void Describe(engine::TypeBuilder<GUIEffectGroup>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

// Drives each element over its own window [start, end] of the time, through the element's own curve.
class GUIEffectMix : public GUIEffect {
public:
    struct ElementData : binding::BindingRecord {
        engine::Handle<GUIEffectBase> effect;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        float start = 0;
        float end = 1;
        static void Describe(engine::TypeBuilder<ElementData>& type);
    };
    std::vector<ElementData>& elements() { return _effects; }

    static void Describe(engine::TypeBuilder<GUIEffectMix>& type);

protected:
    void ShowTime(float t) override;

private:
    std::vector<ElementData> _effects;
};

// Plays its members one after another by their default times, summed once when it first runs.
class GUIEffectQueue : public GUIEffect {
public:
    std::vector<engine::Handle<GUIEffect>> effects;
    // Makes the queue's own time the sum of its members'.
    void ResetDefaultTime();

    static void Describe(engine::TypeBuilder<GUIEffectQueue>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;

private:
    int _totalMilliseconds = 0;
};

// Plays its elements one after another by their lengths, which it sums again at every use.
class GUIEffectSequence : public GUIEffectBase {
public:
    struct ElementData : binding::BindingRecord {
        engine::Handle<GUIEffectBase> effect;
        static void Describe(engine::TypeBuilder<ElementData>& type);
    };
    std::vector<ElementData> elements;

    float length() const override;

    static void Describe(engine::TypeBuilder<GUIEffectSequence>& type);

protected:
    void ShowTime(float t) override;

private:
    int TotalMilliseconds() const;
};

}  // namespace mv8k::uikit
