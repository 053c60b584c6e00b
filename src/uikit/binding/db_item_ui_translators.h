#pragma once

#include <memory>
#include <string>

#include "binding/translators/data_translator_db_item_value.h"
#include "engine/core/geometry.h"
#include "uikit/info/ui_info_records.h"

namespace mv8k::uikit {

// The colour record stored under the bound record's key, loaded on every read; the default colour without one.
class DataTranslatorDBItemColorInfo : public binding::DataTranslatorDBItemValue {
public:
    std::shared_ptr<ColorInfo> colorInfo() const;
    engine::Color color() const;

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemColorInfo>& type);

private:
    std::string _key = "Color";
    engine::Color _defaultColor{1, 1, 1, 1};
};

// The sprite record stored under the bound record's key, loaded once for each new record, at once or over
// later frames. Only the latest load lands: a load superseded by another record, or by none, is dropped.
class DataTranslatorDBItemSpriteInfo : public binding::DataTranslatorDBItemValue {
public:
    const std::shared_ptr<SpriteInfo>& spriteInfo() const { return _spriteInfo; }
    bool isLoading() const { return _isLoading; }

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemSpriteInfo>& type);

protected:
    void OnItemChanged() override;

private:
    void Reload();

    std::string _key = "Sprite";
    bool _asyncLoading = false;
    std::shared_ptr<SpriteInfo> _spriteInfo;
    int _syncIndex = 0;
    bool _isLoading = false;
};

// The texture record stored under the bound record's key, loaded on every read.
class DataTranslatorDBItemTextureInfo : public binding::DataTranslatorDBItemValue {
public:
    std::shared_ptr<TextureInfo> textureInfo() const;

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemTextureInfo>& type);

private:
    std::string _key = "Texture";
};

}  // namespace mv8k::uikit
