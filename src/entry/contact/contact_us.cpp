/*
 * Opens a prefilled support mail when a button is pressed. The feature creates the manager and
 * gives it the address; the button finds the manager through the component registry, asks it for a
 * mailto URL and passes that to the system. The manager builds the subject from the profile and
 * build managers, and leaves the formatting and escaping to ContactUsUtils.
 */
#include "entry/contact/contact_us.h"

#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/os/system.h"
#include "entry/contact/contact_us_utils.h"
#include "meta/build/build_manager.h"
#include "meta/profile/profile_manager.h"

namespace mv8k::entry {

void ContactUsManager::OnConstruct() {
    // Either lookup may find nothing; Subject tests both pointers and has a substitute for each.
    _profileManager = app::AppComponentRegistry::Get<meta::ProfileManager>();
    _buildManager = app::AppComponentRegistry::Get<meta::BuildManager>();
}

void ContactUsManager::OnDeconstruct() {
    _profileManager = nullptr;
    _buildManager = nullptr;
}

// Before the first login the id is empty; without the build feature the version is the bare one.
std::string ContactUsManager::Subject() const {
    const std::string id = _profileManager ? _profileManager->userData()->id() : std::string();
    const std::string version =
        _buildManager ? _buildManager->fullAppVersion() : std::string(meta::applicationVersion) + "#";
    // With id "42" and bare version "1.5" this gives "Question about MV8K (ID: 42; App: 1.5#)".
    // The "#" is harmless in the URL only because FormatSupportEmail escapes it to "%23".
    return ContactUsUtils::FormatSubject(id, version);
}

std::string ContactUsManager::CreateEmailUrl() const {
    return ContactUsUtils::FormatSupportEmail(email, Subject());
}

std::string ContactUsManager::CreateLoaderEmailUrl() const {
    return ContactUsUtils::FormatSupportEmail(email, Subject(), ContactUsUtils::FormatLoginInput());
}

void ContactUsManager::Describe(engine::TypeBuilder<ContactUsManager>& type) {
    type.Base<app::AppComponent>().Field("email", &ContactUsManager::email);
}

namespace {

std::shared_ptr<ContactUsManager> Manager() {
    // Looked up at each press and not kept, so the button may exist before the manager does. A
    // null result goes back to the caller, which then opens nothing.
    auto manager = app::AppComponentRegistry::Get<ContactUsManager>();
    if (!manager) engine::Log::Error("No {0} for the support mail", "ContactUsManager");
    return manager;
}

}  // namespace

void ContactUsButton::ContactUs() {
    if (auto manager = Manager()) engine::System::OpenUrl(manager->CreateEmailUrl());
}

void ContactUsButton::ContactUsAppLoaderScreen() {
    if (auto manager = Manager()) engine::System::OpenUrl(manager->CreateLoaderEmailUrl());
}

void ContactUsButton::Describe(engine::TypeBuilder<ContactUsButton>& type) {
    type.Base<engine::SceneBehaviour>()
        .Method("ContactUs", &ContactUsButton::ContactUs)
        .Method("ContactUsAppLoaderScreen", &ContactUsButton::ContactUsAppLoaderScreen);
}

void ContactUsFeature::OnConstruct() {
    auto manager = std::make_shared<ContactUsManager>();
    // The address is set before the manager is added, so nobody can find a manager that still
    // lacks it.
    manager->email = _email;
    AddComponent(manager);
}

void ContactUsFeature::Describe(engine::TypeBuilder<ContactUsFeature>& type) {
    type.Base<app::AssetFeature>().Field("_email", &ContactUsFeature::_email);
}

}  // namespace mv8k::entry
