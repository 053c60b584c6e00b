#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/core/handle.h"
#include "engine/core/process_wide.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"

namespace mv8k::engine {

struct ContentNode;

// What an asset of type T is held by: a Handle for assets that the engine owns (textures, meshes, sounds),
// a shared_ptr for data assets (records and other registered data types read from YAML).
template <class T>
using AssetPtr = std::conditional_t<std::is_base_of_v<EngineObject, T>, Handle<T>, std::shared_ptr<T>>;

// Makes assets of one type (and the types derived from it) from files with given extensions. The load gets
// the relative path and the full file name, and gives the asset, or nothing after it reported why.
struct AssetLoader {
    const Type* type = nullptr;
    std::vector<std::string> extensions;  // ".png", ".ogg"
    std::function<Value(const std::string& path, const std::string& fileName, const Type& wanted)> load;
};

// An asset that loads over later frames. `completed` is raised once, on the frame that finishes it.
class AssetOperation {
public:
    explicit AssetOperation(std::string path) : _path(std::move(path)) {}
    virtual ~AssetOperation() = default;

    const std::string& path() const { return _path; }
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // The asset once done; nothing while loading or when it failed.
    const Value& value() const { return _value; }

    Event<> completed;

private:
    friend class Assets;
    std::string _path;
    Value _value;
    bool _done = false;
};

template <class T>
class AssetLoad : public AssetOperation {
public:
    using AssetOperation::AssetOperation;
    AssetPtr<T> asset() const { return FromValue<AssetPtr<T>>(value()).value_or(AssetPtr<T>()); }
};

// The asset store. A path is relative to the content root and has no extension ("textures/ui/coin"); the same
// path gives the same object for as long as the store lives. A missing or broken file is reported with its
// name and gives nothing, and the game goes on. Data assets are YAML files whose `type:` names a registered
// data type; engine assets come from the loaders that other engine folders add.
class Assets : public ProcessWide<Assets> {
public:
    template <class T>
    static AssetPtr<T> Load(std::string_view path) {
        return Convert<T>(Instance().LoadValue(Registered<T>(), path));
    }
    // Every asset of type T under the folder and its subfolders, in path order. Files of other types are left out.
    template <class T>
    static std::vector<AssetPtr<T>> LoadAll(std::string_view folder) {
        std::vector<AssetPtr<T>> assets;
        for (const Value& value : Instance().LoadAllValues(*Registered<T>(), folder))
            if (auto asset = Convert<T>(value)) assets.push_back(std::move(asset));
        return assets;
    }
    // Done on a later frame (Update); the asset is the one that Load gives.
    template <class T>
    static std::shared_ptr<AssetLoad<T>> LoadAsync(std::string_view path) {
        auto operation = std::make_shared<AssetLoad<T>>(std::string(path));
        Instance().Queue(operation, Registered<T>());
        return operation;
    }

    // The asset of `type` (nullptr: whatever the file holds) at `path`. Mistakes are reported at `from` when given.
    Value LoadValue(const Type* type, std::string_view path, const ContentNode* from = nullptr);
    std::vector<Value> LoadAllValues(const Type& type, std::string_view folder);

    void AddLoader(AssetLoader loader);
    // Once a frame: finishes the loads that were asked for before it.
    void Update();
    // Runs Update whenever `frame` is raised, until the store is reset.
    void UpdateOn(Event<>& frame);

private:
    template <class T>
    static const Type* Registered() {
        const Type* type = TypeOf<T>();
        Check(type != nullptr, "Assets of an unregistered type: {}", typeid(T).name());
        return type;
    }
    template <class T>
    static AssetPtr<T> Convert(const Value& value) {
        return FromValue<AssetPtr<T>>(value).value_or(AssetPtr<T>());
    }
    void Queue(std::shared_ptr<AssetOperation> operation, const Type* type);
    Value LoadFile(const Type* type, const std::string& path, const ContentNode* from);
    const AssetLoader* FindLoader(const Type* type, const std::string& path, std::string& fileName) const;

    std::unordered_map<std::string, Value> _cache;
    std::vector<AssetLoader> _loaders;
    std::vector<std::pair<std::shared_ptr<AssetOperation>, const Type*>> _queued;
    Subscription _frames;
};

}  // namespace mv8k::engine
