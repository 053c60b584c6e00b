/*
 * Makes a smoke effect under the exhaust and sets its emission rate from the throttle. OnCreated
 * makes the emitter, OnStart finds the bike's dynamics among the parents, and OnUpdate joins the
 * two each frame, doing nothing while either is missing.
 */
#include "vehicles/view/moto_exhaust.h"

#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_utils.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::vehicles {

void MotoExhaust::OnCreated() {
    engine::SceneObject* smoke = engine::SceneContent::Instantiate(smokeTemplate, &transform());
    if (!smoke) return engine::Log::Error(engine::LogContext{this}, "No smoke template \"{0}\"", smokeTemplate);
    foundation::TransformUtils::ResetPRS(smoke->transform());
    _emitter = smoke->GetComponentInChildren<engine::ParticleSystem>(true);
}

void MotoExhaust::OnStart() {
    // Looked up once; moving the exhaust to another bike later does not change whose throttle it
    // follows.
    _dynamic = sceneObject().GetComponentInParent<MotoDynamic>(true);
}

void MotoExhaust::OnUpdate() {
    MotoDynamic* dynamic = _dynamic.TryGet();
    engine::ParticleSystem* emitter = _emitter.TryGet();
    if (!dynamic || !emitter) return;
    using engine::math::Lerp;
    const float t = dynamic->throttle;
    // At full throttle the two ends are 25 and 25 * 1.2 = 30; the rate is drawn anew on each
    // update, so it varies even at a steady throttle.
    emitter->rateOverTime = engine::Scene::RandomOf(sceneObject()).Range(Lerp(10, 25, t), Lerp(4, 25, t) * 1.2f);
}

void MotoExhaust::Describe(engine::TypeBuilder<MotoExhaust>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::vehicles
