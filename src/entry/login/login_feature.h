#pragma once

#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

// The login API, the base input, the login manager and the re-login after a long pause.
class LoginFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<LoginFeature>& type);

protected:
    void OnConstruct() override;
};

// The device identifier's login input, then the external settings file.
class EntranceInitializerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<EntranceInitializerFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
