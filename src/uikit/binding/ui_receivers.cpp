/*
 * Carries bound values into UI components: sprites, textures, colours and text. In each receiver
 * Init finds the target component and initialises the source property, GetDataSources hands over
 * the property's target, and OnUpdateReceiver reads the value and writes it to the component.
 * Sprite receivers share one base that reads the record and leaves the drawing to SetSprite.
 * Components are held by handle and looked up again at each write, because they can be destroyed
 * after Init.
 */
#include "uikit/binding/ui_receivers.h"

#include "engine/core/type_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/scene_object_utils.h"
#include "uikit/polygons/ui_polygon_renderer.h"

namespace mv8k::uikit {

using binding::PropertyDelegateUtils::Get;
using engine::Value;

namespace {

// The ratio is width over height, so 2 means twice as wide as high. The callers come here only
// when _saveAspectRatio is set, so other objects are not touched.
void SetAspectRatio(engine::SceneObject& object, float ratio) {
    foundation::SceneObjectUtils::GetComponent<engine::AspectRatioFitter>(object, true)->SetAspectRatio(ratio);
}

// A 200 by 100 picture gives 2. A height of zero gives 1, a square, instead of a division by zero.
float Ratio(float width, float height) {
    return height != 0 ? width / height : 1;
}

// Sizes the rectangle to `pixels` at the canvas's reference density.
void SetNativeSize(engine::Graphic& graphic, glm::vec2 pixels, float pixelsPerUnit) {
    const engine::Canvas* canvas = graphic.canvas();
    // A graphic outside a canvas is sized as if the reference density were 100.
    const float reference = canvas ? canvas->rootCanvas().referencePixelsPerUnit : 100;
    // With a reference of 100 and a density of 200 the scale is 0.5, so 64 pixels become 32 units.
    // A density of zero or less means unknown and keeps one unit per pixel.
    const float scale = pixelsPerUnit > 0 ? reference / pixelsPerUnit : 1;
    engine::RectTransform& rect = graphic.rectTransform();
    // Both anchors must coincide before the size is set: the size delta is then the full size,
    // whereas with anchors apart it would be added to the span between them.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(pixels * scale);
}

}  // namespace

// The derived receivers name this class as their base and add only _forceSpriteSize, so a field
// registered here reaches both of them.
void DataReceiverSpriteInfoBase::Describe(engine::TypeBuilder<DataReceiverSpriteInfoBase>& type) {
    using T = DataReceiverSpriteInfoBase;
    type.Base<binding::DataReceiver>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_disableIfEmpty", &T::_disableIfEmpty)
        .Field("_saveAspectRatio", &T::_saveAspectRatio);
}

bool DataReceiverSpriteInfoBase::Init() {
    // Makes the next update apply even when the record is the one already held in _currentValue.
    _updatedOnce = false;
    return _sourceProperty.Initialize<Value>(true);
}

void DataReceiverSpriteInfoBase::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverSpriteInfoBase::OnUpdateReceiver() {
    auto info = Get<Value>(_sourceProperty).AsShared<SpriteInfo>();
    // Records are compared by pointer, so a sprite swapped inside the same record goes unnoticed.
    // The flag lets a first value of none through, which clears the graphic.
    if (info == _currentValue && _updatedOnce) return;
    _currentValue = info;
    _updatedOnce = true;
    const engine::Handle<engine::Sprite> sprite = info ? info->sprite : engine::Handle<engine::Sprite>();
    // A missing record and a record whose sprite is gone both end up as null here and are treated
    // alike below.
    const engine::Sprite* live = sprite.TryGet();
    if (_saveAspectRatio) SetAspectRatio(sceneObject(), live ? Ratio(live->rect.width, live->rect.height) : 1);
    // Without _disableIfEmpty the graphic stays enabled even with no sprite; with it, only a live
    // sprite enables it.
    SetSprite(sprite, !_disableIfEmpty || live != nullptr);
}

void DataReceiverGUISpriteInfo::Describe(engine::TypeBuilder<DataReceiverGUISpriteInfo>& type) {
    type.Base<DataReceiverSpriteInfoBase>().Field("_forceSpriteSize", &DataReceiverGUISpriteInfo::_forceSpriteSize);
}

bool DataReceiverGUISpriteInfo::Init() {
    _image = GetComponent<engine::Image>();
    // The component is tested first, so without an image the base Init does not run and the
    // receiver reports failure.
    return _image.isAlive() && DataReceiverSpriteInfoBase::Init();
}

void DataReceiverGUISpriteInfo::SetSprite(const engine::Handle<engine::Sprite>& sprite, bool renderEnabled) {
    engine::Image* image = _image.TryGet();
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(renderEnabled);
    // This is the image's own method, not the helper above. It comes after SetSprite so that it
    // measures the new sprite, and unlike the polygon receiver it is also called without one.
    if (_forceSpriteSize) image->SetNativeSize();
}

void DataReceiverUIPolygonSprite::Describe(engine::TypeBuilder<DataReceiverUIPolygonSprite>& type) {
    type.Base<DataReceiverSpriteInfoBase>().Field("_forceSpriteSize", &DataReceiverUIPolygonSprite::_forceSpriteSize);
}

bool DataReceiverUIPolygonSprite::Init() {
    _uiPolygon = GetComponent<SpriteUIPolygonRenderer>();
    return _uiPolygon.isAlive() && DataReceiverSpriteInfoBase::Init();
}

void DataReceiverUIPolygonSprite::SetSprite(const engine::Handle<engine::Sprite>& sprite, bool renderEnabled) {
    SpriteUIPolygonRenderer* polygon = _uiPolygon.TryGet();
    if (!polygon) return;
    polygon->SetSprite(sprite);
    polygon->SetEnabled(renderEnabled);
    // Without a live sprite the rectangle keeps its last size. A sprite of density 100 with a
    // multiplier of 2 counts as 200, so at a reference of 100 a width of 256 pixels becomes 128
    // units.
    if (const engine::Sprite* live = sprite.TryGet(); live && _forceSpriteSize)
        SetNativeSize(*polygon, live->rect.size(), live->pixelsPerUnit * polygon->pixelsPerUnitMultiplier());
}

void DataReceiverTextureInfo::Describe(engine::TypeBuilder<DataReceiverTextureInfo>& type) {
    using T = DataReceiverTextureInfo;
    type.Base<binding::DataReceiver>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_forceSpriteSize", &T::_forceSpriteSize)
        .Field("_disableIfEmpty", &T::_disableIfEmpty)
        .Field("_saveAspectRatio", &T::_saveAspectRatio);
}

bool DataReceiverTextureInfo::Init() {
    _image = GetComponent<engine::RawImage>();
    return _image.isAlive() && _sourceProperty.Initialize<Value>(true);
}

void DataReceiverTextureInfo::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverTextureInfo::OnUpdateReceiver() {
    auto info = Get<Value>(_sourceProperty).AsShared<TextureInfo>();
    // There is no first-update flag here: _currentValue starts as null, so a null record returns
    // at once until some record has been shown.
    if (info == _currentValue) return;
    _currentValue = info;
    engine::RawImage* image = _image.TryGet();
    if (!image) return;
    const engine::Handle<engine::Texture> texture = info ? info->texture : engine::Handle<engine::Texture>();
    const engine::Texture* live = texture.TryGet();
    image->SetTexture(texture);
    // Textures carry no density, so 0 is passed and a 256 by 128 texture becomes 256 by 128 units
    // whatever the canvas reference.
    if (_forceSpriteSize && live)
        SetNativeSize(*image, {static_cast<float>(live->width()), static_cast<float>(live->height())}, 0);
    if (_saveAspectRatio)
        SetAspectRatio(sceneObject(),
                       live ? Ratio(static_cast<float>(live->width()), static_cast<float>(live->height())) : 1);
    image->SetEnabled(live != nullptr || !_disableIfEmpty);
}

void DataReceiverGraphicColor::Describe(engine::TypeBuilder<DataReceiverGraphicColor>& type) {
    using T = DataReceiverGraphicColor;
    type.Base<binding::DataReceiver>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_ignoreAlpha", &T::_ignoreAlpha);
}

// Keeps the receiver off until its source property is initialised, on top of the base class's own
// conditions.
bool DataReceiverGraphicColor::receiverEnabled() const {
    return DataReceiver::receiverEnabled() && _sourceProperty.isInitialized();
}

bool DataReceiverGraphicColor::Init() {
    _graphic = GetComponent<engine::Graphic>();
    return _graphic.isAlive() && _sourceProperty.Initialize<engine::Color>(true);
}

void DataReceiverGraphicColor::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverGraphicColor::OnUpdateReceiver() {
    engine::Graphic* graphic = _graphic.TryGet();
    if (!_sourceProperty.isInitialized() || !graphic) return;
    engine::Color color = _sourceProperty.GetValue<engine::Color>();
    // The alpha is read back at each update, so a fade set elsewhere survives: red with alpha 1 on
    // a graphic at alpha 0.3 is painted as red at 0.3.
    if (_ignoreAlpha) color.a = graphic->color().a;
    graphic->SetColor(color);
}

void DataReceiverText::Describe(engine::TypeBuilder<DataReceiverText>& type) {
    type.Base<binding::DataReceiver>().Field("_sourceProperty", &DataReceiverText::_sourceProperty);
}

bool DataReceiverText::Init() {
    _text = GetComponent<engine::Text>();
    return _text.isAlive() && _sourceProperty.Initialize<Value>(true);
}

void DataReceiverText::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverText::OnUpdateReceiver() {
    engine::Text* text = _text.TryGet();
    if (!text) return;
    const Value value = _sourceProperty.GetValue<Value>();
    // Null is turned into an empty string here and does not reach ToString. Other values go
    // through ToString, so the source need not be a string.
    text->SetText(value.isNull() ? std::string() : value.ToString());
}

}  // namespace mv8k::uikit
