/*
 * Builds a bike from part templates, as a visual or a physics object. Both builds take a work from
 * a pool, clone the parts below its inactive temporary root, find or make a root, hang the pieces
 * on named points, run the construction steps, then detach the root and recycle the work.
 * Detaching must come first, because recycling destroys the temporary root with whatever is still
 * below it. CreatePart is a separate path that puts one part's pieces straight below a given root.
 */
#include "vehicles/constructor/vehicle_constructor_utils.h"

#include <algorithm>

#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_utils.h"
#include "vehicles/constructor/vehicle_constructor_components.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/spawn/vehicle_physics_root.h"

namespace mv8k::vehicles {

using engine::SceneObject;
using engine::Transform;

namespace {

// The first piece whose object carries an R becomes the root; else a new object named `name`, after a warning.
template <class R>
R& GetOrCreateConstructorRoot(VehicleConstructorWork& work, const char* name, const char* typeName) {
    for (const auto& model : work.models()) {
        if (R* root = model->GetComponent<R>()) {
            root->transform().SetParent(&work.tempRoot()->transform(), true);
            return *root;
        }
    }
    engine::Log::Warning("No \"{0}\" component", std::string(typeName));
    SceneObject& object = SceneObject::Create(name);
    foundation::TransformUtils::ResetPRS(object.transform(), &work.tempRoot()->transform());
    return object.AddComponent<R>();
}

void Detach(Transform& root) {
    root.SetParent(nullptr, true);
}

// Works waiting between builds. A work in use is not in here, so a build begun during another gets
// its own.
std::vector<std::unique_ptr<VehicleConstructorWork>>& Pool() {
    static std::vector<std::unique_ptr<VehicleConstructorWork>> pool;
    return pool;
}

}  // namespace

void VehicleConstructorWork::Begin() {
    SceneObject& root = SceneObject::Create("TEMP_ROOT");
    // Clones below an inactive root are inactive in the hierarchy as well, so the pieces are not
    // live while half assembled.
    root.SetActive(false);
    _tempRoot = &root;
}

void VehicleConstructorWork::InstantiatePart(const VehicleConstructorPartParams& part) {
    SceneObject* clone = engine::SceneContent::Instantiate(part.templatePath, &_tempRoot->transform());
    // A template that gives no object is skipped, and the build goes on with the other parts.
    if (!clone) return;
    CollectPartComponentsDeep(*clone, part);
}

void VehicleConstructorWork::CollectPartComponentsDeep(SceneObject& clone, const VehicleConstructorPartParams& part) {
    std::vector<VehicleItemModel*> found;
    clone.GetComponentsInChildren(found, true);
    for (VehicleItemModel* model : found) _models.emplace_back(model);
    for (VehicleItemModel* model : found) {
        Register(*model);
        SceneObject& object = model->sceneObject();
        auto* reference = object.GetComponent<VehiclePartReference>();
        // A reference that the template already carries is reused and overwritten with this part's
        // id and path.
        if (!reference) reference = &object.AddComponent<VehiclePartReference>();
        reference->partId = part.partId;
        reference->templatePath = part.templatePath;
    }
}

// Takes direct children only, and only those active by their own flag, whatever their parents'
// state. No part reference is written here, unlike in CollectPartComponentsDeep.
void VehicleConstructorWork::CollectPartComponentsFromChildren(Transform& part) {
    for (Transform* child : part.children()) {
        if (!child->sceneObject().activeSelf()) continue;
        if (auto* model = child->GetComponent<VehicleItemModel>()) {
            _models.emplace_back(model);
            Register(*model);
        }
    }
}

void VehicleConstructorWork::Register(VehicleItemModel& model) {
    // Names are the objects' own. With replace off, the first of two equally named points stays,
    // so the order of the parts decides. Visual models enter neither collection.
    if (model.modelType == VehicleItemModelType::Point) _pointsCollection.AddBone(model.transform(), false);
    if (model.modelType == VehicleItemModelType::Physics) _physicsCollection.AddBone(model.transform(), false);
}

void VehicleConstructorWork::Complete() {
    _pointsCollection.Clear();
    _physicsCollection.Clear();
    _models.clear();
    // Points that a physics build moved back below this root go with it.
    if (SceneObject* root = _tempRoot.TryGet()) engine::ObjectStore::Instance().Destroy(*root);
    _tempRoot.Reset();
}

namespace VehicleConstructorUtils {

void InitializePartParams(const std::vector<std::string>& templates,
                          std::vector<VehicleConstructorPartParams>& result) {
    result.clear();
    for (const std::string& path : templates)
        result.push_back({static_cast<int32_t>(BoneCollection::GetKeyFromName(path, false)), path});
}

std::unique_ptr<VehicleConstructorWork> CreateWork() {
    auto& pool = Pool();
    std::unique_ptr<VehicleConstructorWork> work;
    if (pool.empty()) {
        work = std::make_unique<VehicleConstructorWork>();
    } else {
        work = std::move(pool.back());
        pool.pop_back();
    }
    work->Begin();
    return work;
}

void RecycleWork(std::unique_ptr<VehicleConstructorWork> work) {
    work->Complete();
    Pool().push_back(std::move(work));
}

void InitModelTransform(VehicleItemModel& model, Transform& root, const BoneCollection& points) {
    Transform* point = points.GetBone(model.path);
    Transform& transform = model.transform();
    // A point below this piece (or the piece itself) cannot carry it.
    if (point && (point == &transform || point->IsChildOf(transform))) point = nullptr;
    // Without a usable point the piece hangs on the root. The parent is set before SetTransform,
    // so the model's placement is applied under its new parent.
    transform.SetParent(point ? point : &root, true);
    VehicleItemModel::SetTransform(transform, model);
}

void InitVehicleConstructorComponents(Transform& root, const BoneCollection& collection,
                                      const std::function<bool(const VehicleConstructorComponent&)>& filter) {
    std::vector<VehicleConstructorComponent*> components;
    root.sceneObject().GetComponentsInChildren(components, true);
    // The sort is stable, so equal priorities keep the order in which they were found: 1, 0, 1 run
    // as second, first, third.
    std::stable_sort(components.begin(), components.end(),
                     [](const auto* a, const auto* b) { return a->priority < b->priority; });
    for (VehicleConstructorComponent* component : components)
        if (filter(*component)) component->Init(root, collection);
}

VehicleVisualRoot& CreateVisualVehicle(const std::vector<VehicleConstructorPartParams>& parts) {
    auto work = CreateWork();
    for (const auto& part : parts) work->InstantiatePart(part);
    auto& root = GetOrCreateConstructorRoot<VehicleVisualRoot>(*work, VISUAL_ROOT_MODEL_NAME, "VehicleVisualRoot");
    // Points are placed along with the visual pieces, since those hang on them. The root is left
    // out because it cannot be its own parent.
    for (const auto& model : work->models())
        if (model->modelType != VehicleItemModelType::Physics && &model->sceneObject() != &root.sceneObject())
            InitModelTransform(*model, root.transform(), work->pointsCollection());
    InitVehicleConstructorComponents(root.transform(), work->pointsCollection(),
                                     [](const VehicleConstructorComponent& c) { return !c.physics; });
    Detach(root.transform());
    RecycleWork(std::move(work));
    return root;
}

VehiclePhysicsRoot& CreatePhysicsVehicle(const std::vector<VehicleConstructorPartParams>& parts) {
    auto work = CreateWork();
    for (const auto& part : parts) work->InstantiatePart(part);
    auto& root = GetOrCreateConstructorRoot<VehiclePhysicsRoot>(*work, PHYSICS_ROOT_MODEL_NAME, "VehiclePhysicsRoot");
    Transform& rootTransform = root.transform();
    for (const auto& model : work->models())
        if (model->modelType != VehicleItemModelType::Visual && &model->sceneObject() != &root.sceneObject())
            InitModelTransform(*model, rootTransform, work->pointsCollection());
    // Names are looked up among the physics pieces here, not among the points as in the visual
    // build. The steps run before the points are moved out, since only components below the root
    // are found.
    InitVehicleConstructorComponents(rootTransform, work->physicsCollection(),
                                     [](const VehicleConstructorComponent& c) { return c.physics; });
    // The points have done their work: physics pieces move from them to the root, and the points
    // go back to be destroyed. A piece carried off with its point is still brought to the root on
    // its own turn.
    for (const auto& model : work->models()) {
        if (&model->sceneObject() == &root.sceneObject()) continue;
        if (model->modelType == VehicleItemModelType::Physics) model->transform().SetParent(&rootTransform, true);
        if (model->modelType == VehicleItemModelType::Point)
            model->transform().SetParent(&work->tempRoot()->transform(), true);
    }
    Detach(rootTransform);
    std::vector<engine::Rigidbody*> bodies;
    // This search does not ask for inactive objects, so it has to follow the detaching from the
    // inactive temporary root.
    root.sceneObject().GetComponentsInChildren(bodies);
    for (engine::Rigidbody* body : bodies) body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    // The new bike's bodies start asleep and rest until something wakes them.
    for (engine::Rigidbody* body : bodies) body->Sleep();
    RecycleWork(std::move(work));
    return root;
}

// The clone is just a carrier: pieces that pass the filter move to the root, take its layer and
// are added to whatever the result already holds. The others are destroyed with the clone.
void CreatePart(const VehicleConstructorPartParams& part, Transform& root,
                std::vector<engine::Handle<VehicleItemModel>>& result,
                const std::function<bool(const VehicleItemModel&)>& filter) {
    SceneObject* clone = engine::SceneContent::Instantiate(part.templatePath, &root);
    if (!clone) return;
    // Reset before the pieces move out, so that they leave from a clone lined up with the root.
    foundation::TransformUtils::ResetPRS(clone->transform(), &root);
    std::vector<VehicleItemModel*> found;
    clone->GetComponentsInChildren(found, true);
    for (VehicleItemModel* model : found) {
        if (!filter(*model)) continue;
        result.emplace_back(model);
        model->transform().SetParent(&root, true);
        model->sceneObject().SetLayer(root.sceneObject().layer());
    }
    engine::ObjectStore::Instance().Destroy(*clone);
}

}  // namespace VehicleConstructorUtils

}  // namespace mv8k::vehicles
