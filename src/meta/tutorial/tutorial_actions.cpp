/*
 * Reads and runs the two kinds of tutorial step, the forced click and the message. A serializer
 * fills the step's data item from JSON, and the controller's Start puts that item on a pooled job.
 * The click job finds its control, hands it to the overlay and waits for the tap, while the
 * message job only supplies a screen and its text to the shared screen job.
 */
#include "meta/tutorial/tutorial_actions.h"

#include <fmt/format.h>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/tutorial/tutorial_ui_helper.h"
#include "forms/tutorial/ui_element_root.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/json/json_values_utils.h"
#include "meta/tutorial/tutorial_feature.h"

namespace mv8k::meta {

void TutorialUIClickActionDataItemSerializer::Deserialize(TutorialUIClickActionDataItem& item,
                                                          const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    item.markers = foundation::JsonValuesUtils::GetArray<std::string>(context.json, "markers");
    // The flag comes as a number: 1 or more sets it, 0 or a negative value leaves it off.
    item.skipClick = foundation::JsonValuesUtils::GetInt32(context.json, "skipClick") > 0;
}

void TutorialMessageActionDataItemSerializer::Deserialize(TutorialMessageActionDataItem& item,
                                                          const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    item.text = foundation::JsonValuesUtils::GetString(context.json, "text");
}

// Returns true on each path, also where the step is given up: there Complete() has already ended
// the job, so a missing control or overlay counts as a finished step.
bool TutorialUIClickActionController::TutorialUIClickJob::StartJob() {
    const std::vector<std::string>& markers = actionData->markers;
    forms::UIElementRoot* element = forms::UIElementRoot::FindElementWithMarkers(markers);
    if (!element) {
        engine::Log::Warning("No UI element with markers: {0}", fmt::format("{}", fmt::join(markers, ", ")));
        Complete();
        return true;
    }
    // Without an overlay nothing would ever report the tap.
    if (!app::AppComponentRegistry::Get<forms::TutorialUIHelper>()) {
        engine::Log::Warning("No tutorial overlay for the UI element with markers: {0}",
                             fmt::format("{}", fmt::join(markers, ", ")));
        Complete();
        return true;
    }
    // Kept as a handle because the control may be destroyed while the overlay waits for the tap;
    // OnClick looks it up again.
    _element = engine::Handle<forms::UIElementRoot>(element);
    if (actionData->scrollFocus)
        if (engine::RectTransform* rect = element->rectTransform()) forms::UIHelperUtils::FocusOnElement(*rect, false);
    // The overlay swallows the tap itself: the press below is the only one the control gets.
    forms::UIHelperUtils::ActivateTutorialElement(*element, true, Guard([this] { OnClick(); }));
    return true;
}

// A tap that comes after the job is done is ignored. If the control has gone by now, the step
// completes without a press, just as with skipClick.
void TutorialUIClickActionController::TutorialUIClickJob::OnClick() {
    if (done()) return;
    forms::UIElementRoot* element = _element.TryGet();
    if (actionData->skipClick || !element) {
        Complete();
        return;
    }
    // The job ends in the callback, not here, so the next step waits for what the press started.
    // done() is tested again because the job may have ended in the meantime.
    forms::UIHelperUtils::InvokeButtonClick(&element->sceneObject(), Guard([this] {
        if (!done()) Complete();
    }));
}

void TutorialUIClickActionController::TutorialUIClickJob::Cancel() {
    forms::UIHelperUtils::ClearTutorialElement();
}

// The job comes from a pool, so the handle is dropped here and does not carry over into another
// step.
void TutorialUIClickActionController::TutorialUIClickJob::OnDispose() {
    _element = {};
    ActionJobBase::OnDispose();
}

// StartJob reads actionData without a null test, so it has to be set before the job is started.
std::shared_ptr<server::ActionJob> TutorialUIClickActionController::Start(
    const std::shared_ptr<TutorialUIClickActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<TutorialUIClickJob>();
    job->actionData = action;
    return job;
}

std::shared_ptr<forms::IGUIFormInfo> TutorialMessageActionController::TutorialMessageJob::GetScreenInfo() {
    auto map = app::DBList::GetItem<TutorialUIMap>();
    return UIMapUtils::Screen(map, &TutorialUIMap::_tutorialMessageScreenReference);
}

// Without action data the screen still gets its "text" argument, as an empty string.
void TutorialMessageActionController::TutorialMessageJob::FillArgs(forms::GUIFormArgArray& args) {
    args.Add("text", engine::Value(actionData ? actionData->text : std::string()));
}

std::shared_ptr<server::ActionJob> TutorialMessageActionController::Start(
    const std::shared_ptr<TutorialMessageActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<TutorialMessageJob>();
    job->actionData = action;
    return job;
}

}  // namespace mv8k::meta
