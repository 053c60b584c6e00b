/*
 * Boots the meta and entry features into one app node for a test and logs in through the real
 * login manager. A test first prepares files in the data folder or settings, then calls BootEntry,
 * then GameLogin, since the manager comes from the booted node. Several tests call TearDown and
 * SetUp themselves to boot more than once.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "entry/device/device_identifier.h"
#include "entry/login/login_feature.h"
#include "entry/login/login_manager.h"
#include "entry/menu/menu_loader.h"
#include "entry/register_types.h"
#include "meta/meta_fixture.h"

namespace mv8k::entry {

// The meta package with the entry features after it, as the game's modules load them, against the stand-in
// server of the meta fixture.
class EntryFixture : public meta::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterTypes();
        // An output stream does not create folders, so WriteFile needs this one to exist, also in
        // tests that never boot.
        std::filesystem::create_directories(engine::DataFolder::Path());
    }
    void TearDown() override {
        // The meta fixture goes first and the entry package's state is reset after it.
        MetaFixture::TearDown();
        ResetState();
    }

    // The features of `extra` come last.
    void BootEntry(const std::vector<std::shared_ptr<app::AssetFeature>>& extra = {}) {
        // Skipped when the test has already prepared the database.
        if (!dbReady) UseRecords();
        node = app::AppNode::CreateNode("Meta");
        auto device = std::make_shared<DeviceIdentifierFeature>();
        // The same keys the device tests read and write by hand, so they see the booted game's id.
        // They are set before Construct.
        device->_fileKey = "device_id";
        device->_prefsKey = "DeviceId";
        for (auto feature : std::vector<std::shared_ptr<app::AssetFeature>>{
                 std::make_shared<server::ServerInitializerFeature>(), std::make_shared<server::GameErrorsFeature>(),
                 std::make_shared<server::ActionQueueFeature>(), std::make_shared<meta::RuntimeMetaFeature>(),
                 std::make_shared<meta::MetaInitializerFeature>(), std::make_shared<meta::TimerFeature>(),
                 std::make_shared<meta::ActionQueueFeature>(), std::make_shared<meta::MetaUIFeature>(), device,
                 std::make_shared<LoginFeature>(), std::make_shared<EntranceInitializerFeature>(),
                 std::make_shared<MenuLoaderFeature>()})
            node->AddFeature(feature);
        for (const auto& feature : extra) node->AddFeature(feature);
        // Runs once after all features are added, extra ones included.
        node->Construct();
    }

    // Logs in through the login manager; false when the login failed.
    bool GameLogin() {
        auto manager = Get<LoginManager>();
        manager->Login();
        // Login returns before the reply is in, so the frames are pumped until the attempt ends,
        // well or badly. EXPECT is used since ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(Pump([&] { return !manager->isConnecting(); }));
        return manager->isConnectionSucceed();
    }

    static void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk when the
        // next line runs. Binary mode keeps bytes unchanged, and an existing file is replaced.
        std::ofstream(engine::DataFolder::Path() / name, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& name) {
        std::ifstream file(engine::DataFolder::Path() / name, std::ios::binary);
        // A file that cannot be opened gives an empty string, not an error.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

}  // namespace mv8k::entry
