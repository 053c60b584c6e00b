/*
 * Sets up the fallback item factory, picks the default for a bucket and resets the registrations.
 */
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::server {

RuntimeMetaSettings::RuntimeMetaSettings()
    : _defaultFactory(std::make_shared<GenericDateItemJsonFactory<DataItem>>(
          "", std::make_shared<EmptyItemSerializer<DataItem>>())) {}

TypeMapDataItemJsonFactory::Factory RuntimeMetaSettings::GetBucketDefaultFactory(const std::string& bucketId) const {
    const auto it = _bucketDefaultFactories.find(bucketId);
    return it == _bucketDefaultFactories.end() ? _defaultFactory : it->second;
}

// The fallback _defaultFactory is kept, so GetBucketDefaultFactory still returns a usable factory
// after a reset.
void RuntimeMetaSettings::Clear() {
    _bucketDefaultFactories.clear();
    _dataItemJsonFactory.Clear();
    _commandItemProvider.Clear();
    _commandItemSerializer.Clear();
}

}  // namespace mv8k::server
