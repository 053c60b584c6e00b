#pragma once

#include <memory>
#include <string>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace mv8k::app {
class IDBItem;
}  // namespace mv8k::app

namespace mv8k::binding {

// Base of translators that show something stored under a database record read from a bound property. A
// different record object is a change; subclasses may report more through HasChanges.
class DataTranslatorDBItemValue : public DataTranslator {
public:
    const std::shared_ptr<app::IDBItem>& item() const { return _item; }
    bool sourceEnabled() const override { return DataTranslator::sourceEnabled() && _item != nullptr; }

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemValue>& type);

protected:
    bool Init() override { return _itemProperty.Initialize<engine::Value>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_itemProperty.GetTarget()); }
    void PrepareData(bool& changed) override;
    virtual bool HasChanges() { return false; }
    virtual void OnItemChanged() {}

private:
    PropertyDelegate _itemProperty;
    std::shared_ptr<app::IDBItem> _item;
};

// The record's localised text under a key ("Title": the text of name@Title; empty: of the name itself),
// read anew each time; receivers update when the language changes.
class DataTranslatorDBItemText : public DataTranslatorDBItemValue {
public:
    std::string key = "Title";

    std::string text() const;

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemText>& type);

protected:
    void HandleEnable() override;
    void HandleDisable() override {
        DataTranslator::HandleDisable();
        _textChanged.End();
    }

private:
    engine::Subscription _textChanged;
};

// The record's texture sub-asset, loaded on every read; none when it has none.
class DataTranslatorDBItemTexture : public DataTranslatorDBItemValue {
public:
    engine::Handle<engine::Texture> texture() const;

    static void Describe(engine::TypeBuilder<DataTranslatorDBItemTexture>& type);

private:
    std::string _key = "Texture";
};

}  // namespace mv8k::binding
