/*
 * Ends the picture downloads when the component is taken down.
 */
#include "forms/pictures/picture_download_app_component.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void PictureDownloadAppComponent::OnDeconstruct() {
    // Others may share the downloader, so dropping this pointer alone might not stop its
    // transfers.
    if (_downloader) _downloader->Clear();
    _downloader.reset();
}

void PictureDownloadAppComponent::Describe(engine::TypeBuilder<PictureDownloadAppComponent>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::forms
