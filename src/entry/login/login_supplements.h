#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "meta/core/login_records.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

class IDeviceIdentifierProvider;

// Platform, version, device, languages, local time; starts the custom keys afresh, so it must come before
// every supplement that adds some.
class LoginBaseSupplement final : public app::AppComponent, public meta::ILoginInputSupplement {
public:
    void Supply(meta::LoginInputData& input) override;
    static void Describe(engine::TypeBuilder<LoginBaseSupplement>& type);
};

// The device identifier, or null after an error when there is none.
class DeviceIdentifierLoginHandler final : public app::AppComponent, public meta::ILoginInputSupplement {
public:
    void Supply(meta::LoginInputData& input) override;
    static void Describe(engine::TypeBuilder<DeviceIdentifierLoginHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _provider = nullptr; }

private:
    std::shared_ptr<IDeviceIdentifierProvider> _provider;
};

}  // namespace mv8k::entry
