#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_list.h"
#include "app/db/loading/load_resource_request.h"
#include "engine/scene/scene_object.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::app {

// Sub-assets of records: stored at the record's path, "@" and a key. "The runtime" is the database's.
namespace DBUtils {

constexpr const char* TemplateKey = "Template";

// An unstarted pooled request; the caller starts and disposes it.
template <class T>
std::shared_ptr<LoadAssetRequest<T>> LoadRequest(const IDBRuntime* runtime, std::string path, bool immediate) {
    (void)runtime;  // every runtime here reads the content folder
    auto request = foundation::AsyncJobPool::Get<LoadResourceRequest<T>>();
    request->SetPath(std::move(path));
    request->SetImmediate(immediate);
    return request;
}
template <class T>
std::shared_ptr<LoadAssetRequest<T>> LoadRequest(const IDBRuntime* runtime, const IDBItem* item, const std::string& key,
                                                 bool immediate) {
    const std::string path = runtime ? runtime->GetDBItemAssetPath(item, key) : std::string("@") + key;
    return LoadRequest<T>(runtime, path, immediate);
}
template <class T>
std::shared_ptr<LoadAssetRequest<T>> LoadRequest(const IDBItem* item, const std::string& key, bool immediate) {
    return LoadRequest<T>(DBList::dbRuntime(), item, key, immediate);
}

template <class T>
engine::AssetPtr<T> LoadAsset(const IDBRuntime* runtime, std::string path) {
    auto request = LoadRequest<T>(runtime, std::move(path), true);
    engine::AssetPtr<T> asset;
    try {
        request->Start();
        asset = request->result();
    } catch (...) {
        request->Dispose();
        throw;
    }
    request->Dispose();
    return asset;
}
template <class T>
engine::AssetPtr<T> LoadAsset(const IDBRuntime* runtime, const IDBItem* item, const std::string& key) {
    if (!runtime) return {};
    return LoadAsset<T>(runtime, runtime->GetDBItemAssetPath(item, key));
}
template <class T>
engine::AssetPtr<T> Load(const IDBItem* item, const std::string& key) {
    return LoadAsset<T>(DBList::dbRuntime(), item, key);
}

// The content path of a record's template under `key`, or empty when it has none.
std::string TemplatePath(const IDBItem* item, const std::string& key = TemplateKey);
// A copy of the record's template under `parent`, placed at its origin and named after the record; null with
// an error log when the record has no template under the key.
engine::SceneObject* InstantiateTemplate(const IDBItem* item, engine::Transform* parent,
                                         const std::string& key = TemplateKey);
template <class T>
T* InstantiateTemplate(const IDBItem* item, engine::Transform* parent, const std::string& key = TemplateKey) {
    engine::SceneObject* copy = InstantiateTemplate(item, parent, key);
    return copy ? copy->GetComponent<T>() : nullptr;
}

// The record named by the DBResource on the scene object, as a T; null when it has none or is another type.
std::shared_ptr<IDBItem> GetDBItem(const engine::SceneObject* object);
template <class T>
std::shared_ptr<T> GetDBItem(const engine::SceneObject* object) {
    return std::dynamic_pointer_cast<T>(GetDBItem(object));
}
template <class T>
std::shared_ptr<T> GetDBItem(const engine::Component* component) {
    return component ? GetDBItem<T>(&component->sceneObject()) : nullptr;
}

}  // namespace DBUtils

}  // namespace mv8k::app
