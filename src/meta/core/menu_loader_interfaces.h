#pragma once

#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"

namespace mv8k::meta {

// A step that the mode the player comes from adds to a menu load; called once per load, after the menu
// scene has loaded and its main screen was asked to open, while the action queue is paused.
class IMenuLoaderExtension {
public:
    virtual ~IMenuLoaderExtension() = default;
    virtual std::shared_ptr<foundation::IAsyncJob<>> Init() = 0;
};

// Makes the job that brings the player into the menu; the caller starts and disposes it.
class IMenuLoader {
public:
    virtual ~IMenuLoader() = default;
    virtual std::shared_ptr<foundation::IAsyncJob<>> CrateSceneLoadingJob(
        const std::string& source, std::shared_ptr<IMenuLoaderExtension> extension) = 0;
};

// Whether the menu scene is the active one.
class IMenuHelper {
public:
    virtual ~IMenuHelper() = default;
    virtual bool IsMenuSceneActive() const = 0;
};

}  // namespace mv8k::meta
