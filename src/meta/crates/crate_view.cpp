/*
 * Builds the model of a crate at a point of the screen and drives its animation. The view owns the
 * model and passes open and bounce requests to a controller beside the model's animator. The news
 * that the opening has ended travels back the same way, from MarkAsOpened through the controller's
 * event to the view's.
 */
#include "meta/crates/crate_view.h"

#include "app/db/db_utils.h"
#include "engine/anim/animator.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/scene/scene_object_utils.h"

namespace mv8k::meta {

// The hash is worked out on the first call and kept, as the trigger name never changes.
int CrateAnimationController::OpenTrigger() {
    static const int hash = engine::Animator::StringToHash("Open");
    return hash;
}

int CrateAnimationController::BounceTrigger() {
    static const int hash = engine::Animator::StringToHash("Bounce");
    return hash;
}

// Looks on its own scene object alone, which is why SetCrate puts the controller where the
// animator is.
void CrateAnimationController::OnCreated() {
    _crateAnimator = sceneObject().GetComponent<engine::Animator>();
}

void CrateAnimationController::OpenCrate() {
    if (auto* animator = _crateAnimator.TryGet()) animator->SetTrigger("Open");
}

// Requests before MarkAsOpened are dropped, not kept for later.
void CrateAnimationController::BounceCrate() {
    if (!_isOpened) return;
    if (auto* animator = _crateAnimator.TryGet()) animator->SetTrigger("Bounce");
}

// Sets the flag before raising the event, so a listener may already ask for a bounce.
void CrateAnimationController::MarkAsOpened() {
    _isOpened = true;
    opened();
}

void CrateAnimationController::Describe(engine::TypeBuilder<CrateAnimationController>& type) {
    type.Base<engine::SceneBehaviour>()
        .Property("isOpened", &CrateAnimationController::isOpened)
        .Method("OpenCrate", &CrateAnimationController::OpenCrate)
        .Method("BounceCrate", &CrateAnimationController::BounceCrate)
        .Method("MarkAsOpened", &CrateAnimationController::MarkAsOpened)
        .Event("opened", &CrateAnimationController::opened);
}

// Empties the point of whatever the screen was built with. Counting down keeps the remaining
// indices valid even if a destroyed child leaves the list at once.
void CrateGUIView::OnCreated() {
    GUIView::OnCreated();
    if (auto* point = _cratePoint.TryGet())
        for (std::size_t i = point->childCount(); i-- > 0;)
            engine::ObjectStore::Instance().Destroy(point->GetChild(i).sceneObject());
}

// Replaces the model, or just removes it for a null record. The same record again changes nothing,
// so a model being shown isn't restarted. The old model, its subscription and the controller
// handle go first, so an early return below leaves the view without a crate.
void CrateGUIView::SetCrate(std::shared_ptr<CrateInfo> crateInfo) {
    if (crateInfo == _crateInfo) return;
    _crateInfo = std::move(crateInfo);
    if (auto* current = _crateGO.TryGet()) engine::ObjectStore::Instance().Destroy(*current);
    _crateGO = nullptr;
    _openedSubscription.End();
    _crateAnimationController = nullptr;
    auto* point = _cratePoint.TryGet();
    if (!_crateInfo || !point) return;
    engine::SceneObject* crate = app::DBUtils::InstantiateTemplate(_crateInfo.get(), point);
    if (!crate) return;
    // Gives the whole model the point's layer, so that a camera which draws that layer sees all of
    // it.
    foundation::SceneObjectUtils::SetLayerInHierarchy(*crate, point->sceneObject().layer());
    _crateGO = crate;
    auto* animator = crate->GetComponentInChildren<engine::Animator>(true);
    // Without an animator the controller goes on the model's root; its triggers then do nothing,
    // but MarkAsOpened still works.
    engine::SceneObject& holder = animator ? animator->sceneObject() : *crate;
    auto* controller = holder.GetComponent<CrateAnimationController>();
    if (!controller) controller = &holder.AddComponent<CrateAnimationController>();
    _crateAnimationController = controller;
    _openedSubscription = controller->opened.Subscribe(*this, [this] { crateOpened(); });
}

void CrateGUIView::OpenCrate() {
    _skipNextBounce = true;
    if (auto* controller = _crateAnimationController.TryGet()) controller->OpenCrate();
}

// After OpenCrate, the first call here clears the flag and the second reaches the controller,
// which still ignores it until the crate is open.
void CrateGUIView::BounceCrate() {
    if (_skipNextBounce) {
        _skipNextBounce = false;
        return;
    }
    if (auto* controller = _crateAnimationController.TryGet()) controller->BounceCrate();
}

void CrateGUIView::Describe(engine::TypeBuilder<CrateGUIView>& type) {
    type.Base<forms::GUIView>()
        .Field("_cratePoint", &CrateGUIView::_cratePoint)
        .Property(
            "crateInfo", [](const CrateGUIView& view) { return view._crateInfo; }, &CrateGUIView::SetCrate)
        .Method("SetCrate", &CrateGUIView::SetCrate)
        .Method("ClearCrate", &CrateGUIView::ClearCrate)
        .Method("OpenCrate", &CrateGUIView::OpenCrate)
        .Method("BounceCrate", &CrateGUIView::BounceCrate)
        .Event("crateOpened", &CrateGUIView::crateOpened);
}

}  // namespace mv8k::meta
