/*
 * Turns a bound address into a texture through the shared picture downloader. PrepareData notices
 * a new address and calls Reload, which first publishes an empty state and then asks for the
 * picture. The reply fills in the texture and notifies the bindings a second time.
 */
#include "forms/pictures/data_translator_picture_from_url.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/render/texture.h"
#include "forms/pictures/picture_download_app_component.h"

namespace mv8k::forms {

bool DataTranslatorPictureFromUrl::Init() {
    return _sourceProperty.Initialize<std::string>(true);
}

void DataTranslatorPictureFromUrl::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataTranslatorPictureFromUrl::PrepareData(bool& changed) {
    std::string url = binding::PropertyDelegateUtils::Get<std::string>(_sourceProperty);
    // Keeps updates that leave the address unchanged from dropping the texture and asking again.
    if (url == _url) return;
    _url = std::move(url);
    changed = true;
    Reload();
}

void DataTranslatorPictureFromUrl::Reload() {
    _texture = {};
    _isReady = false;
    _hasTexture = false;
    OnDataChanged();
    // Raised before the empty check, so clearing the address also outdates a pending request. If A
    // is asked with key 1 and B with key 2, A's late reply finds 1 != 2 and is dropped.
    const int32_t key = ++_syncKey;
    if (_url.empty()) return;
    auto component = app::AppComponentRegistry::Get<PictureDownloadAppComponent>();
    if (!component || !component->downloader()) return;
    engine::Handle<DataTranslatorPictureFromUrl> self(this);
    // For an address already finished the callback runs inside this call, so the reset above has
    // to come first.
    component->downloader()->RequestTexture(_url, [self, key](const PictureDownloadResult& result) {
        DataTranslatorPictureFromUrl* live = self.TryGet();
        if (!live || key != live->_syncKey) return;
        live->_isReady = true;
        // A failed download ends as ready without a texture, which tells it apart from one still
        // running.
        live->_hasTexture = result.texture.isAlive();
        live->_texture = result.texture;
        live->OnDataChanged();
    });
}

void DataTranslatorPictureFromUrl::Describe(engine::TypeBuilder<DataTranslatorPictureFromUrl>& type) {
    using T = DataTranslatorPictureFromUrl;
    type.Base<binding::DataTranslator>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Property("isReady", &T::isReady)
        .Property("hasTexture", &T::hasTexture)
        .Property("texture", &T::texture);
}

}  // namespace mv8k::forms
