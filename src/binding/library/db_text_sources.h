#pragma once

#include <string>
#include <vector>

#include "binding/core/data_source.h"
#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace mv8k::app {
class DBResource;
}  // namespace mv8k::app

namespace mv8k::binding {

// The localised text of a key, read anew each time; receivers update when the language changes.
class DataSourceLocalizedText : public DataSource {
public:
    std::string key;

    virtual engine::Value localizedText() const;

    static void Describe(engine::TypeBuilder<DataSourceLocalizedText>& type);

protected:
    void OnStart() override { OnDataChanged(); }
    void OnEnabled() override;
    void OnDisabled() override { _textChanged.End(); }

private:
    engine::Subscription _textChanged;
};

// The localised text of the record named by the nearest DBResource above (record name, "@", key); none when
// there is no record.
class DataSourceDBResourceLocalizedText : public DataSourceLocalizedText {
public:
    engine::Value localizedText() const override;

    static void Describe(engine::TypeBuilder<DataSourceDBResourceLocalizedText>& type);
};

// The text of the record named by the nearest DBResource above, used as a composite format filled with the
// bound arguments. The record is found once, when the translator initialises, and is not watched.
class DataTranslatorDBResourceLocalizedFormattedText : public DataTranslator {
public:
    // The raw key until the translator has data.
    engine::Value localizedText() const { return hasData() ? _localizedText : engine::Value(_key); }

    static void Describe(engine::TypeBuilder<DataTranslatorDBResourceLocalizedFormattedText>& type);

protected:
    bool hasDefaultState() const override { return true; }
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;
    void HandleEnable() override;
    void HandleDisable() override {
        DataTranslator::HandleDisable();
        _textChanged.End();
    }

private:
    engine::Value ActualText() const;

    std::string _key;
    std::vector<PropertyDelegate> _argsProperties;
    engine::Handle<app::DBResource> _dbResourceComponent;
    engine::Value _localizedText;
    engine::Subscription _textChanged;
};

}  // namespace mv8k::binding
