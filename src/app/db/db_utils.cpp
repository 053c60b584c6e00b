/*
 * Describes DBResource for content and links records with scene objects in both directions: from a
 * record to a copy of its template, and from an object to the record its DBResource names.
 */
#include "app/db/db_utils.h"

#include "app/db/db_reference_fields.h"
#include "app/db/db_resource.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::app {

void DBResource::Describe(engine::TypeBuilder<DBResource>& type) {
    type.Base<engine::Component>();
    // Goes through ReferenceField, not Field, so that content holds the record's name as a plain
    // string.
    ReferenceField(type, "item", &DBResource::_itemReference);
    type.Field("key", &DBResource::_key);
}

namespace DBUtils {

std::string TemplatePath(const IDBItem* item, const std::string& key) {
    const IDBRuntime* runtime = DBList::dbRuntime();
    if (!runtime || !item) return {};
    std::string path = runtime->GetDBItemAssetPath(item, key);
    // The existence test takes the asset path; only an existing asset is turned into a file path.
    return DBResources::Exists(path) ? DBResources::FilePath(path) : std::string();
}

engine::SceneObject* InstantiateTemplate(const IDBItem* item, engine::Transform* parent, const std::string& key) {
    const std::string path = TemplatePath(item, key);
    engine::SceneObject* copy = path.empty() ? nullptr : engine::SceneContent::Instantiate(path, parent);
    if (!copy) {
        // A null item also ends here, because TemplatePath returns an empty path for it.
        engine::Log::Error("No template with key \"{0}\" for {1}", key, item ? item->name() : std::string("null"));
        return nullptr;
    }
    // A copy exists only if TemplatePath returned a path, which needs a non-null item, so item can
    // be dereferenced below.
    foundation::TransformUtils::ResetPRS(copy->transform());
    copy->SetName(item->name());
    return copy;
}

std::shared_ptr<IDBItem> GetDBItem(const engine::SceneObject* object) {
    const auto* resource = object ? object->GetComponent<DBResource>() : nullptr;
    return resource ? resource->item() : nullptr;
}

}  // namespace DBUtils

}  // namespace mv8k::app
