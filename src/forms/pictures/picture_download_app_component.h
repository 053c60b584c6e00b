#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "forms/pictures/picture_downloader.h"

namespace mv8k::forms {

// Owns the picture downloader for the whole run; the core feature adds it.
class PictureDownloadAppComponent : public app::AppComponent {
public:
    PictureDownloadAppComponent() : _downloader(std::make_shared<PictureDownloader>()) {}

    const std::shared_ptr<PictureDownloader>& downloader() const { return _downloader; }

    static void Describe(engine::TypeBuilder<PictureDownloadAppComponent>& type);

protected:
    void OnDeconstruct() override;

private:
    std::shared_ptr<PictureDownloader> _downloader;
};

}  // namespace mv8k::forms
