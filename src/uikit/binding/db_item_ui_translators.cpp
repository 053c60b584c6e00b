/*
 * Reads colour, sprite and texture records from the bound item, each under its translator's own
 * key. The colour and texture getters load on demand and keep nothing, while a sprite is loaded
 * when the item changes and held until the next change. Sprite loads are numbered through
 * _syncIndex, which decides whether a finished job may still store its result.
 */
#include "uikit/binding/db_item_ui_translators.h"

#include "app/db/db_utils.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::uikit {

void DataTranslatorDBItemColorInfo::Describe(engine::TypeBuilder<DataTranslatorDBItemColorInfo>& type) {
    using T = DataTranslatorDBItemColorInfo;
    type.Base<binding::DataTranslatorDBItemValue>()
        .Field("_key", &T::_key)
        .Field("_defaultColor", &T::_defaultColor)
        .Property("colorInfo", &T::colorInfo)
        .Property("color", &T::color);
}

std::shared_ptr<ColorInfo> DataTranslatorDBItemColorInfo::colorInfo() const {
    return item() ? app::DBUtils::Load<ColorInfo>(item().get(), _key) : nullptr;
}

engine::Color DataTranslatorDBItemColorInfo::color() const {
    const auto info = colorInfo();
    return info ? info->color : _defaultColor;
}

void DataTranslatorDBItemSpriteInfo::Describe(engine::TypeBuilder<DataTranslatorDBItemSpriteInfo>& type) {
    using T = DataTranslatorDBItemSpriteInfo;
    type.Base<binding::DataTranslatorDBItemValue>()
        .Field("_key", &T::_key)
        .Field("_asyncLoading", &T::_asyncLoading)
        .Property("spriteInfo", &T::spriteInfo)
        .Property("isLoading", &T::isLoading);
}

void DataTranslatorDBItemSpriteInfo::OnItemChanged() {
    // Cleared before the load starts, so the previous record's sprite is not returned for the new
    // one.
    _spriteInfo = nullptr;
    if (item()) {
        Reload();
    } else {
        ++_syncIndex;  // a load still pending for the previous record must not land
        _isLoading = false;
    }
}

void DataTranslatorDBItemSpriteInfo::Reload() {
    // With _syncIndex at 0, record A loads as 1 and record B as 2; when A's job ends, 1 no longer
    // equals 2 and its result is dropped.
    const int number = ++_syncIndex;
    _isLoading = true;
    auto request = app::DBUtils::LoadRequest<SpriteInfo>(item().get(), _key, !_asyncLoading);
    request->SetAutoDispose(true);
    // The job may outlive the translator, so the callback holds a handle and tests it before
    // reading _syncIndex.
    engine::Handle<DataTranslatorDBItemSpriteInfo> self(this);
    foundation::AsyncJobUtils::Start(request, [self, number](const auto& job) {
        DataTranslatorDBItemSpriteInfo* translator = self.TryGet();
        if (!translator || number != translator->_syncIndex) return;
        translator->_spriteInfo = job->result();
        translator->_isLoading = false;
        // Announced last, so that anyone reading back finds the new sprite and isLoading already
        // false.
        translator->OnDataChanged();
    });
}

void DataTranslatorDBItemTextureInfo::Describe(engine::TypeBuilder<DataTranslatorDBItemTextureInfo>& type) {
    type.Base<binding::DataTranslatorDBItemValue>()
        .Field("_key", &DataTranslatorDBItemTextureInfo::_key)
        .Property("textureInfo", &DataTranslatorDBItemTextureInfo::textureInfo);
}

std::shared_ptr<TextureInfo> DataTranslatorDBItemTextureInfo::textureInfo() const {
    return item() ? app::DBUtils::Load<TextureInfo>(item().get(), _key) : nullptr;
}

}  // namespace mv8k::uikit
