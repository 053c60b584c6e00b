#pragma once

#include <memory>

#include "binding/core/data_receiver.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text.h"
#include "uikit/info/ui_info_records.h"

namespace mv8k::uikit {

class SpriteUIPolygonRenderer;

// Shows the sprite of a bound sprite record on a graphic of its own scene object. The first update always
// applies; later ones only for another record.
class DataReceiverSpriteInfoBase : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverSpriteInfoBase>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;
    virtual void SetSprite(const engine::Handle<engine::Sprite>& sprite, bool renderEnabled) = 0;

    binding::PropertyDelegate _sourceProperty;
    bool _disableIfEmpty = false;
    bool _saveAspectRatio = false;

private:
    std::shared_ptr<SpriteInfo> _currentValue;
    bool _updatedOnce = false;
};

// On the object's UI image.
class DataReceiverGUISpriteInfo : public DataReceiverSpriteInfoBase {
public:
    static void Describe(engine::TypeBuilder<DataReceiverGUISpriteInfo>& type);

protected:
    bool Init() override;
    void SetSprite(const engine::Handle<engine::Sprite>& sprite, bool renderEnabled) override;

private:
    bool _forceSpriteSize = false;
    engine::Handle<engine::Image> _image;
};

// On the object's sprite polygon.
class DataReceiverUIPolygonSprite : public DataReceiverSpriteInfoBase {
public:
    static void Describe(engine::TypeBuilder<DataReceiverUIPolygonSprite>& type);

protected:
    bool Init() override;
    void SetSprite(const engine::Handle<engine::Sprite>& sprite, bool renderEnabled) override;

private:
    bool _forceSpriteSize = false;
    engine::Handle<SpriteUIPolygonRenderer> _uiPolygon;
};

// Shows the texture of a bound texture record on the object's raw image; only another record applies, so a
// first value of none leaves the image as it was.
class DataReceiverTextureInfo : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverTextureInfo>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;
    bool _forceSpriteSize = false;
    bool _disableIfEmpty = false;
    bool _saveAspectRatio = false;
    engine::Handle<engine::RawImage> _image;
    std::shared_ptr<TextureInfo> _currentValue;
};

// Paints the object's graphic with a bound colour, optionally keeping the graphic's alpha.
class DataReceiverGraphicColor : public binding::DataReceiver {
public:
    bool receiverEnabled() const override;
    static void Describe(engine::TypeBuilder<DataReceiverGraphicColor>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;
    bool _ignoreAlpha = false;
    engine::Handle<engine::Graphic> _graphic;
};

// Shows a bound value's text on the object's UI text; none shows no text.
class DataReceiverText : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverText>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;
    engine::Handle<engine::Text> _text;
};

}  // namespace mv8k::uikit
