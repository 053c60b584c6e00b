#pragma once

#include <cstdint>
#include <string>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class Texture;
}

namespace mv8k::forms {

// A web address bound from data, published as the downloaded texture once it arrived; results of an
// address that was replaced meanwhile are dropped.
class DataTranslatorPictureFromUrl : public binding::DataTranslator {
public:
    bool isReady() const { return _isReady; }
    bool hasTexture() const { return _hasTexture; }
    const engine::Handle<engine::Texture>& texture() const { return _texture; }

    static void Describe(engine::TypeBuilder<DataTranslatorPictureFromUrl>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    void Reload();

    binding::PropertyDelegate _sourceProperty;
    std::string _url;
    bool _isReady = false;
    bool _hasTexture = false;
    engine::Handle<engine::Texture> _texture;
    int32_t _syncKey = 0;
};

}  // namespace mv8k::forms
