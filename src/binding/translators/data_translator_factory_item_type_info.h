#pragma once

#include <memory>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"

namespace mv8k::server {
class IFactoryItemTypeInfo;
}  // namespace mv8k::server

namespace mv8k::binding {

// The factory record bound to the exact class of the bound value; none for no value or no record.
class DataTranlatorFactoryItemTypeInfo : public DataTranslator {
public:
    const std::shared_ptr<server::IFactoryItemTypeInfo>& typeInfo() const { return _typeInfo; }
    static void Describe(engine::TypeBuilder<DataTranlatorFactoryItemTypeInfo>& type);

protected:
    bool Init() override { return _sourceProperty.Initialize<engine::Value>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    PropertyDelegate _sourceProperty;
    const engine::Type* _type = nullptr;
    std::shared_ptr<server::IFactoryItemTypeInfo> _typeInfo;
};

}  // namespace mv8k::binding
