#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/model/gui_view.h"
#include "meta/crates/crate_records.h"

namespace mv8k::engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::meta {

// On the crate model, beside its animator: the model's opening animation calls MarkAsOpened when it ends.
class CrateAnimationController : public engine::SceneBehaviour {
public:
    static int OpenTrigger();
    static int BounceTrigger();

    engine::Event<> opened;
    bool isOpened() const { return _isOpened; }

    void OpenCrate();
    // Only once the crate is open.
    void BounceCrate();
    void MarkAsOpened();

    static void Describe(engine::TypeBuilder<CrateAnimationController>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override { opened.Clear(); }

private:
    engine::Handle<engine::Animator> _crateAnimator;
    bool _isOpened = false;
};

// Shows one crate model at its point, with the point's render layer.
class CrateGUIView : public forms::GUIView {
public:
    engine::Event<> crateOpened;
    engine::Handle<engine::Transform> _cratePoint;

    void SetCrate(std::shared_ptr<CrateInfo> crateInfo);
    void ClearCrate() { SetCrate(nullptr); }
    void OpenCrate();
    // The first bounce asked for after the opening is swallowed, so the crate opens undisturbed.
    void BounceCrate();
    CrateAnimationController* crateAnimationController() const { return _crateAnimationController.TryGet(); }

    static void Describe(engine::TypeBuilder<CrateGUIView>& type);

protected:
    void OnCreated() override;

private:
    std::shared_ptr<CrateInfo> _crateInfo;  // bound as "crateInfo"; setting it is SetCrate
    engine::Handle<engine::SceneObject> _crateGO;
    engine::Handle<CrateAnimationController> _crateAnimationController;
    engine::Subscription _openedSubscription;
    bool _skipNextBounce = false;
};

}  // namespace mv8k::meta
