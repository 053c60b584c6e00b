/*
 * Boots the test database with the three currencies, the race-meta UI map and a test's own
 * records, then constructs a node with the race-meta feature. A test or derived fixture calls
 * BootModes itself, after SetUp and before building nodes of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/meta_fixture.h"
#include "modes/core/race_meta_feature.h"
#include "modes/core/race_meta_ui_map.h"
#include "modes/register_types.h"

namespace mv8k::modes {

// The meta package with the race-meta feature in a node of its own, after the meta features it reads.
class ModesFixture : public meta::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterTypes();
    }
    void TearDown() override {
        // The node is null when BootModes was never called. It goes first, while the state it was
        // built on still stands.
        if (modesNode) modesNode->Deconstruct();
        modesNode = nullptr;
        ResetState();
        MetaFixture::TearDown();
    }

    void BootModes(std::vector<std::shared_ptr<app::IDBItem>> records = {}) {
        auto currencies = meta::Record<meta::CurrencyMap>("CurrencyMap");
        currencies->_softCurrencyReference = app::DBItemReference("Coins");
        currencies->_hardCurrencyReference = app::DBItemReference("Gems");
        currencies->_energyCurrencyReference = app::DBItemReference("Fuel");
        records.push_back(currencies);
        records.push_back(uiMap);
        // The full list, with the currencies and the UI map added, must be handed over before
        // Boot.
        UseRecords(std::move(records));
        dbReady = true;
        Boot();
        modesNode = app::AppNode::CreateNode("Modes");
        modesNode->AddFeature(std::make_shared<RaceMetaFeature>());
        modesNode->Construct();
    }

    std::shared_ptr<RaceMetaUIMap> uiMap = meta::Record<RaceMetaUIMap>("RaceMetaUIMap");
    std::shared_ptr<app::AppNode> modesNode;
};

}  // namespace mv8k::modes
