#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {
class BuildManager;
class ProfileManager;
}  // namespace mv8k::meta

namespace mv8k::entry {

// Prepares the mail to the support address: the player's id and the full application version in the subject,
// and from the loader screen also the login input in the body.
class ContactUsManager : public app::AppComponent {
public:
    std::string email;

    std::string CreateEmailUrl() const;
    std::string CreateLoaderEmailUrl() const;

    static void Describe(engine::TypeBuilder<ContactUsManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::string Subject() const;

    std::shared_ptr<meta::ProfileManager> _profileManager;
    std::shared_ptr<meta::BuildManager> _buildManager;
};

// On a button: opens the support mail through the device's mail application.
class ContactUsButton : public engine::SceneBehaviour {
public:
    void ContactUs();
    void ContactUsAppLoaderScreen();

    static void Describe(engine::TypeBuilder<ContactUsButton>& type);
};

// Adds the contact manager with the support address of the asset.
class ContactUsFeature : public app::AssetFeature {
public:
    std::string _email;

    static void Describe(engine::TypeBuilder<ContactUsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
