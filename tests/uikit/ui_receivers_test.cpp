/*
 * Checks the components that carry bound values into UI graphics, and the translators that turn a
 * database record into a sprite, colour or texture. One Holder is the source for all of them: a
 * test stores a value there, calls MarkAsChanged, and reads the graphic or the translator.
 * Components are put together on an inactive object and activated once their source is set.
 * Records come from fixture content, so type registration and the content root have to be in place
 * before a test begins.
 */
#include "uikit/binding/ui_receivers.h"

#include <gtest/gtest.h>

#include "app/db/db_list.h"
#include "app/db/db_utils.h"
#include "app/register_types.h"
#include "binding/register_types.h"
#include "binding/translators/data_translator_db_item_value.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/type_builder.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "foundation/register_types.h"
#include "kit_fixture.h"
#include "support/reflected_field.h"
#include "uikit/binding/db_item_ui_translators.h"
#include "uikit/register_types.h"

namespace mv8k::uikit {
namespace {

using test::SetField;

using engine::Color;
using engine::Value;

// Holds the values that the receivers are bound to.
class Holder : public binding::DataSource {
public:
    // Empty until a test fills it. It takes numbers, sprite and texture infos or records, and an
    // empty value stands for a source with nothing to show.
    Value value;
    Color tint{0, 0, 0, 1};
    static void Describe(engine::TypeBuilder<Holder>& type) {
        type.Base<binding::DataSource>().Field("value", &Holder::value).Field("tint", &Holder::tint);
    }
};

class UIReceiversTest : public KitTest {
protected:
    void SetUp() override {
        engine::RegisterTypes();
        foundation::RegisterTypes();
        app::RegisterTypes();
        binding::RegisterTypes();
        RegisterTypes();
        engine::Types().Add<Holder>("Tests.Holder", "Tests");
        engine::ContentFiles::SetRoot("tests/uikit/fixtures");
        engine::SceneContent::Install();
        engine::RenderAssets::Install();
        KitTest::SetUp();
        // Created last, after its type is registered and the base fixture is set up; the bindings
        // refer to its fields by name.
        holder = &engine::SceneObject::Create("Holder").AddComponent<Holder>();
    }
    void TearDown() override {
        // The modules keep state outside the fixture, so it is reset after each test. The base
        // class goes last, the reverse of SetUp.
        app::ResetState();
        foundation::ResetState();
        binding::ResetState();
        KitTest::TearDown();
    }
    // A receiver of type R bound to the holder's `member`, on a new object with a graphic G.
    template <class R, class G>
    R& Receiver(const char* member, std::function<void(R&)> configure = {}) {
        engine::RectTransform& node = Node("Receiver");
        // Kept inactive until the source and options are set, so the receiver meets them on its
        // first activation.
        node.sceneObject().SetActive(false);
        // Refers to the graphic of the latest receiver only; a second call in the same test
        // replaces it.
        graphic = &node.sceneObject().AddComponent<G>();
        R& receiver = node.sceneObject().AddComponent<R>();
        SetField(receiver, "_sourceProperty", binding::PropertyDelegate(holder, member));
        if (configure) configure(receiver);
        node.sceneObject().SetActive(true);
        return receiver;
    }
    static float Aspect(const engine::Component& receiver) {
        // Call this only for receivers set up with _saveAspectRatio: no test adds the fitter
        // itself, and the result is used without a null check.
        return receiver.GetComponent<engine::AspectRatioFitter>()->aspectRatio();
    }
    static std::shared_ptr<app::IDBItem> Record(const char* name) {
        return app::DBList::GetItem<app::DBItem>(name, true);
    }

    Holder* holder = nullptr;
    engine::Graphic* graphic = nullptr;
};

TEST_F(UIReceiversTest, AnEmptyFirstValueDisablesASpriteButLeavesARawImage) {
    // The holder is still empty, so both receivers start from the same empty value with the same
    // option; only the sprite receiver turns its graphic off.
    Receiver<DataReceiverGUISpriteInfo, engine::Image>("value", [](auto& r) { SetField(r, "_disableIfEmpty", true); });
    EXPECT_FALSE(graphic->enabled());
    Receiver<DataReceiverTextureInfo, engine::RawImage>("value", [](auto& r) { SetField(r, "_disableIfEmpty", true); });
    EXPECT_TRUE(graphic->enabled());
}

TEST_F(UIReceiversTest, AspectRatiosFollowTheSpriteOrTexture) {
    auto& store = engine::ObjectStore::Instance();
    auto texture = std::make_shared<TextureInfo>();
    texture->texture = store.New<engine::Texture>(1024, 2048);
    auto sprite = std::make_shared<SpriteInfo>();
    sprite->sprite = store.New<engine::Sprite>();
    sprite->sprite->rect = {0, 0, 300, 200};

    // Stored before the receiver exists, so it is picked up on activation and needs no
    // MarkAsChanged. 1024 / 2048 gives 0.5; the sprite below has no texture, and its rect gives
    // 300 / 200 = 1.5.
    holder->value = Value(texture);
    auto& raw = Receiver<DataReceiverTextureInfo, engine::RawImage>(
        "value", [](auto& r) { SetField(r, "_saveAspectRatio", true); });
    EXPECT_FLOAT_EQ(Aspect(raw), 0.5f);
    holder->value = Value(sprite);
    auto& image = Receiver<DataReceiverGUISpriteInfo, engine::Image>(
        "value", [](auto& r) { SetField(r, "_saveAspectRatio", true); });
    EXPECT_FLOAT_EQ(Aspect(image), 1.5f);
    EXPECT_EQ(static_cast<engine::Image*>(graphic)->sprite(), sprite->sprite);
    holder->value = Value();
    // The field is written directly, so bound receivers learn of it only through this call.
    // Without a sprite the ratio falls back to 1.
    holder->MarkAsChanged();
    EXPECT_FLOAT_EQ(Aspect(image), 1);
    EXPECT_EQ(static_cast<engine::Image*>(graphic)->sprite(), nullptr);
}

TEST_F(UIReceiversTest, ColoursAndTexts) {
    holder->tint = {1, 0, 0, 1};
    auto& receiver = Receiver<DataReceiverGraphicColor, engine::Image>("tint", [](auto& r) {
        SetField(r, "_ignoreAlpha", true);
        // Disabled during setup so that the graphic can be given its own colour first. Enabling
        // the receiver then applies the tint, and the graphic's alpha of 0.3 has to survive.
        r.SetEnabled(false);
    });
    graphic->SetColor({0, 0, 1, 0.3f});
    receiver.SetEnabled(true);
    EXPECT_EQ(graphic->color(), (Color{1, 0, 0, 0.3f}));

    // A number is shown as its text, and an empty value clears the text instead of leaving the old
    // one.
    holder->value = Value(12);
    Receiver<DataReceiverText, engine::Text>("value");
    auto* text = static_cast<engine::Text*>(graphic);
    EXPECT_EQ(text->text(), "12");
    holder->value = Value();
    holder->MarkAsChanged();
    EXPECT_EQ(text->text(), "");
}

TEST_F(UIReceiversTest, AReceiverWithoutItsGraphicStaysInert) {
    engine::RectTransform& node = Node("Bare");
    // The node has no Text, so the receiver finds nothing to write to and does not count as
    // initialized.
    auto& receiver = node.sceneObject().AddComponent<DataReceiverText>();
    EXPECT_FALSE(receiver.initialized());
}

TEST_F(UIReceiversTest, OnlyTheLatestSpriteLoadLands) {
    engine::SceneObject& object = engine::SceneObject::Create("Sprite");
    object.SetActive(false);
    auto& translator = object.AddComponent<DataTranslatorDBItemSpriteInfo>();
    SetField(translator, "_itemProperty", binding::PropertyDelegate(holder, "value"));
    SetField(translator, "_asyncLoading", true);
    object.SetActive(true);
    // The expected results, loaded up front. The assertion makes sure that both records have a
    // sprite, since a null here would make the later comparisons meaningless.
    const auto crate = app::DBUtils::Load<SpriteInfo>(Record("Crate").get(), "Sprite");
    const auto barrel = app::DBUtils::Load<SpriteInfo>(Record("Barrel").get(), "Sprite");
    ASSERT_TRUE(crate && barrel);

    holder->value = Value(Record("Crate"));
    holder->MarkAsChanged();
    EXPECT_TRUE(translator.isLoading());
    // The record changes before a frame has run, while the first load is pending. The translator
    // must end with Barrel, and Crate's result must not replace it.
    holder->value = Value(Record("Barrel"));
    holder->MarkAsChanged();
    Tick();
    Tick();
    EXPECT_FALSE(translator.isLoading());
    EXPECT_EQ(translator.spriteInfo(), barrel);

    holder->value = Value(Record("Crate"));
    holder->MarkAsChanged();
    // The same race with an empty value as the newer one: neither the pending Crate nor the
    // earlier Barrel may remain.
    holder->value = Value();
    holder->MarkAsChanged();
    Tick();
    Tick();
    EXPECT_EQ(translator.spriteInfo(), nullptr) << "a load pending when the record went does not land";
    EXPECT_FALSE(translator.isLoading());
}

TEST_F(UIReceiversTest, ARecordsColourOrTheDefault) {
    engine::SceneObject& object = engine::SceneObject::Create("Colour");
    object.SetActive(false);
    auto& translator = object.AddComponent<DataTranslatorDBItemColorInfo>();
    SetField(translator, "_itemProperty", binding::PropertyDelegate(holder, "value"));
    object.SetActive(true);
    holder->value = Value(Record("Crate"));
    holder->MarkAsChanged();
    // The fixture gives Crate a colour whose green is 128 of 255. Barrel yields opaque white, the
    // translator's default.
    EXPECT_EQ(translator.color(), (Color{1, 128.0f / 255, 0, 1}));
    holder->value = Value(Record("Barrel"));
    holder->MarkAsChanged();
    EXPECT_EQ(translator.color(), (Color{1, 1, 1, 1}));
}

TEST_F(UIReceiversTest, ARecordsTextureIsLoadedOnEveryRead) {
    engine::SceneObject& object = engine::SceneObject::Create("Texture");
    object.SetActive(false);
    auto& translator = object.AddComponent<binding::DataTranslatorDBItemTexture>();
    SetField(translator, "_itemProperty", binding::PropertyDelegate(holder, "value"));
    object.SetActive(true);
    holder->value = Value(Record("Crate"));
    holder->MarkAsChanged();
    const engine::Texture* texture = translator.texture().TryGet();
    // Stops the test on a null, because the next check dereferences the pointer.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8);
    holder->value = Value(Record("Barrel"));
    holder->MarkAsChanged();
    // Crate's texture must not linger after the record changes.
    EXPECT_EQ(translator.texture(), nullptr) << "a record without the picture has none";
}

}  // namespace
}  // namespace mv8k::uikit
