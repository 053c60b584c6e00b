#pragma once

#include <memory>
#include <string>

#include "app/db/loading/db_resources.h"
#include "engine/assets/assets.h"
#include "engine/core/type.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::app {

// A job that loads one asset of type T: at once when `immediate`, else over later frames.
template <class T>
class LoadAssetRequest : public foundation::AsyncJob<engine::AssetPtr<T>> {
public:
    const std::string& path() const { return _path; }
    bool immediate() const { return _immediate; }
    void SetPath(std::string path) { this->SetJobValue(_path, std::move(path)); }
    void SetImmediate(bool immediate) { this->SetJobValue(_immediate, immediate); }

protected:
    void OnDispose() override {
        _path.clear();
        _immediate = false;
    }

    std::string _path;
    bool _immediate = false;
};

// The request over the content folder (DBResources).
template <class T>
class LoadResourceRequest final : public LoadAssetRequest<T> {
protected:
    bool StartJob() override {
        const engine::Type* type = engine::TypeOf<T>();
        if (this->_immediate || !DBResources::Exists(this->_path)) {
            this->OnCompleted(Convert(DBResources::Load(type, this->_path)));
            return true;
        }
        _request = engine::Assets::LoadAsync<T>(DBResources::FilePath(this->_path));
        // A load that ends after this job was disposed must not complete the job's next use.
        _completed = _request->completed.Subscribe(
            this->Guard([this, type] { this->OnCompleted(Convert(DBResources::Load(type, this->_path))); }));
        return true;
    }
    float GetJobProgress() const override { return _request ? _request->progress() : 1.0f; }
    void OnDispose() override {
        _completed = {};
        _request.reset();
        LoadAssetRequest<T>::OnDispose();
    }

private:
    static engine::AssetPtr<T> Convert(const engine::Value& value) {
        return engine::FromValue<engine::AssetPtr<T>>(value).value_or(engine::AssetPtr<T>());
    }

    std::shared_ptr<engine::AssetLoad<T>> _request;
    engine::Subscription _completed;
};

}  // namespace mv8k::app
