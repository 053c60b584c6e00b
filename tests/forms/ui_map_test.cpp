#include <memory>

#include <gtest/gtest.h>

#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_map_fields.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

class NoticeUIMap : public app::DBItem, public IUIMap {
public:
    app::DBItemReference _noteScreenReference;
    app::DBItemReference _missingScreenReference;
    app::DBItemReference _bannerScreenReference;

    static void Describe(engine::TypeBuilder<NoticeUIMap>& type) {
        type.Base<app::DBItem>().Base<IUIMap>();
        UIMapUtils::ScreenReference(type, "_noteScreenReference", &NoticeUIMap::_noteScreenReference);
        UIMapUtils::ScreenReference(type, "_missingScreenReference", &NoticeUIMap::_missingScreenReference);
        UIMapUtils::ScreenReference(type, "_bannerScreenReference", &NoticeUIMap::_bannerScreenReference, "banner");
    }
};

class UIMapTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        engine::Types().Add<NoticeUIMap>("Test.NoticeUIMap", "Test");
    }
};

TEST_F(UIMapTest, EachReferenceIsWrittenByItsNameAndReadAsItsScreen) {
    const engine::Type& type = *engine::TypeOf<NoticeUIMap>();
    NoticeUIMap map;
    ASSERT_TRUE(type.FindMember("_noteScreenReference")->set(&map, engine::Value("Note")));
    ASSERT_TRUE(type.FindMember("_missingScreenReference")->set(&map, engine::Value("Nowhere")));
    EXPECT_EQ(map._noteScreenReference.itemName, "Note");

    const engine::Member* note = type.FindMember("noteScreenInfo");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->canWrite());
    EXPECT_EQ(note->get(&map).AsShared<IGUIFormInfo>(), Info("Note"));
    EXPECT_TRUE(type.FindMember("missingScreenInfo")->get(&map).isNull()) << "a record that is not there";
    EXPECT_TRUE(type.IsA(*engine::TypeOf<IUIMap>()));

    // The screen is resolved on every read, so a changed reference is read at once.
    map._noteScreenReference = app::DBItemReference("Pill");
    EXPECT_EQ(note->get(&map).AsShared<IGUIFormInfo>(), Info("Pill"));
}

TEST_F(UIMapTest, ANamedPropertyAndAMapHeldReadAsExpected) {
    const engine::Type& type = *engine::TypeOf<NoticeUIMap>();
    auto map = std::make_shared<NoticeUIMap>();
    map->_bannerScreenReference = app::DBItemReference("Note");
    ASSERT_NE(type.FindMember("banner"), nullptr);
    EXPECT_EQ(type.FindMember("bannerScreenInfo"), nullptr) << "the given name replaces the derived one";
    EXPECT_EQ(type.FindMember("banner")->get(map.get()).AsShared<IGUIFormInfo>(), Info("Note"));

    EXPECT_EQ(UIMapUtils::Screen(map, &NoticeUIMap::_bannerScreenReference), Info("Note"));
    EXPECT_EQ(UIMapUtils::Screen(std::shared_ptr<NoticeUIMap>(), &NoticeUIMap::_bannerScreenReference), nullptr);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
