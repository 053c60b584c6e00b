#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/core/data_source.h"
#include "binding/core/data_translator.h"
#include "binding/delegates/binding_record.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace mv8k::forms {

class TextFormatInfo;

// A bound value printed by a print-format asset.
class DataTranslatorTextFormat : public binding::DataTranslator {
public:
    const std::string& text() const { return _text; }
    static void Describe(engine::TypeBuilder<DataTranslatorTextFormat>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::shared_ptr<TextFormatInfo> _textFormat;
    binding::PropertyDelegate _sourceProperty;
    std::string _text;
};

struct ColorValue : binding::BindingRecord {
    std::string key;
    engine::Color color{1, 1, 1, 1};
    static void Describe(engine::TypeBuilder<ColorValue>& type);
};

// Colours by key, a record's sub-asset.
class ColorSetInfo {
public:
    std::vector<ColorValue> _colors;

    // The first colour whose key equals `key` ignoring case; white and false when none does.
    bool GetColor(std::string_view key, engine::Color& color) const;
    static void Describe(engine::TypeBuilder<ColorSetInfo>& type);
};

// A colour by key from the colour set stored with a bound record ("<record>@<set key>").
class DataTranslatorDBItemColorSetValue : public binding::DataTranslator {
public:
    engine::Color color() const { return hasData() ? _color : _defaultColor; }
    static void Describe(engine::TypeBuilder<DataTranslatorDBItemColorSetValue>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    binding::PropertyDelegate _itemProperty;  // the record
    std::string _setKey = "ColorSet";
    std::string _colorKey = "Color";
    engine::Color _defaultColor{1, 1, 1, 1};
    engine::Color _color{1, 1, 1, 1};
};

// Names the root of the text keys of the elements below it.
class UILocalizedTextRoot : public engine::SceneBehaviour {
public:
    const std::string& key() const { return _key; }
    static void Describe(engine::TypeBuilder<UILocalizedTextRoot>& type);

private:
    std::string _key;
};

// A localised text whose key is built from the element's place: the root's key, "@" and `key`.
class UILocalizedTextDataSource : public binding::DataSource {
public:
    std::string key;

    std::string localizedText() const;
    // The root key: the nearest text root's, else the nearest record resource's name, else "DEFAULT".
    std::string rootKey() const;
    static void Describe(engine::TypeBuilder<UILocalizedTextDataSource>& type);

protected:
    void OnStart() override { MarkAsChanged(); }
    void OnEnabled() override;
    void OnDisabled() override { _textChanged = {}; }

private:
    engine::Subscription _textChanged;
};

}  // namespace mv8k::forms
