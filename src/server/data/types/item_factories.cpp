/*
 * Routes item creation by folded type key and reader lookup by class, through two maps that
 * SetFactory fills together.
 */
#include "server/data/types/item_factories.h"

namespace mv8k::server {

std::shared_ptr<IDataItem> TypeMapDataItemJsonFactory::CreateEmpty(std::string_view typeKey, std::string id) {
    const auto it = _typeKeyMap.find(CommonMetaUtils::FoldKey(typeKey));
    if (it != _typeKeyMap.end()) return it->second->CreateEmpty(typeKey, std::move(id));
    // The default factory gets an empty key, not the unknown one, because a generic factory built
    // for the empty key returns null for any other.
    return _defaultFactory ? _defaultFactory->CreateEmpty({}, std::move(id)) : nullptr;
}

IDataItemSerializer* TypeMapDataItemJsonFactory::GetSerializer(const IDataItem& item) {
    // typeid of a reference to a polymorphic object gives its dynamic class, so derived items need
    // their own registration.
    const auto it = _typeMap.find(typeid(item));
    return it == _typeMap.end() ? nullptr : it->second->GetSerializer(item);
}

void TypeMapDataItemJsonFactory::SetFactory(std::string_view typeKey, std::type_index type, Factory factory) {
    // The first map takes a copy and the second the moved pointer; the move has to come last.
    _typeKeyMap.insert_or_assign(CommonMetaUtils::FoldKey(typeKey), factory);
    _typeMap.insert_or_assign(type, std::move(factory));
}

TypeMapDataItemJsonFactory::Factory TypeMapDataItemJsonFactory::FindFactory(std::string_view typeKey) const {
    const auto it = _typeKeyMap.find(CommonMetaUtils::FoldKey(typeKey));
    return it == _typeKeyMap.end() ? _defaultFactory : it->second;
}

TypeMapDataItemJsonFactory::Factory TypeMapDataItemJsonFactory::FindFactory(std::type_index type) const {
    const auto it = _typeMap.find(type);
    return it == _typeMap.end() ? _defaultFactory : it->second;
}

void TypeMapDataItemJsonFactory::Clear() {
    _typeKeyMap.clear();
    _typeMap.clear();
}

}  // namespace mv8k::server
